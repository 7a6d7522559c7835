// The document base of every game: the part of a game's document class that all five games
// share. It runs the play page (new game or continue), the instructions page, the once-per-run
// first view, the final page and play again, effect sounds and the background loop, the input
// lock, moves with the game's wait, each view's arrows by the game's arrow table, the save
// record (saveFun, loadFun, GoFun), the inventory bar's layout, arming and pick-ups, the item
// panel's opening and closing, the clean-up, the exit button's return and the end of a run.
// It reads everything game-specific from the game's DocumentConfig and serves the clip
// families through FamilyHost.
//
// Room games (drag and drop, drop table, frame-based navigation) derive from RoomGame, which
// builds on this; a game whose close-ups open in place and whose items are used by
// select-then-tap derives from DocumentGame directly, answers its room views in `enterView`
// and its takes in `takeItem`, and keeps its progress where it likes (the document or its
// globals class): flags, save keys and families reach both by name.
//
// Instance names the base drives on the document timeline: play_btn, loadbtn (frame 1 a saved
// game exists, frame 2 none), again_btn, total_txt, the arrows Right_btn/Left_btn/Up_btn/
// Down_btn, the bar pannals (its strip `content`, seen through the bar's window, holds
// md1..mdN and the slot marks nn0..) and the item panel `panel` with its close button `btn`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contract/HostedGame.h"
#include "runtime/clip.h"
#include "runtime/services.h"
#include "template/document/DocumentConfig.h"
#include "template/document/FamilyHost.h"
#include "template/document/GameGlobals.h"
#include "template/document/SaveRecord.h"

namespace tpl {

class DocumentGame : public contract::HostedGame, public FamilyHost {
public:
    // `config` must outlive every game instance (a function-local static is usual).
    explicit DocumentGame(const DocumentConfig& config);
    ~DocumentGame() override;

    const DocumentConfig& documentConfig() const { return config_; }
    const SaveRecord& record() const { return *record_; }
    // The game's globals (MyVarN), opened on first use. Needs the game to be in a player.
    virtual GameGlobals& globals() const = 0;
    // The running game as the shell holds it, or the nearest DocumentGame above `clip` when
    // the clip's root hosts none (a clip tested alone). Null when neither exists.
    static DocumentGame* of(const rt::Clip& clip);

    // ------------------------------------------------------------ fields (play-page values)
    int total = 0;                 // item count; set from the config, never reset
    std::vector<int> array;        // held item numbers, newest first
    rt::Value clueArr;             // clue list, one empty text (games that save it write it first)
    int ans = 0;                   // item number of the last bar press
    std::weak_ptr<rt::Clip> anothermov;      // the bar icon last pressed
    std::weak_ptr<rt::Clip> dummymovieclip;  // the item proxy while dragged
    std::weak_ptr<rt::Clip> sizingMc;        // never set; kept for the record's shape
    rt::TimerId cleartimer = 0;    // the drop guard's timeout
    std::string bgSndObj;          // class of the background loop, "" until one is created
    rt::ChannelId bgChannel = 0;
    std::string subSoundObj;       // the effect played last
    rt::ChannelId subSoundChannel = 0;
    // Fields that only the save record carries (never changed by the base).
    std::vector<int> backArray, puzzlearry, arr, dummyarry;
    std::string min, sec, pFrame;
    int ksk = 0, objectTaken = 0, timerunss = 0, gesec = 0, sub = 0, mm = 0;

    // ------------------------------------------------------------ FamilyHost
    bool flag(const std::string& name) const override;
    void setFlag(const std::string& name, bool value) override;
    void DisabledFunc() override;
    void EnabledFunc() override;
    void armPickup(rt::Clip* pickup, const std::string& flag, int item, GameAction onTaken) override;
    void armPickup(rt::Clip* pickup, const std::string& flag, int item) { armPickup(pickup, flag, item, {}); }
    // Takes `item` off the bar: icon to x = 1500, every entry removed from `array`, layout.
    void removeFromBar(int item) override;
    rt::Clip* path(const std::string& path) const override;
    rt::Clip& document() override { return *this; }

    // ------------------------------------------------------------ host contract
    void saveFun() override;
    // Reads a trusted record. A read while `once` is set (the shell's second read on
    // continue, after the first view) runs the first view's catch-ups again, so what they
    // handed out survives the record's older values.
    void loadFun() override;
    void GoFun() override;
    void BgonFun() override;

    // ------------------------------------------------------------ document operations
    void frameScript(int frame) override;
    void playNow1();     // new game (press on play_btn)
    // The game's half of continue (click on loadbtn): the record read, its view shown. A
    // record of a won run (one of the config's wonFlags set: saved while the winning action
    // played or between the run's end and its final page) is never played on: unless the
    // game's first view ends the run by itself, it ends it once the continue's handlers
    // have run, to the final page with the score read.
    void loadbtn_fun();
    void playNow();      // play again (press on again_btn)
    // Sets the run fields to their play-page values (array, score, once, progress flags).
    virtual void resetvaribl();
    // The once-per-run set-up of the first view: once; score (if the config says so); arrows
    // and bar made buttons and the arrows hooked; the background loop (unless music is
    // muted; a loop still playing is stopped first); the bar laid out; firstViewExtras;
    // firstViewCatchUps; ListenerFun; armBar.
    void coomonfunscalls();
    void playSound(const std::string& name);
    void FinResetFun();
    // End-of-play teardown: (FinResetFun when the config says so), the drop handlers off,
    // the game timer cleared, timed play off, the arrows unhooked, every bar icon no longer a
    // button.
    virtual void allremovedfuns();
    // The exit button: advert timer cleared, drop handlers off, saveFun, the play page.
    virtual void nExitFun();
    // The end of a run from a clip (an escape door, a last cut): input on, the clean-up, the advert timer cleared, then after `finalDelayMs` the final
    // page, provided the game still stands on the label it showed now (a game sent elsewhere
    // meanwhile, or dropped by home, stays where it is). A delay of 0 goes at once.
    void endRun(int finalDelayMs);
    // Whether the run's end has begun (endRun), until the next play page.
    bool runEnded() const { return ended_; }
    // Ends a continued won run that its first view left in play (see loadbtn_fun).
    void endWonRun();
    // Locks input, waits the config's move time, unlocks and goes to `label`; with a wait of 0
    // it goes at once without the lock.
    void moveTo(const std::string& label);
    // The record test of the play page: a record exists, passes the checks and its lastFrame
    // is 1 or more. A record that fails the checks leaves a trace line and is kept aside
    // (a copy beside the store, Store::keepAside), and the store is emptied, so the next new
    // game or save deletes nothing that was not copied.
    bool hasSavedGame();
    // The item whose pieces the record's counter counts (SaveKey::kCountedItem); 0 for none.
    virtual int countedItem() const { return 0; }
    // The arrows of view `label` by the config's arrow table: each arrow with a row on the
    // view is hooked again and shown when its row says so, every other arrow hidden.
    void showArrows(const std::string& label);
    // Arrow presses (arrowPress).
    void Right_btnFun() { arrowPress("Right_btn"); }
    void Left_btnFun() { arrowPress("Left_btn"); }
    void Up_btnFun() { arrowPress("Up_btn"); }
    void Down_btnFun() { arrowPress("Down_btn"); }

    // ------------------------------------------------------------ bar and pick-ups
    // Puts the icon of each held item on its slot mark (held item k on nn<k>); opaque when
    // the config says so.
    void funloop();
    void layOut(bool setAlpha);
    // The bar's pages that hold no item say so (laid out by layOut; a game laying the icons
    // out its own way calls it).
    void markEmptyBarPages();
    // The press on a pick-up armed by armPickup.
    void takePickup(rt::Clip& pickup, const std::string& flag, int item, const GameAction& onTaken);

    // ------------------------------------------------------------ clips by name
    rt::Clip* bar() const;                 // pannals
    rt::Clip* barContent() const;          // pannals/window/content (found below the bar)
    rt::Clip* icon(int item) const;        // md<item> in the bar content
    rt::Clip* slot(int k) const;           // nn<k> in the bar content
    rt::Clip* itemPanel() const;           // panel
    rt::Clip* arrow(const std::string& name) const;
    int panelPage() const;                 // frame the panel shows (kPanelClosed), 0 without a panel
    static constexpr int kPanelClosed = 1; // the item panel's frame that shows no page
    // Off the stage: right of it (a parked proxy, an icon out of the bar), and left of it.
    static constexpr double kOffRight = 1500, kOffLeft = -500;
    // The item panel shows like a dialog: while it shows a page, a shade over the rest of the
    // stage takes every tap, all but the panel's card, the bar (whose items are used on the
    // pages) and the shell's buttons along the top (home, sound, walkthrough), so nothing of
    // the room beneath is reached; it closes only by its own button. Called whenever the
    // panel opens, changes page or closes.
    void shadePanel();

    // ------------------------------------------------------------ item panel
    // The panel moved to its open place (the config's panelOpen), panelOpening run, and the
    // panel sent to `page` (a frame from 2 on).
    void openPanelPage(int page);
    // The panel moved to its closed place (panelClosed) and sent to frame 1.
    void closePanel();
    // The panel's close button `btn` (hooked by armBarIcons): the template's closing step.
    virtual void btncloserfuns() {}

    // ------------------------------------------------------------ the bar
    // The item number a bar icon stands for: its `id` once armed, else the number in its
    // name (md12); 0 for any other clip.
    static int itemOfIcon(const rt::Clip& icon);

    static constexpr const char* kArrows[] = {"Right_btn", "Left_btn", "Up_btn", "Down_btn"};
    // The shell's buttons on a game's screens, which the item panel's shade leaves free.
    static constexpr const char* kShellButtons[] = {"hm_btn", "mute_btn", "walk_btn"};
    // Key of the press handler of a bar icon.
    static constexpr const char* kBarPressKey = "pannalscontentclicks";
    // Key of the press handler of the item panel's close button.
    static constexpr const char* kPanelCloseKey = "btncloserfuns";

protected:
    // Arms the bar as both templates do: every icon md<n> out of tab focus, its `id` set to n
    // and its press hooked under kBarPressKey to barPress (as a button, with the hand cursor,
    // when `asButtons`); the item panel's close button `btn` hooked to btncloserfuns.
    void armBarIcons(bool asButtons);
    // A press on an armed bar icon.
    virtual void barPress(const rt::PointerEvent& e) { (void)e; }

    // ---- hooks for the game or the room template
    // The panel is about to show page `page` (a puzzle on screen starts afresh...): it stands
    // at its open place, still on the frame it showed.
    virtual void panelOpening(int page) { (void)page; }
    // The panel is about to close from `page` (room games: before the page's hand-outs; select
    // games: before the selection is cleared and the panel moved away).
    virtual void panelClosing(int page) { (void)page; }
    // A frame of kind RoomView, CloseUp or Escape is entered. The base: stop, record the
    // frame as lastFrame, the first-view set-up.
    virtual void enterView(const FrameRow& row);
    // The press of an arrow: the config's arrow sound, then the move to where the arrow's row
    // on the view shown (at the press) leads; nothing more without a row.
    virtual void arrowPress(const std::string& arrow);
    // Takes `item` into the bar (the game's take flight); called by pick-ups.
    virtual void takeItem(int item) = 0;
    // The play page resets further run fields before it offers new game or continue.
    virtual void playPageReset() {}
    // First view of a run, after the bar is laid out and before the catch-ups.
    virtual void firstViewExtras() {}
    // Hand-outs the first view makes up for (an item whose pieces are all placed); they run
    // again after the shell's second read of the record on continue.
    virtual void firstViewCatchUps() {}
    // Last step of the first view: the bar icons and the panel's close button armed.
    virtual void armBar() {}
    // Unhooks the drop handlers (room games); the clean-up and the exit button call it.
    virtual void unhookDrops() {}

    // Records the view shown: lastFrame, and the whole record in the store (not flushed).
    void recordLastFrame(int frame);
    // Writes the whole record of this moment into the store, as saveFun does, and to its file
    // when `toFile`. Every write a run makes goes through here, so the store never holds a
    // record that mixes an older save with newer parts. Nothing is written between the two
    // reads of a continue.
    void writeRecord(bool toFile);
    void hookArrow(const std::string& arrow);
    rt::Point pointerInGame() const;
    rt::Store* store() const;

private:
    // Checks the stored record; one that fails is traced under `what` and kept aside.
    bool trusted(rt::Store& so, const char* what);
    void playPageEntry();
    void instructionsEntry();
    void finalPageEntry();

    const DocumentConfig& config_;
    std::unique_ptr<SaveRecord> record_;
    // From the game's read of a continue to the shell's second read (after the first view).
    bool continuing_ = false;
    bool ended_ = false;
};

}  // namespace tpl
