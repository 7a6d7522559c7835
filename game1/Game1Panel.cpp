// Game 1's item panel pages: the boat (page 2) and the paper (page 3), each the item's name
// and a cover over the clue of its puzzle; opening one while its puzzle is on screen starts
// the puzzle afresh.
#include <memory>
#include <string>

#include "game1/Game1Content.h"
#include "game1/Game1Looks.h"
#include "game1/Game1Tables.h"
#include "game1/NHouseMc1.h"
#include "template/families/ClickReveal.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"
#include "template/families/SwapPuzzle.h"

namespace game1 {

void registerPanelPages(rt::Registry& registry) {
    using tpl::FrameScript;
    auto page = [&](const std::string& cls, int item, const std::string& coverFlag, const std::string& clueFlag) {
        FrameScript s;
        s.setFlags = {clueFlag};
        auto desc = std::make_shared<tpl::ClickRevealDesc>(tpl::clickReveal(coverFlag, 2, s));
        const std::string name = config().itemName(item);
        rt::Timeline tl;
        tl.frames = 2;
        tl.autoplay = false;
        tl.look = {words(name, -250, -140, 0, 40, 26)};
        tl.frameLooks[2] = tpl::labelledBox(440, 200, kClue, wordsOf(cls, 2), 18);
        tl.frameLooks[2].front().y += 40;
        tl.frameLooks[2].back().y += 40;
        tl.placements.push_back(tpl::placeControl("w1", 1, 1, 0, 40, 440, 200, kCover, wordsOf("clue page/w1")));
        tpl::addMember<tpl::ClickReveal>(registry, cls, desc, tl);
    };
    page("feghrtjkm_128", kBoat, "boat_click", "round_puzzle_seen");
    page("fhmnj_130", kPaper, "paper_click", "oval_puzzle_seen");
}

void addPanelPages(rt::Timeline& panel) {
    panel.placements.push_back(rt::place("feghrtjkm_128", "feghrtjkm_128", 2, 2, 0, 0));
    panel.placements.push_back(rt::place("fhmnj_130", "fhmnj_130", 3, 3, 0, 0));
}

void panelPageOpening(NHouseMc1& game, int page) {
    // Opening a clue page while its puzzle is on screen starts the puzzle afresh.
    const std::string label = game.currentLabel();
    if (page == 2 && label == "f27") {
        if (auto* rrx = dynamic_cast<tpl::SwapPuzzle*>(game.child("rrx")); rrx && rrx->currentFrame() == 1) rrx->MoveFun1();
    } else if (page == 3 && label == "f31") {
        if (auto* pzx = dynamic_cast<tpl::SwapPuzzle*>(game.child("pzx")); pzx && pzx->currentFrame() == 2) pzx->MoveFun1();
    }
}

}  // namespace game1
