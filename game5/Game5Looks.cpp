// The words game 5's clips say, and the looks they share (Game5Looks.h).
#include "game5/Game5Looks.h"

#include "game5/Game5Content.h"
#include "game5/Game5Tables.h"
#include "template/families/FamilyLooks.h"

namespace game5 {

// The words and the shapes come together here: a table looks text up by class (or
// "class/instance") and frame number, and small builders turn such text into looks and placements
// for the files that register the clips. The frame numbers in the rows must follow the timelines
// built elsewhere. For example, addTilePuzzle with onFrame 13 asks for Symbol115_309's words on
// frames 2, 3, 14 and 15, so moving an opening's end means moving its rows too. closeUpLook and
// roomLook work in stage units, while noteBox and registerStateLine draw around their own origin
// and rely on being placed.
const tpl::WordTable& words() {
    // Being a function-local static, the table is built once, on the first call, and lives until
    // the program ends. Callers may therefore keep the returned reference, and code that runs
    // during static initialisation in another file still finds the table built.
    static const tpl::WordTable table("game5", {
        // ---- room main
        {"Symbol126_127", 0, "Framed picture"},
        {"Symbol126_127", 1, "a framed picture"},
        {"Symbol126_127/clue", 0, "Twelve tiles in order: 1 2 3 / 4 5 6 / 7 8 9 / 10 11 12"},
        {"Symbol95_95", 0, "Lock 5"},
        {"Symbol95_95", 2, "Lock 5 ({} dials): tap a dial to turn it"},
        {"Symbol95_95", 3, "Lock 5: opening..."},
        {"Symbol95_95", 14, "Lock 5: open"},
        {"Symbol95_95", 15, "open, empty"},
        {"Symbol120_110", 0, "Doll shelf"},
        {"Symbol120_110", 2, "Doll shelf: select a doll, then tap the shelf"},
        {"Symbol120_110", 3, "Doll shelf: full, opening..."},
        {"Symbol120_110", 15, "Doll shelf: open"},
        {"Symbol120_110", 16, "full, empty"},
        {"Symbol120_110/mc1", 0, "Shelf: put the selected doll here"},
        {"G5DollRow", 2, "all five dolls"},
        {"Symbol136_113", 0, "doll"},
        {"Symbol131_129", 0, "Board with five holes"},
        {"Symbol131_129", 2, "Board with five holes: select an icon, then tap the board"},
        {"Symbol131_129", 3, "Board with five holes: full, opening..."},
        {"Symbol131_129", 12, "Board with five holes: open"},
        {"Symbol131_129", 13, "full, empty"},
        {"Symbol131_129/mc1", 0, "Board: put the selected icon here"},
        {"G5IconRow", 2, "all five icons"},
        {"Symbol173_133", 0, "icon"},
        {"Symbol177_137", 0, "icon"},
        {"wdrfawg_62", 0, "Picture board"},
        {"wdrfawg_62", 11, "picture complete"},
        {"wdrfawg_62/pt1", 0, "box"},
        {"Symbol57_92", 1, "Select a piece, then tap the half of the board it belongs to"},
        {"Symbol57_92", 2, "The picture is complete..."},
        {"Symbol57_92", 11, "Picture complete: a box was behind it"},
        {"Symbol57_92/mc1", 0, "Left half: pieces 1 3 5 8 9 12"},
        {"Symbol57_92/mc2", 0, "Right half: pieces 2 4 6 7 10 11"},
        {"Symbol12copy2_67", 0, "piece"},
        {"Symbol11copy3_69", 0, "piece"},
        {"Tween9copy2_75", 0, "piece"},
        {"Symbol8copy_77", 0, "piece"},
        {"Symbol2copy2_85", 0, "piece"},
        {"Symbol105_101", 0, "Dusty panel"},
        {"Symbol105_101", 1, "dusty"},
        {"Symbol105_101", 3, "Dusty panel: pasted"},
        {"Symbol105_101", 4, "Dusty panel: opening..."},
        {"Symbol105_101", 20, "Dusty panel: open, still dusty inside"},
        {"Symbol105_101", 21, "Dusty panel: brushing..."},
        {"Symbol105_101", 46, "Dusty panel: clean"},
        {"Symbol105_101", 47, "clean"},
        {"Symbol105_101/mc1", 0, "Use the paste here"},
        {"Symbol105_101/mc", 0, "Open the panel"},
        {"Symbol105_101/mc2", 0, "Use the brush here"},
        {"Symbol105_101/clue", 0, "Lock 4: 3 4 1 5 2"},
        {"Symbol75_51", 0, "Sums on the wall"},
        {"Symbol75_51", 1, "sums"},
        {"Symbol75_51/clue", 0, "Lock 6:  1+1   3+4   9-4   8/4   14/2"},
        // The clips lying in room main: the doll box and the reveal clue.
        {"Symbol111_54", 2, "opening..."},
        {"Symbol111_54", 27, "doll box, open"},
        {"Symbol111_54/mc", 0, "Doll box: open the lid"},
        {"darf_154", 2, "Sliding tiles: 1 2 3 4 _ over 1 2 3 4 5"},
        {"darf_154/cc", 0, "A flap: lift it"},
        // ---- room f1
        {"Symbol78copy_303", 0, "Small cover"},
        {"Symbol78copy_303", 1, "a small cover"},
        {"Symbol78copy_303/mc", 0, "Lift the cover"},
        {"Symbol78copy_303/clue", 0, "Lock 6 answers the sums in the first room"},
        {"Symbol56_286", 0, "Lock 1"},
        {"Symbol56_286", 2, "Lock 1 ({} dials): tap a dial to turn it"},
        {"Symbol56_286", 3, "Lock 1: open"},
        {"Symbol56_286", 4, "open, empty"},
        {"Symbol70_261", 0, "Stained cupboard"},
        {"Symbol70_261", 3, "Stained cupboard: soaping..."},
        {"Symbol70_261", 19, "Stained cupboard: soaped"},
        {"Symbol70_261", 20, "Stained cupboard: wiping..."},
        {"Symbol70_261", 38, "Stained cupboard: clean"},
        {"Symbol70_261/mc1", 0, "Use the soap here"},
        {"Symbol70_261/mc2", 0, "Wipe with the clean cloth"},
        {"Symbol70_261/clue", 0, "Lock 3: 3 2 4 1 5"},
        {"G5CupboardState", 1, "stained"},
        {"G5CupboardState", 2, "soaped"},
        {"G5CupboardState", 3, "clean"},
        {"Symbol115_309", 0, "Sliding tiles"},
        {"Symbol115_309", 2, "Sliding tiles: tap a tile beside the gap to slide it"},
        {"Symbol115_309", 3, "Sliding tiles: solved, opening..."},
        {"Symbol115_309", 14, "Sliding tiles: open"},
        {"Symbol115_309", 15, "solved, empty"},
        {"G5SlideState", 1, "tiles mixed"},
        {"G5SlideState", 2, "tiles in order"},
        {"Symbol134_330", 0, "Lock 2"},
        {"Symbol134_330", 2, "Lock 2 ({} dials): tap a dial to turn it"},
        {"Symbol134_330", 3, "Lock 2: opening..."},
        {"Symbol134_330", 11, "Lock 2: open"},
        {"Symbol134_330", 12, "open, empty"},
        {"Symbol66_297", 0, "Tied bundle"},
        {"Symbol66_297", 3, "Tied bundle: ..."},
        {"Symbol66_297", 21, "Tied bundle: string cut"},
        {"Symbol66_297", 22, "empty"},
        {"Symbol66_297/mc1", 0, "Cut the string with the knife"},
        {"Symbol66_297_state", 1, "tied with string"},
        {"Symbol66_297_state", 2, "string cut"},
        {"Symbol63_293", 0, "Shelf"},
        {"Symbol63_293", 1, "a knife on it"},
        {"Symbol63_293", 3, "empty"},
        // The still animation lying in room f1.
        {"darf_182", 0, "a curtain"},
        // ---- room f2
        {"Symbol96_402", 0, "Coin board"},
        {"Symbol96_402", 1, "coin board"},
        {"Symbol96_402", 2, "Coin board: 0 of 4 coins placed"},
        {"Symbol96_402", 3, "Coin board: a coin goes in..."},
        {"Symbol96_402", 10, "Coin board: 1 of 4 coins placed"},
        {"Symbol96_402", 11, "Coin board: a coin goes in..."},
        {"Symbol96_402", 18, "Coin board: 2 of 4 coins placed"},
        {"Symbol96_402", 19, "Coin board: a coin goes in..."},
        {"Symbol96_402", 26, "Coin board: 3 of 4 coins placed"},
        {"Symbol96_402", 27, "Coin board: a coin goes in..."},
        {"Symbol96_402", 40, "Coin board: all four coins placed"},
        {"Symbol96_402/mc1", 0, "Place 1: put a coin here"},
        {"Symbol96_402/mc2", 0, "Place 2: put a coin here"},
        {"Symbol96_402/mc3", 0, "Place 3: put a coin here"},
        {"Symbol96_402/mc4", 0, "Place 4: put a coin here"},
        {"Symbol96_402/clue", 0, "Lock 2: 2 4 1 3"},
        {"Symbol71_366", 0, "Lock 3"},
        {"Symbol71_366", 2, "Lock 3 ({} dials): tap a dial to turn it"},
        {"Symbol71_366", 3, "Lock 3: opening..."},
        {"Symbol71_366", 12, "Lock 3: open"},
        {"Symbol71_366", 13, "open, empty"},
        {"Symbol108_414", 0, "Lock 4"},
        {"Symbol108_414", 2, "Lock 4 ({} dials): tap a dial to turn it"},
        {"Symbol108_414", 3, "Lock 4: opening..."},
        {"Symbol108_414", 23, "Lock 4: open"},
        {"Symbol108_414", 24, "open, empty"},
        {"Symbol47_356", 0, "Box of pieces"},
        {"Symbol47_356", 3, "empty"},
        {"Symbol82_396", 0, "Lock 6"},
        {"Symbol82_396", 2, "Lock 6 ({} dials): tap a dial to turn it"},
        {"Symbol82_396", 3, "Lock 6: opening..."},
        {"Symbol82_396", 14, "Lock 6: open"},
        {"Symbol82_396", 15, "open, empty"},
        {"Symbol128_379", 0, "Swap tiles"},
        {"Symbol128_379", 1, "tiles mixed"},
        {"Symbol128_379", 2, "Swap tiles: tap a tile, then the one above or below it (sideways in the bottom row)"},
        {"Symbol128_379", 3, "Swap tiles: solved, opening..."},
        {"Symbol128_379", 13, "Swap tiles: open"},
        {"Symbol128_379", 14, "tiles in order"},
        // The exit door of room f2.
        {"Symbol2copy2_428", 1, "Exit door"},
        {"Symbol2copy2_428", 2, "the door opens..."},
        {"Symbol2copy2_428", 57, "open"},
        {"Symbol2copy2_428/mc1", 0, "Lock: use the screw here"},
        // ---- room f3
        {"Symbol50_453", 0, "Cover"},
        {"Symbol50_453", 1, "a cover"},
        {"Symbol50_453", 3, "Cover: lifting..."},
        {"Symbol50_453", 10, "Cover: lifted"},
        {"Symbol50_453", 11, "cover lifted"},
        {"Symbol50_453/mc", 0, "Lift the cover"},
        {"Symbol50_453/clue", 0, "Lock 1: 8 7 10 3 5"},
        {"Symbol97_462", 0, "Tool tray"},
        {"Symbol97_462", 3, "empty"},
        {"Symbol68_456", 0, "Basin of water"},
        {"Symbol68_456", 3, "Basin of water: ..."},
        {"Symbol68_456", 21, "Basin of water: cloth soaking"},
        {"Symbol68_456", 22, "empty"},
        {"Symbol68_456/mc1", 0, "Put the cloth in the water"},
        {"Symbol68_456_state", 1, "water"},
        {"Symbol68_456_state", 2, "cloth soaking"},
        // The dial locks' state line.
        {"G5LockState", 1, "locked"},
        {"G5LockState", 2, "open"},
        // ---- the item panel's pages
        {"Symbol117_162", 1, "Kite: something is stuck in its pocket"},
        {"Symbol117_162", 2, "Kite: the pocket opens..."},
        {"Symbol117_162", 16, "Kite: the pocket is open"},
        {"Symbol117_162/mc1", 0, "Pocket: use the chocolate here"},
        {"Symbol88_166", 1, "Box: its lid is shut"},
        {"Symbol88_166", 2, "Box: the lid opens..."},
        {"Symbol88_166", 36, "Box: open"},
        {"Symbol88_166/mc", 0, "Lid: open it"},
        // ---- placed on the document: the back button, the clue of lock 5 in room f3
        {"next_bg", 0, "Back"},
        {"buttons", 0, "Lock 5: 6 5 2 4"},
    });
    return table;
}

// Meant for rows such as "Lock 5 ({} dials): tap a dial to turn it": with n = 4 it gives "Lock 5
// (4 dials): tap a dial to turn it". The table's row stays as it was, because the change is made
// on a copy.
std::string withNumber(const std::string& text, int n) {
    std::string out = text;
    // The npos test lets a text without "{}" come back unchanged; without it, replace would throw
    // std::out_of_range. The 2 is the length of "{}". There is one search and no loop, so a second
    // "{}" would stay in the text.
    if (const auto at = out.find("{}"); at != std::string::npos) out.replace(at, 2, std::to_string(n));
    return out;
}

// The shape comes in by value, so the caller's own copy keeps its hit setting and the call can
// wrap a freshly built box or label in place, as noteBox and registerStateLine do.
rt::Shape decoration(rt::Shape s) {
    s.hit = false;
    return s;
}

rt::Look closeUpLook(const std::string& title) {
    // The title starts 10 units in from the left edge, and taking 20 off the width leaves the same
    // margin on the right. It fills the strip from 8 to 36 units below the top, so parts of a
    // close-up placed higher than that would meet the title. The backing does not go through
    // decoration, so it keeps the hit setting rt::box gives it.
    return {rt::box(kRoomArea.x, kRoomArea.y, kRoomArea.w, kRoomArea.h, kCloseUpFill, kInk, 2),
            rt::label(title, kRoomArea.x + 10, kRoomArea.y + 8, kRoomArea.w - 20, 28, 16)};
}

// The point is the middle of the box, not its corner. At (200, 150) the box runs from (125, 100)
// to (275, 200) and the words take the strip from y = 173 to 195, which leaves 5 units below them.
rt::Look roomLook(double x, double y, const std::string& text, rt::Colour fill) {
    rt::Look l = {rt::box(x - 75, y - 50, 150, 100, fill)};
    // An empty text adds no label at all, which leaves the foot of the box free, for instance for
    // a separate state line whose words change with the clip's state.
    if (!text.empty()) l.push_back(rt::label(text, x - 75, y + 23, 150, 22, 12));
    return l;
}

// Callers that make the item a reward refer to it by `name`, so the two must match: the kite's
// page places "pt1" on frame 16 and lists "pt1" among that frame's rewards. The width of 110 also
// matters to callers that set items side by side; the box page's coins stand 160 apart, which
// leaves gaps of 50.
rt::Placement itemBox(const std::string& name, int from, int to, double x, double y, int item) {
    // Items are numbered from 1 but the names are indexed from 0, so item 6 reads entry 5. `item`
    // must lie between 1 and kItemCount: the 0 that a page row uses for "none" would become -1
    // and, after the cast, a huge index.
    return tpl::placeControl(name, from, to, x, y, 110, 64, kItemFill, itemNames()[static_cast<std::size_t>(item - 1)]);
}

rt::Placement noteBox(const std::string& name, int from, int to, double x, double y, double w, double h,
                      const std::string& text, double size, rt::Colour fill) {
    // The class name is empty because the note needs no registered clip of its own; what it shows
    // is set directly on the placement in the next step.
    rt::Placement p = rt::place("", name, from, to, x, y);
    // Box and words are given relative to the placement, from -w/2 to w/2 and from -h/2 to h/2, so
    // (x, y) is the note's centre. A note of 200 by 60 reaches 100 units to either side and 30 up
    // and down. The tpl:: is needed: inside this namespace a plain `words` means the table
    // function above, which takes no arguments.
    p.look = {decoration(rt::box(-w / 2, -h / 2, w, h, fill, kNoteInk)), tpl::words(text, -w / 2, -h / 2, w, h, size)};
    return p;
}

// Each frame from 1 to `frames` stands for one state and needs its own row for `cls` in the table.
// G5SlideState, for instance, has two frames with "tiles mixed" on 1 and "tiles in order" on 2,
// and passes the label "a2" for frame 2.
void registerStateLine(rt::Registry& registry, const std::string& cls, int frames,
                       std::vector<std::pair<std::string, int>> labels) {
    rt::Timeline tl;
    tl.frames = frames;
    // With autoplay off the clip holds its frame until something moves it, so the line keeps
    // naming one state instead of running through them all.
    tl.autoplay = false;
    tl.labels = std::move(labels);
    // Frames count from 1, so the loop does too. The words are looked up here, once, at
    // registration, and stored in the timeline. Each label is centred on the clip's origin, from
    // -70 to 70 across and -11 to 11 down, so it fits within a room look's 150 width with 5 units
    // to spare on either side when centred on it.
    for (int k = 1; k <= frames; ++k) tl.frameLooks[k] = {decoration(rt::label(words()(cls, k), -70, -11, 140, 22, 12))};
    // Registering comes last because the timeline handed over must already hold its labels and the
    // looks of all its frames.
    registry.addPlain(cls, tl);
}

}  // namespace game5
