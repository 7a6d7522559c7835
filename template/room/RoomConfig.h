// The data a room game hands to the room-game template, on top of its DocumentConfig (which
// holds its arrows and its counted item): the hotspots of its views, the drop table, the item
// panel's routes and hand-outs, the take flight, the drag, the bar and the escape. The behaviour that reads these tables is
// written once, in RoomGame.
//
// A game builds one RoomConfig (a function-local static is usual) and passes it to the
// RoomGame constructor; the config must outlive every game instance. Settings marked
// "required" are refused at registration when unset (requireValid).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "template/document/BarScroller.h"
#include "template/document/ClipState.h"
#include "template/document/DocumentConfig.h"
#include "template/document/FamilyHost.h"

namespace tpl {

// A hotspot of a room view. Armed on entry (a button whose click runs its handler) unless
// every flag of `inertWhenAll` is set; inert, it is no button and has no handler.
struct HotspotRow {
    std::string name;                      // "m1"
    std::string view;                      // label of the room view holding it
    std::string opens;                     // close-up label it moves to
    std::vector<std::string> inertWhenAll; // empty: never inert
    bool neverArmed = false;               // a hotspot without a handler
    // Looks: what the player sees there ("Sofa"), and where it stands on its view (x, y, w, h
    // in game coordinates); the hotspots of a view without an area stand in a grid.
    std::string caption;
    std::optional<rt::Rect> area;
};

enum class TargetChange {
    None,
    PlayFrom,  // the clip plays from the state's frame or label
    ShowFrame, // the clip goes to that frame or label and stops
};

// How a matching drop row ends.
enum class DropEnd {
    UseUp,       // coomonremo: "Button", the item leaves the bar
    CountedOne,  // the counted item: one less, the transparent proxy flies back
    // A tool used more than once: pointer shown, the proxy see-through, the press lock held;
    // `reuseDelayMs` later the tool leaves the bar when every flag of `leavesWhenAll` is set,
    // else it flies back to the press point and stays held.
    Reusable,
    Custom,      // the row's `custom` action does the whole ending
};

// One row of the drop table. Rows are tried in order and the first whose tests all hold
// takes effect. Test order: item; where (the game's current label, or the panel page shown);
// the item panel closed for a label row; the flags; then the target is looked up (a missing
// target is no match), its state tested and the bounding boxes of proxy and target compared.
// Paths are from the game, names joined by '/' ("tap", "tbx/tb", "panel/cc").
struct DropRow {
    int item = 0;
    std::string where;           // label of the view or close-up; "" for a panel page row
    int panelPage = 0;           // > 0: the panel must show this page (the panel may be open)
    std::string hits;            // path of the target whose box the proxy must overlap
    std::string stateOf;         // path of the clip whose state is tested; "" = `hits`
    ClipState state;             // state it must show
    std::vector<FlagTest> flags; // progress-flag conditions
    std::string sets;            // flag set when the row takes effect
    std::string changeOf;        // path of the clip changed; "" = `stateOf`, else `hits`
    TargetChange change = TargetChange::None;
    ClipState to;                // state the changed clip plays from or shows
    DropEnd end = DropEnd::UseUp;
    GameAction custom;           // DropEnd::Custom: the ending after flag and change
    GameAction after;            // runs after the ending (a finished set...)
    int reuseDelayMs = 0;                    // DropEnd::Reusable: wait before the tool's return
    std::vector<std::string> leavesWhenAll;  // DropEnd::Reusable: flags that end the tool's use
};

// A bar press that opens an item panel page instead of starting a drag.
struct PanelRoute {
    std::vector<int> items;
    int page = 0;
    std::set<int> whenPanelShows{1};     // panel frames that allow it (1: closed)
    std::vector<std::string> noneOf;     // flags that must all be false
};

// An item the game hands out by itself, once per run: when the panel closes from `page`, and
// at the first view of a run (which makes up for a save made while the page was open). When
// any flag of `anyOf` is set, no flag of `noneOf` is, and the latch is clear, the latch is
// set and the item taken (unless already held); then, while the latch is set, `after` runs
// (a holder's icon redrawn). The latch may be a flag of the globals class.
struct HandOutRow {
    int page = 0;
    std::vector<std::string> anyOf;
    std::vector<std::string> noneOf;
    std::string latch;
    int item = 0;
    GameAction after;
};

// How a take flies to the bar.
enum class Flight {
    Full,     // to the middle, grow, shrink, to the bar (1.1 s)
    Short,    // one leg straight to the bar (0.3 s)
    Instant,  // no flight, no lock: the bar is laid out at once
};

struct TakeParams {
    std::string sound = "Button";
    std::optional<double> presetIconY;      // the taken icon's y until the layout; none: untouched
    std::optional<double> zoomScale;        // required: the proxy's scale at the middle of the screen
    std::map<int, Flight> flights;          // items that do not take the full flight
};

struct DragParams {
    int flyBackMs = 100;               // missed drop: proxy back to the press point
    bool releaseOnStage = true;        // release and per-frame handlers on the stage, else on the game
    bool watchUnlocksInput = true;     // leaving the drag box switches input on
    // The guard's end and the fly-back's end unhook the release handler (of a drag already
    // over; a drag started meanwhile keeps its own).
    bool guardEndUnhooksRelease = false;
};

// The down arrow of each close-up a hotspot opens, leading back to the hotspot's view (the
// first hotspot that opens it): a hotspot row carries its close-up's way back. Close-ups that
// no hotspot opens need rows of their own.
std::vector<ArrowRow> backArrows(const std::vector<HotspotRow>& hotspots);

struct RoomConfig : DocumentConfig {
    // Moves (the arrows are the document's)
    std::vector<HotspotRow> hotspots;
    // The miniatures of the room views, each with the hotspot whose close-up it copies (by
    // instance name): a tap on a miniature does what a tap on its hotspot does, and while the
    // hotspot takes no tap, neither does its miniature. A miniature that offers pick-ups of
    // its own leaves the taps to them.
    std::vector<std::pair<std::string, std::string>> miniatures;

    // The first view's set-up runs before the view's arrows on these views (and after them
    // again, which then does nothing), or before them on every view.
    std::set<std::string> setupFirstOn{"main"};
    bool setupFirstOnEveryView = false;

    // Items. The room template counts one item, on the counter IconCount1: `counted` holds
    // one row naming it, or none.
    int countedItemNumber() const;        // the counted item, 0 for none
    // Bar icons of a class of the game's own (an icon that holds a picture of its own, such
    // as a board showing the pieces placed on it), by item; the others are the template's.
    std::map<int, std::string> iconClasses;
    TakeParams take;
    DragParams drag;
    BarPagerParams bar;                   // the bar's pages and slots (required parts inside)
    std::vector<PanelRoute> panelRoutes;
    std::vector<HandOutRow> handOuts;
    std::vector<DropRow> drops;

    // Escape frame: this clip plays from its frame kDoorOpensFrom (frame 1 stands shut).
    // Required when the timeline has an escape frame ("" names none).
    std::optional<std::string> escapeDoor;
    static constexpr int kDoorOpensFrom = 2;

    std::vector<std::string> problems() const override;
    void nameProblems(NameCheck& check) const override;
    // itemLastUses, then the drop table's: a row that uses its item up (UseUp) records that
    // use by the flag it sets; a reusable tool is used up when every flag of its
    // leavesWhenAll is set; the counted item when every flag its CountedOne rows set is.
    std::vector<LastUse> lastUses() const override;
};

}  // namespace tpl
