// The words game 3's placeholder looks say. Rows are keyed by the clip that says them (a
// class or instance name; "class/child" for a child of one class, "class/what" for a line of
// its own) or, for words every clip of one kind says alike, by that kind ("dial lock"); frame
// 0 holds a clip's words on every frame (a board's title), a frame of its own the words from
// that frame on; a state twin's rows are its captions. "{}" stands for a name or a number.
// Close-up titles, hotspot captions and item names live in Game3Tables, the names of the
// containers and locks, their lines and the cards' clues in their rows.
#include "game3/Game3Looks.h"

namespace game3 {

const tpl::WordTable& wordTable() {
    static const tpl::WordTable table("game3", {
        // The containers: opening, the cover (the sock's says what it is), their twins.
        {"container/opening", 0, "opening..."},
        {"container/w1", 0, "Lid"},
        {"Symbol71_46/w1", 0, "Sock"},
        {"container twin", 0, "open"},
        {"container twin", 1, "closed"},
        // The net over the door and its twin; a screw; the door and its twin.
        {"Symbol8copy5_361", 1, "Net over the door, held by four screws"},
        {"Symbol8copy5_361", 2, "the net comes away..."},
        {"Symbol8copy5_361/gone", 0, "Net gone: the door"},
        {"Symbol8_99", 0, "net off"},
        {"Symbol8_99", 1, "net on"},
        {"Symbol9copy6_362", 1, "screw"},
        {"Symbol9copy6_362", 2, "..."},
        {"Symbol10copy5_364", 1, "Door (closed)"},
        {"Symbol10copy5_364", 2, "the door opens..."},
        {"Symbol10copy5_364/open", 0, "Door open: go right"},
        {"Symbol10_96", 0, "door open"},
        {"Symbol10_96", 1, "door shut"},
        // The tile swap, its places' tabs, and its twin.
        {"Symbol82_427", 0, "Tile swap: tap two joined tiles to swap them"},
        {"Symbol82_427", 2, "opening..."},
        {"Symbol82_427", 16, "Open"},
        {"Symbol82_427/place", 0, "place {}"},
        {"Symbol82_427/hint", 0, "Put each tile on the place of its number"},
        {"eeertgrdtgdf_300", 1, "unsolved"},
        {"eeertgrdtgdf_300", 16, "solved"},
        // The roman button board, its buttons and lamps, and its twin.
        {"Symbol19_404", 0, "Roman button board"},
        {"Symbol19_404", 1, "Tap the buttons in the papers' order"},
        {"Symbol19_404", 2, "Solved. Balls: 5 6 2 4 3"},
        {"Symbol19_404/m1", 0, "I"},
        {"Symbol19_404/m2", 0, "II"},
        {"Symbol19_404/m3", 0, "III"},
        {"Symbol19_404/m4", 0, "IV"},
        {"Symbol19_404/m5", 0, "V"},
        {"Symbol19_404/m6", 0, "VI"},
        {"G3Lamp", 1, "lamp"},
        {"G3Lamp", 2, "lit"},
        {"eresrfsfdsf_64", 1, "unsolved"},
        {"eresrfsfdsf_64", 2, "solved"},
        // The sliding blocks: the board, its walls, arrows and skip button; its twin.
        {"Symbol7_370", 0, "Sliding blocks"},
        {"Symbol7_370", 1, "Tap a block, then hold an arrow"},
        {"Symbol7_370", 2, "opening..."},
        {"Symbol7_370/open", 0, "Open"},
        {"Symbol7_370/box", 0, "walls"},
        {"Symbol7_370/r1", 0, "Up"},
        {"Symbol7_370/r2", 0, "Right"},
        {"Symbol7_370/r3", 0, "Down"},
        {"Symbol7_370/r4", 0, "Left"},
        {"Symbol7_370/skipBtn", 0, "Skip"},
        {"Symbol7copy5_280", 0, "solved"},
        {"Symbol7copy5_280", 1, "unsolved"},
        // The dial locks: their dials, opening, open, the cover; the dots lock's rose marks;
        // their twins.
        {"dial lock/dials", 0, "leave and come back"},
        {"dial lock/opening", 0, "Opening..."},
        {"dial lock/open", 0, "Open"},
        {"dial lock/w1", 0, "Cover"},
        {"G3RoseMark", 1, "rose?"},
        {"G3RoseMark", 2, "rose"},
        {"dial lock twin", 0, "open"},
        {"dial lock twin", 1, "locked"},
        // The net's close-up: the line of the screw lock on the wall.
        {"NHouseMc3/f4", 0, "Scratched on the wall:  2  4  3  5"},
        // The item panel: a clue card's cover; the pages that open once (safeguard case,
        // bag); the holders, and their slots empty and with the paper placed.
        {"card/w1", 0, "{}: tap to unfold"},
        {"opener page/opening", 0, "opening..."},
        {"opener page/open", 0, "open"},
        {"opener page/w1", 0, "{}: tap to open"},
        {"Symbol13_111", 0, "Safeguard case"},
        {"cgxcgxcgresxcvyhcvhcvhSymbol34_146", 0, "Bag"},
        {"holder", 1, "Drag the papers here"},
        {"holder", 2, "Complete"},
        {"Symbol79copy_116", 0, "Five-papers holder"},
        {"Symbol41_134", 0, "Round-papers holder"},
        {"G3PaperSlot1", 1, "slot 1"},
        {"G3PaperSlot1", 2, "I - VI"},
        {"G3PaperSlot2", 1, "slot 2"},
        {"G3PaperSlot2", 2, "IV - V"},
        {"G3PaperSlot3", 1, "slot 3"},
        {"G3PaperSlot3", 2, "II - III"},
        {"G3PaperSlot4", 1, "slot 4"},
        {"G3PaperSlot4", 2, "VI - III"},
        {"G3PaperSlot5", 1, "slot 5"},
        {"G3PaperSlot5", 2, "I - IV"},
        {"G3RoundSlot1", 1, "slot 1"},
        {"G3RoundSlot1", 2, "quarter 1"},
        {"G3RoundSlot2", 1, "slot 2"},
        {"G3RoundSlot2", 2, "quarter 2"},
        {"G3RoundSlot3", 1, "slot 3"},
        {"G3RoundSlot3", 2, "quarter 3"},
        {"G3RoundSlot4", 1, "slot 4"},
        {"G3RoundSlot4", 2, "quarter 4"},
        // The bomb page: its lines along its frames, its cover and colour buttons, its dials
        // ("{}": the dial's step) and safe light.
        {"Symbol59_164", 0, "Bomb"},
        {"Symbol59_164", 1, "Red dial: steps while the code is unsolved"},
        {"Symbol59_164", 2, "Press each colour button the right number of times"},
        {"Symbol59_164", 3, "opening..."},
        {"Symbol59_164", 5, "Code accepted: drop the cutter on the bomb"},
        {"Symbol59_164", 6, "cutting the wire..."},
        {"Symbol59_164/safe", 0, "Wire cut: the bomb is safe"},
        {"Symbol59_164/w1", 0, "Bomb cover: tap to lift"},
        {"Symbol59_164/d1", 0, "Red"},
        {"Symbol59_164/d2", 0, "Blue"},
        {"Symbol59_164/d3", 0, "Green"},
        {"Symbol59_164/d4", 0, "Yellow"},
        {"G3RedDial", 0, "Red dial {}/55"},
        {"G3GreenDial", 0, "Green dial {}/55"},
        {"G3BombLight", 2, "safe"},
    });
    return table;
}

}  // namespace game3
