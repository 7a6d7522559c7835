/*
 * Finds the game a clip stands in and builds the ready-made actions that tables carry. Clips are
 * looked up by path when an action runs, not when it is built, so a missing clip makes that step
 * do nothing. Builders given a path or flags also record them on the action, because registration
 * cannot look inside the lambda.
 */
#include "template/document/FamilyHost.h"

#include "contract/HostedGame.h"
#include "template/document/ClipState.h"

namespace tpl {

FamilyHost* FamilyHost::of(const rt::Clip& clip) {
    if (auto* h = dynamic_cast<FamilyHost*>(contract::currentGame(clip))) return h;
    // The walk starts at the parent, so it never returns the clip itself as its own host.
    for (rt::Clip* c = clip.parent(); c; c = c->parent())
        if (auto* h = dynamic_cast<FamilyHost*>(c)) return h;
    return nullptr;
}

GameAction removesFromBar(int item) {
    return [item](FamilyHost& host) { host.removeFromBar(item); };
}

GameAction jumpsClip(std::string path, ClipState to, bool play) {
    // The lambda copies `path` and `to` because the parameters are moved into the action's record
    // afterwards.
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

GameAction inTurn(GameAction first, GameAction second) {
    GameAction out = [first, second](FamilyHost& host) {
        first(host);
        second(host);
    };
    // The combined action needs both lists itself, or registration would check the names of
    // neither part.
    for (const GameAction* named : {&first, &second}) {
        for (const auto& p : named->paths()) out.reaches(p.path, p.to);
        out.reads(named->flags());
    }
    return out;
}

std::vector<std::string> numberedFlags(const std::string& stem, int from, int to) {
    std::vector<std::string> out;
    for (int k = from; k <= to; ++k) out.push_back(stem + std::to_string(k));
    return out;
}

GameAction completesSet(std::vector<std::string> pieces, std::string done, std::string path, ClipState to, bool play) {
    GameAction action = [pieces, done, path, to, play](FamilyHost& host) {
        // Returns at the first unset piece: with four of five set, nothing happens. An empty list
        // passes at once.
        for (const auto& p : pieces)
            if (!host.flag(p)) return;
        // Set before the lookup, so the set counts as complete even when the clip is missing.
        host.setFlag(done, true);
        if (rt::Clip* c = host.path(path)) {
            if (play) playState(*c, to);
            else showState(*c, to);
        }
    };
    action.reads(pieces).reads({done});
    return action.reaches(std::move(path), std::move(to));
}

}  // namespace tpl
