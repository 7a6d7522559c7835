// The room-game template: the document class that room games derive from, on the document
// base (DocumentGame). It adds frame-based navigation (room views joined by arrows,
// close-ups opened by hotspots and left by the down arrow, an escape frame), the inventory
// bar's take flight, bar presses, the counted item and the item panel with its hand-outs,
// and drag and drop with the drop table, all read from the game's RoomConfig.
//
// A game derives from RoomGame, passes its config, declares its progress flags as fields
// (in the field table under their own names, so drop rows, the save record and the runner
// reach them by name) and overrides the content hooks below where a view or a close-up has
// extras. Clips of the game reach it as the shell's currentSWF (see RoomGame::of).
//
// Its methods are written in three files along their seams: RoomGame.cpp (fields, frames and
// navigation), RoomInventory.cpp (take flight, bar presses, counted item, panel, hand-outs)
// and RoomDragDrop.cpp (drag, drop table, drop endings, fly-back and guard).
//
// Instance names it drives besides the document base's: the hotspots of the config, the
// item proxy `called`, the drag-box marks v1, v2, v3 and the escape door of the config.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "template/document/DocumentGame.h"
#include "template/room/RoomConfig.h"

namespace tpl {

class RoomGame : public DocumentGame {
public:
    explicit RoomGame(const RoomConfig& config);
    ~RoomGame() override;

    const RoomConfig& config() const { return config_; }
    // The running room game as the shell holds it, or the nearest RoomGame above `clip`.
    static RoomGame* of(const rt::Clip& clip);
    // The five counter keys of the save record (IconCount, IconCount1..4). IconCount1 counts
    // the counted item in hand during a drag, whose press took it off the count.
    // IconCount1 lies within 0 and the counted item's pieces (its rows in itemFlags); the four
    // others count no item and stay 0.
    static std::vector<SaveKey> counterKeys();
    int countedItem() const override { return config_.countedItemNumber(); }

    // ------------------------------------------------------------ fields (play-page values)
    int IconCount = 0, IconCount1 = 0, IconCount2 = 0, IconCount3 = 0, IconCount4 = 0;
    bool DragClip = false;         // the item panel is open
    bool coomonboo = false;        // a bar press is being handled (the press lock)
    bool abcdefgh = false;         // drop guard
    int valx = 0, valy = 0;        // press point of the last bar press (game coordinates)

    // ------------------------------------------------------------ document operations
    void resetvaribl() override;
    // The end of play: the document base's clean-up, the release handler unhooked.
    void HitFun_RemFun();

    // ------------------------------------------------------------ inventory bar
    void subtakeInv(int n);
    void zoomfun1();
    void zoomfun2();
    void forloop2();
    // Arms the bar (armBarIcons); the icons take presses but are no buttons (no hand cursor).
    void inventrys();
    void pannalscontentclicks(const rt::PointerEvent& e);
    void btncloserfuns() override;
    void showobjects();
    // Counted item (IconCount1 on the counted item's icon, in the text its row names)
    void ItextFun1();
    void IconCountFun11();
    void IconCountFun12();
    void IconTakeFun1();
    void tweenFun11();
    void EndTween11();
    void EndTween12();
    // The hand-outs of the config for panel page `page` (0: every row, as the first view runs them).
    void runHandOuts(int page);

    // ------------------------------------------------------------ drag and drop
    void startItemDrag();   // the drag start, last step of a bar press
    void hit_move();
    void hitfunscheck();
    void allhidefun();
    void coomonremo();
    void boolabcdstru();
    // Sets the drop guard and clears it a little later (kDropGuardMs).
    void guardDrop();
    bool dragging() const { return dragging_; }
    int draggedItem() const { return dragging_ ? ans : 0; }
    bool countedInHand() const { return dragging_ && countedInHand_; }

    // ------------------------------------------------------------ clips by name
    rt::Clip* proxy() const;               // called

protected:
    // ---- content hooks for the game's own views and clips
    // Room view entry, after arrows and hotspots (pictures of taken items hidden...).
    virtual void viewExtras(const std::string& label) { (void)label; }
    // Close-up entry, after the arrows (pick-ups armed, clue flags set...).
    virtual void closeupExtras(const std::string& label) { (void)label; }
    // A hotspot tap before its move; return true when the tap was handled without a move.
    virtual bool hotspotTap(const HotspotRow& row) { (void)row; return false; }

    // ---- the document base's hooks, answered for room games
    void enterView(const FrameRow& row) override;
    // The counted item's rule (a first one flies, the others zoom), else the take flight.
    void takeItem(int item) override;
    void playPageReset() override;
    void firstViewCatchUps() override;
    void armBar() override;
    void barPress(const rt::PointerEvent& e) override { pannalscontentclicks(e); }
    void unhookDrops() override;

private:
    void viewEntry(const FrameRow& row);
    void closeupEntry(const FrameRow& row);
    void escapeEntry(const FrameRow& row);
    void armHotspots(const std::string& label);
    // Arms each miniature of the view shown whose hotspot takes a tap, and disarms the others.
    void armMiniatures();
    void hotspotClick(const HotspotRow& row);
    bool rowMatches(const DropRow& row) const;
    void applyRow(const DropRow& row);
    void reuseEnd(const DropRow& row, int item);
    // Tweens the item proxy; false (and nothing) without a proxy or a player.
    bool tweenProxy(rt::TweenDesc desc);
    void unhookRelease();
    void unhookWatch();
    rt::Clip* handlerHost();
    void endDrag();

    const RoomConfig& config_;
    bool dragging_ = false;
    bool countedInHand_ = false;  // the drag lowered the counted item's count at the press
    std::string pressedMiniature_;  // the miniature the last press began on, as its own tap
};

}  // namespace tpl
