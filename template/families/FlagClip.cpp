/*
 * Runs a clip's frame entries from its desc: frame 1 looks for a state to restore, other frames
 * run their table script. A restore or jump enters its landing frame at once, nested inside the
 * entry that asked for it, so the outer entry has to drop its remaining work when runScript
 * returns false. Flags, input and pick-ups are reached through host(); without a game, flags read
 * as clear and calls do nothing.
 */
#include "template/families/FlagClip.h"

#include <iterator>


namespace tpl {

FlagClip::FlagClip(std::shared_ptr<const FlagClipDesc> desc, bool live) : desc_(std::move(desc)), live_(live) {
    // An empty desc stands in for a null one, so the other methods can use desc_ without testing
    // it.
    if (!desc_) desc_ = std::make_shared<FlagClipDesc>();
}

FamilyHost* FlagClip::host() const { return FamilyHost::of(*this); }

bool FlagClip::flagOn(const std::string& name) const {
    FamilyHost* h = host();
    return h && h->flag(name);
}

void FlagClip::setGameFlag(const std::string& name) const {
    if (FamilyHost* h = host()) h->setFlag(name, true);
}

// True for an empty list, so a restore, jump or rule without flags applies unconditionally.
bool FlagClip::allOn(const std::vector<std::string>& flags) const {
    for (const auto& f : flags)
        if (!flagOn(f)) return false;
    return true;
}

bool FlagClip::anyOn(const std::vector<std::string>& flags) const {
    // An empty list sets no condition. Returning false here would disable each rule that leaves
    // `anyOf` out.
    if (flags.empty()) return true;
    for (const auto& f : flags)
        if (flagOn(f)) return true;
    return false;
}

void FlagClip::lockInput() const {
    if (FamilyHost* h = host()) h->DisabledFunc();
}

void FlagClip::unlockInput() const {
    if (FamilyHost* h = host()) h->EnabledFunc();
}

void FlagClip::callGame(const GameAction& action) const {
    if (!action) return;
    if (FamilyHost* h = host()) action(*h);
}

void FlagClip::frameScript(int frame) {
    if (frame == 1) {
        enterFirstFrame();
    } else {
        auto it = desc_->frames.find(frame);
        // A jump of the script went on to another frame, whose entry did the rest.
        if (it == desc_->frames.end() || runScript(it->second)) entered(frame);
    }
    showStateCaption();
}

void FlagClip::showStateCaption() {
    const auto& table = desc_->captions;
    if (table.empty()) return;
    // A restore's jump ran the landing frame's entry inside frame 1's: the frame shown counts.
    auto it = table.upper_bound(currentFrame());
    if (it == table.begin()) return;
    // A caption holds from its key up to the next one: with keys 1 and 10, frame 7 finds 10 as the
    // upper bound and takes the caption of 1.
    caption = std::prev(it)->second;
}

void FlagClip::enterFirstFrame() {
    stop();
    bool restored = false;
    // The first row that matches wins, so the most advanced state has to stand first. If its frame
    // does not exist, later rows are not tried and the clip counts as unrestored.
    for (const auto& r : desc_->restores) {
        if (allOn(r.allOf)) {
            restored = show(r.to);
            break;
        }
    }
    if (!restored) {
        auto it = desc_->frames.find(1);
        if (it == desc_->frames.end() || runScript(it->second)) unrestored();
    }
    // Runs last on both ways, so these rules override what a landing frame's script did to the
    // same children.
    applyRules(desc_->afterRestore);
}

bool FlagClip::runScript(const FrameScript& s) {
    if (s.stop) stop();
    // Jumps come before the rest, so a frame that is left sets no flags and arms nothing. One
    // whose target does not exist is passed over for the next.
    for (const auto& j : s.jumps)
        if (allOn(j.allOf) && show(j.to)) return false;
    if (s.inputOff) lockInput();
    if (s.inputOn) unlockInput();
    // Flags are set before the rules and rewards below, which therefore already see them.
    for (const auto& f : s.setFlags) setGameFlag(f);
    applyRules(s.children);
    for (const auto& r : s.rewards) showReward(r);
    callGame(s.call);
    if (!s.gameGoto.empty())
        if (FamilyHost* h = host()) h->document().gotoAndStop(std::string_view(s.gameGoto));
    return true;
}

void FlagClip::applyRules(const std::vector<ChildRule>& rules) {
    for (const auto& r : rules) {
        rt::Clip* c = r.child.find('/') == std::string::npos ? child(r.child) : childPath(r.child);
        if (!c || !anyOn(r.anyOf) || !allOn(r.allOf)) continue;
        if (r.hide) c->visible = false;
        if (r.show) c->visible = true;
        if (r.frame > 0) c->gotoAndStop(r.frame);
    }
}

void FlagClip::showReward(const Reward& r) {
    rt::Clip* pickup = child(r.instance);
    if (!pickup) return;
    pickup->tabEnabled = false;
    if (live_) {
        if (FamilyHost* h = host()) {
            h->armPickup(pickup, r.flag, r.item, r.taken);
            return;
        }
    }
    // A live clip without a game gets here too: its flag reads as clear, so the reward is shown.
    pickup->visible = !flagOn(r.flag);
}

}  // namespace tpl
