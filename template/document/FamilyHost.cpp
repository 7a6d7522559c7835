#include "template/document/FamilyHost.h"

#include "contract/HostedGame.h"
#include "template/document/ClipState.h"

namespace tpl {

FamilyHost* FamilyHost::of(const rt::Clip& clip) {
    if (auto* h = dynamic_cast<FamilyHost*>(contract::currentGame(clip))) return h;
    for (rt::Clip* c = clip.parent(); c; c = c->parent())
        if (auto* h = dynamic_cast<FamilyHost*>(c)) return h;
    return nullptr;
}

GameAction removesFromBar(int item) {
    return [item](FamilyHost& host) { host.removeFromBar(item); };
}

GameAction jumpsClip(std::string path, ClipState to, bool play) {
    return [path = std::move(path), to = std::move(to), play](FamilyHost& host) {
        rt::Clip* c = host.path(path);
        if (!c) return;
        if (play) playState(*c, to);
        else showState(*c, to);
    };
}

}  // namespace tpl
