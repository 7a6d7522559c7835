/*
 * Turns a viewed item into a set of takeable rewards once its opened look shows. Entering that
 * look hides the rewards whose markers are on and hands over to the panel, which calls lockFun
 * back when the lock's flag is set. A tap on a reward then runs rewardFun, and the last one
 * removes the viewed item and closes the panel. Hiding, counting and arming all read the same
 * markers.
 */
#include "game4/PanelItem.h"

#include "game4/ItemPanel.h"
#include "game4/NHouseMc4.h"
#include "runtime/button.h"
#include "template/families/FamilyNames.h"

namespace game4 {

void checkMemberNames(const PanelItemDesc& desc, tpl::NameCheck& check, const rt::Timeline& own, const std::string& cls) {
    tpl::checkMemberNames(desc.stages, check, own, cls);
    const std::string member = "member " + cls;
    check.state(member + ": opened", {&own}, desc.opened);
    for (const auto& r : desc.rewards) {
        const std::string row = member + ": reward " + r.instance;
        check.pathIn(row, own, r.instance, cls);
        check.flag(row, r.marker);
    }
}

// The base's pointer aliases the stages yet shares ownership of the whole desc. Bases are
// initialised before item_, so the move comes after that copy.
PanelItem::PanelItem(std::shared_ptr<const PanelItemDesc> desc)
    : StageClip(std::shared_ptr<const tpl::StageClipDesc>(desc, &desc->stages)), item_(std::move(desc)) {}

bool PanelItem::showsOpened() const { return tpl::showsState(*this, item_->opened); }

int PanelItem::left() const {
    int n = 0;
    for (const auto& r : item_->rewards)
        if (!flagOn(r.marker)) ++n;
    return n;
}

void PanelItem::markIcon() {
    NHouseMc4* g = NHouseMc4::of(*this);
    rt::Clip* icon = g ? g->icon(item_->viewed) : nullptr;
    rt::Clip* bb = icon ? icon->child("bb") : nullptr;
    if (!bb) return;
    // With two rewards and one marker on, left() is 1 and a nonzero oneLeftFrame is shown; an item
    // with a single reward keeps iconFrame.
    const bool oneLeft = item_->oneLeftFrame && left() == 1 && item_->rewards.size() > 1;
    bb->gotoAndStop(oneLeft ? item_->oneLeftFrame : item_->iconFrame);
}

void PanelItem::entered(int frame) {
    StageClip::entered(frame);
    // The base call may have moved the playhead on, in which case this entry is stale.
    if (!showsOpened() || frame != currentFrame()) return;
    stop();
    // Opened, the item is no control of its own any more: its rewards are.
    control = false;
    for (const auto& r : item_->rewards)
        if (rt::Clip* c = child(r.instance); c && flagOn(r.marker)) c->visible = false;
    if (left() == 0) return;
    markIcon();
    if (auto* panel = dynamic_cast<quor370_97*>(quor370_97::of(*this))) panel->LockOpenFun(item_->lock);
}

void PanelItem::lockFun() {
    for (const auto& r : item_->rewards) {
        rt::Clip* c = child(r.instance);
        if (!c || flagOn(r.marker)) continue;
        const PanelReward reward = r;
        rt::armButton(c, rt::Event::Click, "rewardFun", [this, reward](const rt::PointerEvent&) { rewardFun(reward); },
                      {false, this});
    }
}

void PanelItem::rewardFun(const PanelReward& r) {
    NHouseMc4* g = NHouseMc4::of(*this);
    if (!g || flagOn(r.marker)) return;
    setGameFlag(r.marker);
    if (rt::Clip* c = child(r.instance)) {
        rt::disarmButton(c, rt::Event::Click, "rewardFun");
        c->visible = false;
    }
    // Counted after this reward's marker is set, so 0 means none remains.
    const bool last = left() == 0;
    if (last) {
        if (auto* panel = quor370_97::of(*this))
            if (rt::Clip* lock = panel->lock(item_->lock)) lock->gotoAndStop(1);
        // The viewed item leaves before the reward is stored with the held list.
        g->removeItem(item_->viewed);
    } else {
        markIcon();
    }
    g->subtakeInv(r.item);
    if (last) g->panel_close();
}

}  // namespace game4
