// An item shown large on a page of the item panel that holds rewards (paper 2, the
// cellotape, the toy, the ball): a stage clip (its own stages, such as the cellotape's door)
// with an opened look. Reaching the opened look hides the rewards already taken and, while
// any is left, marks the viewed item's bar icon and brings the page's lock into its state
// (the panel's LockOpenFun); once the lock is open the rewards are armed. Taking the last
// reward makes the viewed item leave the bar, the reward join it, and the panel close.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/timeline.h"
#include "template/document/NameCheck.h"
#include "template/families/StageClip.h"

namespace game4 {

struct PanelReward {
    std::string instance;  // "fingerprint1"
    std::string marker;    // "fingerprint1Num"
    int item = 0;
};

struct PanelItemDesc {
    tpl::StageClipDesc stages;
    int lock = 0;            // the page's lock, lock<N>
    int viewed = 0;          // the item the page shows
    tpl::ClipState opened;   // its opened look
    int iconFrame = 2;       // the viewed item's icon state (bb) while rewards are inside
    int oneLeftFrame = 0;    // the icon state while one of several rewards is left (0: iconFrame)
    std::vector<PanelReward> rewards;
};

// The names a panel item's desc carries (its stages, its opened look, its rewards and their
// markers), checked when game 4 registers: tpl::addMember notes the check.
void checkMemberNames(const PanelItemDesc& desc, tpl::NameCheck& check, const rt::Timeline& own, const std::string& cls);

class PanelItem : public tpl::StageClip {
public:
    explicit PanelItem(std::shared_ptr<const PanelItemDesc> desc);

    // The rewards not taken yet become buttons (the lock is open).
    void lockFun();
    void rewardFun(const PanelReward& reward);
    const PanelItemDesc& item() const { return *item_; }
    bool showsOpened() const;

protected:
    void entered(int frame) override;

private:
    int left() const;
    void markIcon();
    std::shared_ptr<const PanelItemDesc> item_;
};

}  // namespace game4
