// The words game 2's placeholder looks say. Rows are keyed by the clip that says them (a
// class or instance name; "class/child" for a child of one class) or, for words every clip
// of one kind says alike, by that kind ("dial lock"). A box clip's frame-0 row is its title,
// its rows by frame the line it shows from that frame on; a state twin's rows are its
// captions. "{}" stands for what the clip is. Close-up titles, hotspot captions and item
// names live in Game2Tables.
#include "game2/Game2Looks.h"

namespace game2 {

const tpl::WordTable& wordTable() {
    static const tpl::WordTable table("game2", {
        // The props opened by a tap (what each is) and their twins; the cap and the wall (its
        // twin's captions).
        {"_547u5_292", 0, "Stool"},
        {"_4tyerfv_447", 0, "Bin"},
        {"wt_460", 0, "Lamp"},
        {"dfghjn_461", 0, "Books"},
        {"prop/opening", 0, "opening..."},
        {"prop/open", 0, "open"},
        {"prop/w1", 0, "{} (tap to open)"},
        {"prop twin", 0, "open"},
        {"prop twin", 1, "closed"},
        {"hgfjncopy_423", 0, "Cap"},
        {"hgfjncopy_423", 9, "empty"},
        {"_46t4_464", 0, "Wall"},
        {"_46t4_464", 2, "a keyhole: use a key"},
        {"_46t4_464", 3, "opening..."},
        {"stfstgdgdfg_115", 1, "closed"},
        {"stfstgdgdfg_115", 2, "keyhole"},
        {"stfstgdgdfg_115", 31, "open"},
        // A star place and a ball socket, filled.
        {"G2StarPlace", 2, "star"},
        {"G2BallSocket", 2, "ball"},
        // The drop targets and their twins.
        {"yetdujhe_59", 0, "Holder with an arrow slot"},
        {"yetdujhe_59", 2, "turning..."},
        {"fghgfhh_286", 0, "Box held by a screw: use a tool"},
        {"fghgfhh_286/clue", 0, "green  blue  purple"},
        {"_64T_450", 0, "Sack"},
        {"_64T_450", 2, "cutting..."},
        {"_64T_450", 122, "cut open"},
        {"_64T_450/ss", 0, "Seam: cut it"},
        {"_8u6ti8_276", 1, "whole"},
        {"_8u6ti8_276", 122, "cut open"},
        {"et_462", 0, "Cushion: cut it"},
        {"et_462", 2, "cutting..."},
        {"et_462", 12, "cut open"},
        {"waewrererr_421", 1, "whole"},
        {"waewrererr_421", 12, "cut open"},
        {"_4y45r_463", 0, "Star board: a star on each place"},
        {"_4y45r_463", 2, "opening..."},
        {"_4y45r_463", 14, "open"},
        {"rfsffg_431", 1, "empty"},
        {"rfsffg_431", 14, "open"},
        // The ball board, its hint and tray, and its twin.
        {"rtfe3tgf_474", 0, "Ball board"},
        {"rtfe3tgf_474", 3, "opening..."},
        {"rtfe3tgf_474", 21, "open"},
        {"rtfe3tgf_474/hint", 0, "Swap with the middle tile: 1 to 7"},
        {"rtfe3tgf_474/pp", 0, "Drop the balls here"},
        {"gfghfghgf_249", 1, "empty"},
        {"gfghfghgf_249", 2, "tiles"},
        {"gfghfghgf_249", 21, "open"},
        // The doors: door 1 and its keyhole, door 1 from "main", door 2, the exit door.
        {"_46tg46t4_445", 0, "Door"},
        {"_46tg46t4_445", 2, "opening..."},
        {"_46tg46t4_445", 24, "open: go up"},
        {"_46tg46t4_445/dd", 0, "Keyhole"},
        {"tytru_49", 0, "Door to room 2"},
        {"tytru_49", 1, "locked"},
        {"tytru_49", 32, "open"},
        {"tyht_243", 0, "Door to room 3"},
        {"tyht_243", 1, "locked"},
        {"tyht_243", 2, "opening..."},
        {"tyht_243", 25, "open"},
        {"grdh_407", 0, "Exit door: use the exit key"},
        {"grdh_407", 1, "locked"},
        {"grdh_407", 2, "opening..."},
        {"grdh_407", 50, "open"},
        // The dot path, and its twin's board and captions.
        {"Symbol1copy14_453", 0, "Dot board: draw a path with one drag"},
        {"Symbol1copy14_453", 2, "opening..."},
        {"Symbol1copy14_453", 15, "open"},
        {"_7657_383/board", 0, "Dot board"},
        {"_7657_383/board", 2, "open"},
        {"_7657_383", 1, "no path"},
        {"_7657_383", 2, "open"},
        // The dial locks (what each is), the chair's seat cover, and their twins.
        {"dxws_442", 0, "Box with 3 number dials"},
        {"dfev_443", 0, "Box with 3 symbol dials"},
        {"e5uy7he5td_444", 0, "Box with 4 clock dials"},
        {"_4y5r4u75_108", 0, "Box with a clock dial"},
        {"wqte_448", 0, "Drawer with 3 number dials"},
        {"_777_449", 0, "Safe with 5 number dials"},
        {"_7858_451", 0, "Chair seat with 4 number dials"},
        {"qwf_466", 0, "Case with 3 number dials"},
        {"_54647y_467", 0, "Box with 7 letter dials"},
        {"_64576y_471", 0, "Box with 3 colour dials"},
        {"dial lock/opening", 0, "opening..."},
        {"dial lock/open", 0, "open"},
        {"_7858_451/w1", 0, "Seat cover (tap to lift)"},
        {"dial lock twin", 0, "open"},
        {"dial lock twin", 1, "locked"},
        // The clue pictures of the close-ups.
        {"clue7", 0, "The clock's hand points at 3"},
        {"clue10", 0, "Circled on the calendar: 5, 8, 6"},
        {"clue12", 0, "7 4 6 9 5"},
        {"clue15", 0, "Under the chair: 1 3 2 0"},
        {"clue23", 0, "The clock shows 9, 5 and 7"},
        // The item panel: its close button; the pieces placed; the shoe's and the arrow's clues.
        {"dornwick_188/btn", 0, "Close"},
        {"G2PieceLeft", 2, "1 - 2 - 3 - 8"},
        {"G2PieceRight", 2, "13 - 18 - 19 - 20"},
        {"G2ShoePage", 0, "A shoe with stars: 3, then 4, then 2"},
        {"G2ArrowPage", 0, "Coloured arrows point at 12, 10, 4 and 7"},
        // The folded paper: its cover, unfolding, its clue.
        {"rtyhtgju_192", 2, "unfolding..."},
        {"rtyhtgju_192", 21, "heart   key   moon"},
        {"rtyhtgju_192/w1", 0, "Folded paper (tap to unfold)"},
        // The board for the paper pieces.
        {"_5uy75rt_195", 0, "Board for the paper pieces"},
        {"_5uy75rt_195", 2, "the whole paper: a path"},
        // The phone: its state along its frames, and what each of its areas w1..w5 asks.
        {"yeruh_200", 1, "a phone"},
        {"yeruh_200", 2, "turned over"},
        {"yeruh_200", 3, "back open: no battery"},
        {"yeruh_200", 4, "one battery in"},
        {"yeruh_200", 5, "two batteries in"},
        {"yeruh_200", 6, "back closed"},
        {"yeruh_200", 7, "ready"},
        {"yeruh_200", 8, "starting..."},
        {"yeruh_200", 16, "W E L C O M E"},
        {"yeruh_200/w1", 0, "Phone (tap it)"},
        {"yeruh_200/w2", 0, "Back cover (tap to open)"},
        {"yeruh_200/w3", 0, "Back cover (tap to close)"},
        {"yeruh_200/w4", 0, "Phone (tap it)"},
        {"yeruh_200/w5", 0, "Buttons (tap them)"},
    });
    return table;
}

}  // namespace game2
