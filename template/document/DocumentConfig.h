// The data a game hands to the document base (DocumentGame): its timeline frames, the
// settings in which the games differ, its progress flags and its save keys. The behaviour
// that reads them is written once, in DocumentGame.
//
// Settings marked "required" have no value that would suit every game; a game that leaves one
// unset is refused at registration (`requireValid`) with a message that names it.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "template/document/SaveRecord.h"

namespace tpl {

class NameCheck;

// What a frame of the document timeline is.
enum class FrameKind {
    Hold,          // frame 1: only stops
    PlayPage,      // "playpage"
    Instructions,  // "instrcutionpage"
    RoomView,      // "main", "f1", ...
    CloseUp,       // opened by a hotspot, left by the down arrow (room games)
    Escape,        // the exit animation of a room game
    FinalPage,     // "finalpages"
    Blank,         // a frame without a script
};

struct FrameRow {
    int frame = 0;
    std::string label;  // "" for an unlabelled frame
    FrameKind kind = FrameKind::Blank;
    // What the frame shows, in the player's words ("Sofa", "Room 2"), written on its backdrop;
    // "" writes nothing (a frame label is no word for a player).
    std::string title;
};

// How the instructions page says items are used (see standardHowToPlay).
enum class ItemUse {
    Drag,    // dragged from the bar onto where they fit
    Select,  // selected in the bar, then tapped onto where they fit
};

// A Boolean progress flag that must have a given value.
struct FlagTest {
    std::string flag;
    bool value = true;
};

// One arrow on one view: where its press leads, and whether the view shows it. On a view's
// entry (showArrows) an arrow with a row on the view is hooked again and shown when its row
// says so; arrows without a row on the view are hidden.
// Arrow names: "Right_btn", "Left_btn", "Up_btn", "Down_btn".
struct ArrowRow {
    std::string arrow;
    std::string from;                 // label of the view
    std::string to;                   // "" when the press leads nowhere
    std::vector<FlagTest> shownWhen;  // all must hold for the arrow to show (empty: always)
    bool shown = true;                // false: hooked but left hidden (a clip shows it later)
};

// An item that stands for several pieces on one bar icon with a counter. The first piece
// taken while the counter is 0 or less brings the icon in with the take; each further piece
// only raises the counter; each piece used lowers it, and the icon leaves at 0. Its bar icon
// holds the counter's text.
struct CountedItem {
    int item = 0;
    std::string counter;                 // field holding the pieces in hand (document or globals)
    std::string text = "gtxt";           // path of the counter's text field inside the icon
    std::vector<std::string> alsoRaise;  // fields raised by one with every piece taken
};

// A game's settings refused at registration; the message names the game and each setting.
class ConfigError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct DocumentConfig {
    virtual ~DocumentConfig() = default;

    std::string gameName;     // for trace lines; the store is named by the globals class
    int total = 0;            // item numbers 1..total
    int frames = 0;           // timeline length
    std::vector<FrameRow> frameRows;  // every scripted frame, with its label

    // Moves (moveTo). Required: the input lock's wait before a move, in ms; 0 moves at once
    // without the lock.
    std::optional<int> moveWaitMs;

    // First view of a run. Required: the class of the background loop the first view starts.
    std::optional<std::string> loopSound;
    bool firstViewResetsScore = false;  // the first view sets `score` to 0

    // Arrows: the sound of every arrow press ("" for none), and each view's arrows. The
    // arrows a view's entry shows also take their click when `arrowsTakeClick` is set (a
    // press that locks input for its move leaves the click nothing to do).
    std::string arrowSound;
    std::vector<ArrowRow> arrows;
    bool arrowsTakeClick = false;

    // Clean-up and reset
    bool cleanupRunsFinReset = false;      // allremovedfuns starts with FinResetFun
    bool resetClearsSoundSwitches = false; // resetvaribl also clears bg_mut, ef_mut, mutStart
    bool againOutOfTab = false;            // the final page takes again_btn out of tab focus

    // The bar: layout makes the laid-out icons opaque.
    bool layoutSetsAlpha = true;

    // The play-page value of the header's `min` and `sec` (shown by games with a clock text).
    std::string clockText;

    // Words for the player (looks only). The play, instructions and final pages show the
    // game's name; the instructions page shows `howToPlay`, line by line, or when it is empty
    // the standard lines for `itemUse`. `itemNames` says what each item is (by item number)
    // under its number on the bar icons and the item proxy; an item without a name shows its
    // number alone.
    std::string title;
    ItemUse itemUse = ItemUse::Drag;
    std::vector<std::string> howToPlay;
    std::map<int, std::string> itemNames;
    std::string itemName(int item) const;
    // The item panel's place when open (on a page) and when closed (frame 1).
    rt::Point panelOpen{512, 230};
    rt::Point panelClosed{1500, 230};
    // The lines the instructions page shows.
    std::vector<std::string> howToPlayLines() const;

    // The counted items, one row each.
    std::vector<CountedItem> counted;
    const CountedItem* countedRow(int item) const;
    std::set<int> countedItems() const;

    // Names of the document's progress flags: resetvaribl sets them all false.
    std::vector<std::string> progressFlags;
    // The flags that record the run's winning action (the exit door opened, the last cut):
    // a record holding one set is of a won run, which a continue takes to the final page.
    std::vector<std::string> wonFlags;

    // Save record: the game's keys written before the common header (`clueArr`), and after it.
    std::vector<SaveKey> keysBeforeHeader;
    std::vector<SaveKey> keysAfterHeader;
    // Each item tied to the save key (flag or 0/1 marker) that records its taking, one row per
    // flag: a record holding the item while all its flags are false is not trusted, and a key
    // that counts an item's pieces (SaveKey::countsPiecesOf) is bounded by its number of rows.
    // Items without rows (handed out without a flag of their own) are not checked.
    std::vector<ItemFlag> itemFlags;
    // Each item's last use (see LastUse): an item whose last use is recorded is never saved as
    // held, and a record that holds it is not trusted.
    std::vector<LastUse> itemLastUses;
    // The rows the record uses: itemLastUses, and what a game family knows besides (room games:
    // the drop table's rows that use an item up).
    virtual std::vector<LastUse> lastUses() const { return itemLastUses; }

    // What is missing or contradictory, one line per setting; empty when the config is usable.
    virtual std::vector<std::string> problems() const;
    // Checks every flag, label and path the config's tables name (see NameCheck); the
    // document base checks the instances it drives on its pages (play_btn and loadbtn on the
    // play page, next_btns on the instructions page, again_btn and total_txt on the final page).
    virtual void nameProblems(NameCheck& check) const;
    // Frames whose number may stand in the record's lastFrame (views, close-ups, escape).
    std::set<int> resumableFrames() const;
    // Whether `frame` (an exact integer, as a record holds it) is one of `frames`.
    static bool resumableIn(const std::set<int>& frames, std::int64_t frame);
    const FrameRow* row(int frame) const;
    const FrameRow* row(const std::string& label) const;
    bool hasFrame(FrameKind kind) const;
};

// The frame rows every game's timeline has around its views: frame 1 holds, 2 "playpage",
// 3 "instrcutionpage", then `views` (room views, close-ups, escape, blank frames), and the
// final page "finalpages" on `finalFrame`.
std::vector<FrameRow> documentFrames(std::vector<FrameRow> views, int finalFrame);

// The views of a room game from frame 4 on: the room views labelled `rooms` ("main", "f1",
// ...), then `closeUps` close-ups, each labelled "f" followed by its frame number minus 4.
std::vector<FrameRow> roomViewFrames(const std::vector<std::string>& rooms, int closeUps);

// The template's standard how-to-play lines for a way of using items: tap a place to look
// closer, the arrows lead on, drag (or select) items from the bar, the down arrow goes back.
std::vector<std::string> standardHowToPlay(ItemUse use);

// Throws ConfigError listing every problem of `config`; registration calls it before it adds
// the game's classes.
void requireValid(const DocumentConfig& config);

}  // namespace tpl
