// The data a room game hands to the template: its timeline frames, arrows, hotspots, drop
// table, item panel routes, save keys and the few constants in which the games differ. The
// behaviour that reads these tables is written once, in RoomGame.
//
// A game builds one RoomConfig (a function-local static is usual) and passes it to the
// RoomGame constructor; the config must outlive every game instance.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tpl {

class RoomGame;
using GameAction = std::function<void(RoomGame&)>;

// What a frame of the document timeline is.
enum class FrameKind {
    Hold,          // frame 1: only stops
    PlayPage,      // "playpage"
    Instructions,  // "instrcutionpage"
    RoomView,      // "main", "f1", ...
    CloseUp,       // opened by a hotspot, left by the down arrow
    Escape,        // the exit animation (game 1: "f32")
    FinalPage,     // "finalpages"
    Blank,         // a frame without a script
};

struct FrameRow {
    int frame = 0;
    std::string label;  // "" for an unlabelled frame
    FrameKind kind = FrameKind::Blank;
};

// A Boolean progress flag that must have a given value.
struct FlagTest {
    std::string flag;
    bool value = true;
};

// One arrow on one view: where its press leads, and whether the view shows it. An arrow
// shown on a view is hooked again on entry; arrows without a row on the view are hidden.
// Arrow names: "Right_btn", "Left_btn", "Up_btn", "Down_btn".
struct ArrowRow {
    std::string arrow;
    std::string from;                 // label of the view
    std::string to;                   // "" when the press leads nowhere
    std::vector<FlagTest> shownWhen;  // all must hold for the arrow to show (empty: always)
    bool shown = true;                // false: hooked but left hidden (a clip shows it later)
};

// A hotspot of a room view. Armed on entry (a button whose click runs its handler) unless
// every flag of `inertWhenAll` is set; inert, it is no button and has no handler.
struct HotspotRow {
    std::string name;                      // "m1"
    std::string view;                      // label of the room view holding it
    std::string opens;                     // close-up label it moves to
    std::vector<std::string> inertWhenAll; // empty: never inert
    bool neverArmed = false;               // a hotspot without a handler (game 1's m5)
};

// A clip's frame or label, for drop tests and target changes.
struct ClipState {
    int frame = 0;      // used when > 0
    std::string label;  // used when frame is 0
};

enum class TargetChange {
    None,
    PlayFrom,  // the clip plays from the state's frame or label
    ShowFrame, // the clip goes to that frame or label and stops
};

// How a matching drop row ends.
enum class DropEnd {
    UseUp,       // coomonremo: "Button", the item leaves the bar
    CountedOne,  // the counted item (game 1's bells): one less, the transparent proxy flies back
    Custom,      // the row's `custom` action does the whole ending (knife, screwdriver...)
};

// One row of the drop table. Rows are tried in order and the first whose tests all hold
// takes effect. Test order: item; where (the game's current label, or the panel page shown);
// the item panel closed for a label row; the flags; then the target is looked up (a missing
// target is no match), its state tested and the bounding boxes of proxy and target compared.
struct DropRow {
    int item = 0;
    std::string where;           // label of the close-up or view; "" for a panel page row
    int panelPage = 0;           // > 0: the panel must show this page (the panel may be open)
    std::string hits;            // path from the game: "tap", "tbx.tb", "panel.cc"
    std::string stateOf;         // path of the clip whose state is tested; "" = `hits`
    ClipState state;             // state it must show
    std::vector<FlagTest> flags; // progress-flag conditions
    std::string sets;            // flag set when the row takes effect
    std::string changeOf;        // path of the clip changed; "" = `stateOf`, else `hits`
    TargetChange change = TargetChange::None;
    ClipState to;                // state the changed clip plays from or shows
    DropEnd end = DropEnd::UseUp;
    GameAction custom;           // DropEnd::Custom: the ending after flag and change
    GameAction after;            // runs after the ending (a finished set: `all_shapes_hit`...)
};

// A bar press that opens an item panel page instead of starting a drag.
struct PanelRoute {
    std::vector<int> items;
    int page = 0;
    std::set<int> whenPanelShows{1};     // panel frames that allow it (1: closed)
    std::vector<std::string> noneOf;     // flags that must all be false
};

// How a take flies to the bar.
enum class Flight {
    Full,     // to the middle, grow, shrink, to the bar (1.1 s)
    Short,    // one leg straight to the bar (0.3 s)
    Instant,  // no flight, no lock: the bar is laid out at once
};

struct TakeParams {
    std::string sound = "Button";
    std::optional<double> presetIconY = 74.2;  // the taken icon's y until the layout
    double zoomScale = 4;                      // scale at the middle of the screen
    std::map<int, Flight> flights;             // items that do not take the full flight
};

struct DragParams {
    double flyBackSeconds = 0.1;       // missed drop: proxy back to the press point
    bool releaseOnStage = true;        // release and per-frame handlers on the stage, else on the game
    bool watchUnlocksInput = true;     // leaving the drag box switches input on
    bool guardEndUnhooksRelease = false;  // the guard's end and the fly-back's end unhook the release
};

struct BarScrollParams {
    double step = 347;            // px per page
    double slideSeconds = 0.5;
    double upWhileAbove = -1300;  // the up arrow acts while the strip's y is greater
    double downArmedAtMost = 20;  // the down arrow is armed while the strip's y is at most
    double downWhileBelow = 20;   // and acts while it is less
    double top = 20;              // the strip's placed y
};

struct RoomConfig {
    std::string gameName;     // "game1", for trace lines (the store is named by the globals class)
    int total = 0;            // item numbers 1..total
    int frames = 0;           // timeline length
    std::vector<FrameRow> frameRows;  // every scripted frame, with its label

    // Moves
    int moveWaitMs = 10;          // input locked this long before a move
    bool moveLocksInput = true;   // false: the move is immediate (game 3)
    std::string arrowSound;       // played by every arrow press ("" for none)
    std::vector<ArrowRow> arrows;
    std::vector<HotspotRow> hotspots;

    // First view of a run
    std::string loopSound = "bgSound";
    bool firstViewResetsScore = true;
    std::set<std::string> setupFirstOn{"main"};  // views that run coomonfunscalls before their arrows
    bool setupFirstOnEveryView = false;

    // Clean-up and reset
    bool cleanupRunsFinReset = false;      // allremovedfuns starts with FinResetFun
    bool resetClearsSoundSwitches = false; // resetvaribl also clears bg_mut, ef_mut, mutStart
    bool againOutOfTab = false;            // the final page takes again_btn out of tab focus

    // Items
    int countedItem = 0;                  // the counted item (counter IconCount1); 0: none
    bool layoutSetsAlpha = true;          // funloop makes laid-out icons opaque
    int slotCount = 0;                    // slot marks nn0.. on the bar; 0: one per item
    TakeParams take;
    DragParams drag;
    BarScrollParams barScroll;
    std::vector<PanelRoute> panelRoutes;
    std::vector<DropRow> drops;
    double panelOpenX = 512, panelOpenY = 230;
    double panelClosedX = 1500, panelClosedY = 230;

    // Escape frame: this clip plays from its frame 2 ("" for none)
    std::string escapeDoor = "drs";

    // Save record: the game's keys written after the common header, each the name of a field
    // in the game's field table (progress flags, counters, `total`, ...). Read back in full.
    std::vector<std::string> saveKeys;
    // Names of the progress flags: resetvaribl sets them all false.
    std::vector<std::string> progressFlags;

    // Frames whose number may stand in the record's lastFrame (views, close-ups, escape).
    std::set<int> resumableFrames() const;
    const FrameRow* row(int frame) const;
    const FrameRow* row(const std::string& label) const;
};

}  // namespace tpl
