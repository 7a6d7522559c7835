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
    GameAction action = [path, to, play](FamilyHost& host) {
        rt::Clip* c = host.path(path);
        if (!c) return;
        if (play) playState(*c, to);
        else showState(*c, to);
    };
    return action.reaches(std::move(path), std::move(to));
}

GameAction showsClip(std::string path, bool shown) {
    return withClip(std::move(path), [shown](rt::Clip& c, FamilyHost&) { c.visible = shown; });
}

GameAction withClip(std::string path, std::function<void(rt::Clip&, FamilyHost&)> fn) {
    GameAction action = [path, fn = std::move(fn)](FamilyHost& host) {
        if (rt::Clip* c = host.path(path)) fn(*c, host);
    };
    return action.reaches(std::move(path));
}

}  // namespace tpl
