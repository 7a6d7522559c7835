// The words game 1's placeholder looks say. Rows are keyed by the clip that says them (a
// class or instance name; "class/child" for a child of one class) or, for words every clip
// of one kind says alike, by that kind ("dial lock"); frame 0 holds a clip's words on every
// frame, a frame of its own the words from that frame on. "{}" stands for a name (an
// item's, or what a cover is).
// Close-up titles, hotspot captions and item names live in Game1Tables.
#include "game1/Game1Looks.h"

namespace game1 {

const tpl::WordTable& wordTable() {
    static const tpl::WordTable table("game1", {
        // The tap: the water and towel along its frames, its knob, handle and water; its twin.
        {"Timeline_277", 1, "water off"},
        {"Timeline_277", 2, "water starts"},
        {"Timeline_277", 6, "water running"},
        {"Timeline_277", 7, "towel soaking"},
        {"Timeline_277", 35, "towel soaked"},
        {"Timeline_277/w1", 0, "Turn on"},
        {"Timeline_277/w2", 0, "Turn off"},
        {"Timeline_277/ww", 0, "water"},
        {"dfdgdffh_180", 1, "off"},
        {"dfdgdffh_180", 6, "running"},
        {"dfdgdffh_180", 35, "towel soaked"},
        // The opener box, what opens it, and its twin.
        {"plimSymbol48_280", 1, "shut"},
        {"plimSymbol48_280", 2, "opening"},
        {"plimSymbol48_280", 35, "open"},
        {"plimSymbol48_280/hint", 0, "{} opens it"},
        {"plimvcxcvvjv_235", 1, "shut"},
        {"plimvcxcvvjv_235", 35, "open"},
        // The scale (its twin says the same).
        {"_8kjil_286", 1, "empty"},
        {"_8kjil_286", 5, "1 weight"},
        {"_8kjil_286", 9, "2 weights"},
        {"_8kjil_286", 13, "3 weights"},
        {"_8kjil_286", 18, "4 weights"},
        {"_8kjil_286/hint", 0, "Weights go here"},
        // The bell holder (its twin says the same) and its clue once finished.
        {"_8ikl_290", 1, "no bell"},
        {"_8ikl_290", 2, "1 bell"},
        {"_8ikl_290", 3, "2 bells"},
        {"_8ikl_290", 4, "3 bells"},
        {"_8ikl_290", 5, "4 bells"},
        {"_8ikl_290/hint", 0, "Bells go here"},
        {"_8ikl_290/clue", 0, "angle: 2 4 1 3"},
        // The passive drop targets: the clue each shows once played; their drop zones before
        // and after their item is put there.
        {"dfgfdhhgh_81", 2, "8 6 10 4 11"},
        {"plimfxdxgfh_245", 2, "4 6 3 7 5"},
        {"fjgjghjgh_225", 2, "3 1 4 2"},
        {"fghgfhfg_110", 2, "7 6 8 5"},
        {"passive target/zone", 1, "{} goes here"},
        {"passive target/zone", 2, "{} put here"},
        // The flowers count, its targets and its twin; the flowers clue picture.
        {"plimythnkjm_294", 2, "solving"},
        {"plimythnkjm_294", 4, "designs: 3 2 4 1"},
        {"plimythnkjm_294/d1", 0, "Flower A"},
        {"plimythnkjm_294/d2", 0, "Flower B"},
        {"asfsfdf_261", 1, "unsolved"},
        {"asfsfdf_261", 4, "solved"},
        {"flowers_clue/a", 0, "Flower A: 5 flowers"},
        {"flowers_clue/b", 0, "Flower B: 6 flowers"},
        // The escape door.
        {"plimgbfm_44", 1, "shut"},
        {"plimgbfm_44", 2, "opening"},
        {"plimgbfm_44", 19, "open"},
        // The dial locks and their twins.
        {"dial lock", 1, "locked"},
        {"dial lock", 2, "opening"},
        {"dial lock", 4, "open"},
        {"dial lock twin", 1, "locked"},
        {"dial lock twin", 4, "open"},
        // The click-to-reveal close-ups: what each cover is, the cloth's clue under it; their
        // words ("{}": what the cover is) and their twins'.
        {"plimukmyji_283", 0, "Basin"},
        {"plimiukj_284", 0, "Sofa"},
        {"plimu7tkyjki_285", 0, "Step"},
        {"plimroommm_287", 0, "Cloth"},
        {"plimroommm_287", 2, "10 2 5 8 6 14 10 4"},
        {"plimumjk_289", 0, "Leaves"},
        {"plimyutikl_297", 0, "Board"},
        {"reveal", 2, "{}: open"},
        {"reveal/w1", 0, "{}: tap to open"},
        {"reveal twin", 0, "open"},
        {"reveal twin", 1, "closed"},
        // The circular puzzle and its twin.
        {"plim87ikj_298", 4, "solved"},
        {"dfgdgfdggffg_113", 1, "unsolved"},
        {"dfgdgfdggffg_113", 4, "solved"},
        // The oval board, its shape slots (which piece each takes) and the puzzle it turns into.
        {"rfeghtbn_302", 1, "four pieces go here"},
        {"rfeghtbn_302", 3, "solved"},
        {"rfeghtbn_302/r1", 0, "Red"},
        {"rfeghtbn_302/r2", 0, "Blue"},
        {"rfeghtbn_302/r3", 0, "Rose"},
        {"rfeghtbn_302/r4", 0, "Peacock green"},
        {"G1ShapeSlot", 2, "placed"},
        // The item panel's clue pages: the cover, and the clue under it.
        {"clue page/w1", 0, "Tap to look closer"},
        {"feghrtjkm_128", 2, "6:5  15:1  18:3  29:2  37:4"},
        {"fhmnj_130", 2, "5 13 3 8 6 1 2 12 9 7 11 10 4"},
    });
    return table;
}

}  // namespace game1
