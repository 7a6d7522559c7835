// The room-game template: the document class that games 1 to 3 derive from. It runs the
// timeline (play page, instructions, room views, close-ups, escape, final page), the moves
// by arrows and hotspots, the once-per-run set-up, the inventory bar (take flight, layout,
// bar presses, counted item), the item panel, drag and drop with the drop table, the save
// record and the sound switches, all read from the game's RoomConfig.
//
// A game derives from RoomGame, passes its config, declares its progress flags as fields
// (in the field table under their own names, so drop rows, the save record and the runner
// reach them by name) and overrides the content hooks below where a view or a close-up has
// extras. Clips of the game reach it as the shell's currentSWF (see RoomGame::of).
//
// Instance names the template drives on the document timeline: play_btn, loadbtn,
// again_btn, total_txt, the arrows Right_btn/Left_btn/Up_btn/Down_btn, the hotspots of the
// config, pannals (bar; its `content` holds md1..mdN and the slot marks nn0..), called (item
// proxy), panel (item panel with close button `btn`), the drag-box marks v1, v2, v3 and the
// escape door of the config.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/services.h"
#include "template/GameGlobals.h"
#include "template/RoomConfig.h"
#include "template/host_contract.h"

namespace tpl {

class SaveRecord;

class RoomGame : public contract::HostedGame {
public:
    explicit RoomGame(const RoomConfig& config);
    ~RoomGame() override;

    const RoomConfig& config() const { return config_; }
    // The game's globals (MyVarN); opened on first use.
    virtual GameGlobals& globals() = 0;
    // The running room game as the shell holds it, or the nearest RoomGame above `clip`
    // when the clip's root hosts none (a clip tested alone). Null when neither exists.
    static RoomGame* of(const rt::Clip& clip);

    // ------------------------------------------------------------ fields (play-page values)
    int total = 0;                 // item count; set from the config, never reset
    std::vector<int> array;        // held item numbers, newest first
    int IconCount = 0, IconCount1 = 0, IconCount2 = 0, IconCount3 = 0, IconCount4 = 0;
    bool DragClip = false;         // the item panel is open
    bool coomonboo = false;        // a bar press is being handled
    bool abcdefgh = false;         // drop guard
    rt::TimerId cleartimer = 0;    // the drop guard's timeout
    int valx = 0, valy = 0;        // press point of the last bar press (game coordinates)
    int ans = 0;                   // item number of the last bar press
    std::weak_ptr<rt::Clip> anothermov;      // the bar icon last pressed
    std::weak_ptr<rt::Clip> dummymovieclip;  // the item proxy while dragged
    std::weak_ptr<rt::Clip> sizingMc;        // never set; kept for the record's shape
    std::string bgSndObj;          // class of the background loop, "" until one is created
    rt::ChannelId bgChannel = 0;
    std::string subSoundObj;       // the effect played last
    rt::ChannelId subSoundChannel = 0;
    // Fields that only the save record carries (never changed by the template).
    std::vector<int> backArray, puzzlearry, arr, dummyarry;
    std::string min, sec, pFrame;
    int ksk = 0, objectTaken = 0, timerunss = 0, gesec = 0, sub = 0, mm = 0;

    // Progress flags by name (through the field table); an unknown name reads false.
    bool flag(const std::string& name) const;
    void setFlag(const std::string& name, bool value);

    // ------------------------------------------------------------ host contract
    void saveFun() override;
    void loadFun() override;
    void GoFun() override;
    void BgonFun() override;

    // ------------------------------------------------------------ document operations
    void frameScript(int frame) override;
    void playNow1();     // new game (press on play_btn)
    void loadbtn_fun();  // the game's half of continue (click on loadbtn)
    void playNow();      // play again (press on again_btn)
    void resetvaribl();
    void coomonfunscalls();
    void playSound(const std::string& name);
    void DisabledFunc();
    void EnabledFunc();
    void FinResetFun();
    void allremovedfuns();
    void nExitFun();
    void Right_btnFun();
    void Left_btnFun();
    void Up_btnFun();
    void Down_btnFun();
    // Locks input, waits the config's move time, unlocks and goes to `label` (a game without
    // the lock goes at once).
    void moveTo(const std::string& label);
    // The record test of the play page: a record exists, passes the checks and its lastFrame
    // is 1 or more. Failed checks leave a trace line.
    bool hasSavedGame();

    // ------------------------------------------------------------ inventory bar
    void subtakeInv(int n);
    void zoomfun1();
    void zoomfun2();
    void forloop2();
    void funloop();
    void inventrys();
    void pannalscontentclicks(const rt::PointerEvent& e);
    void btncloserfuns();
    void showobjects();
    // Counted item (IconCount1 on the counted item's icon and its text `gtxt`)
    void ItextFun1();
    void IconCountFun11();
    void IconCountFun12();
    void IconTakeFun1();
    void tweenFun11();
    void EndTween11();
    void EndTween12();
    // Takes `item` off the bar: icon to x = 1500, every entry removed from `array`, layout.
    // The named removers of the games (boat_used_fun, paper_used_fun, ...) call this.
    void removeFromBar(int item);

    // Pick-ups: a press on `pickup` sets `flag`, hides and unhooks the pick-up and takes
    // `item` (the counted item follows the counted rule: a first one flies, the others zoom).
    // Armed when `flag` is clear, else hidden.
    void armPickup(rt::Clip* pickup, const std::string& flag, int item);
    void takePickup(rt::Clip& pickup, const std::string& flag, int item);

    // ------------------------------------------------------------ drag and drop
    void startItemDrag();   // the drag start, last step of a bar press
    void hit_move();
    void hitfunscheck();
    void allhidefun();
    void coomonremo();
    void HitFun_RemFun();
    void boolabcdstru();
    // Sets the drop guard and clears it 100 ms later.
    void guardDrop();
    bool dragging() const { return dragging_; }
    int draggedItem() const { return dragging_ ? ans : 0; }
    bool countedInHand() const { return dragging_ && countedInHand_; }

    // ------------------------------------------------------------ clips by name
    rt::Clip* bar() const;                 // pannals
    rt::Clip* barContent() const;          // pannals.content
    rt::Clip* icon(int item) const;        // md<item> in the bar content
    rt::Clip* slot(int k) const;           // nn<k> in the bar content
    rt::Clip* proxy() const;               // called
    rt::Clip* itemPanel() const;           // panel
    rt::Clip* arrow(const std::string& name) const;
    // A clip by path from the game: "tbx.tb"; the first name is a child of the game, or the
    // nearest descendant of that name; null when any part is missing.
    rt::Clip* path(const std::string& dotted) const;
    int panelPage() const;                 // frame the panel shows (1: closed), 0 without a panel

protected:
    // ---- content hooks for the game's own views and clips
    // Room view entry, after arrows and hotspots (pictures of taken items hidden...).
    virtual void viewExtras(const std::string& label) { (void)label; }
    // Close-up entry, after the arrows (pick-ups armed, clue flags set...).
    virtual void closeupExtras(const std::string& label) { (void)label; }
    // A hotspot tap before its move; return true when the tap was handled without a move.
    virtual bool hotspotTap(const HotspotRow& row) { (void)row; return false; }
    // A bar press is about to open panel page `page` (a puzzle on screen starts afresh...).
    virtual void panelOpening(int page) { (void)page; }
    // The panel is about to close from `page` (catch-up hand-outs of games 2 and 3).
    virtual void panelClosing(int page) { (void)page; }
    // First view of a run, after the bar is laid out and before ListenerFun.
    virtual void firstViewExtras() {}

private:
    void playPageEntry();
    void instructionsEntry();
    void viewEntry(const FrameRow& row);
    void closeupEntry(const FrameRow& row);
    void escapeEntry(const FrameRow& row);
    void finalPageEntry();
    void recordLastFrame(int frame);
    void setArrows(const std::string& label);
    void armHotspots(const std::string& label);
    void hotspotClick(const HotspotRow& row);
    void arrowPress(const std::string& arrow);
    void hookArrow(const std::string& arrow);
    bool rowMatches(const DropRow& row) const;
    void applyRow(const DropRow& row);
    void unhookRelease();
    void unhookWatch();
    rt::Clip* handlerHost();
    void layOut(bool setAlpha);
    void endDrag();
    rt::Point pointerInGame() const;
    rt::Store* store();

    const RoomConfig& config_;
    std::unique_ptr<SaveRecord> record_;
    bool dragging_ = false;
    bool countedInHand_ = false;  // the drag lowered the counted item's count at the press
};

}  // namespace tpl
