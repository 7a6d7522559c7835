// Game 2's item panel pages (2 to 6): the shoe, the paper pieces, the arrow, the assembled
// paper with its bar icon, and the phone (yeruh_200).
#include <string>
#include <vector>

#include "game2/Game2Content.h"
#include "game2/Game2Looks.h"
#include "game2/Game2Tables.h"
#include "game2/Phone.h"
#include "template/document/BarIcon.h"
#include "template/families/ClickReveal.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"

namespace game2 {

namespace {

using tpl::atFrame;
using tpl::FrameScript;

const char* const kPieceLeft = "G2PieceLeft";    // place b1: frame 2 shows piece 8
const char* const kPieceRight = "G2PieceRight";  // place b2: frame 2 shows piece 9

}  // namespace

void registerPages(rt::Registry& registry) {
    // The pieces and their places (on the board of page 5 and on the bar icon md10).
    for (const char* cls : {kPieceLeft, kPieceRight}) {
        rt::Timeline tl;
        tl.frames = 2;
        tl.autoplay = false;
        tl.frameLooks[1] = {rt::box(-90, -60, 180, 120, 0x40FFFFFF, kOutline)};
        tl.frameLooks[2] = {tpl::labelledBox(180, 120, kClue, wordsOf(cls, 2), 16)};
        registry.addPlain(cls, tl);
    }
    // The shoe (page 2) and the coloured arrow (page 4): showing the page is reading its clue.
    auto cluePage = [&](const std::string& cls, const std::string& flag) {
        auto s = std::make_shared<tpl::FlagClipDesc>();
        s->frames[1].setFlags = {flag};
        rt::Timeline tl;
        tl.look = {tpl::labelledBox(460, 260, kClue, wordsOf(cls), 18)};
        tpl::addFlagClip(registry, cls, s, tl, false);
    };
    cluePage("G2ShoePage", "shoe_stars_seen");
    cluePage("G2ArrowPage", "colored_arrow_seen");

    // The paper of page 3: unfolding it (input off) shows the symbols, the clue of lock "f4".
    {
        auto desc = std::make_shared<tpl::ClickRevealDesc>(tpl::clickReveal("paper_click", 21, {}, true, 20));
        desc->clip.frames[2].setFlags = {"symbols_seen"};
        rt::Timeline tl;
        tl.frames = 21;
        tl.autoplay = false;
        tl.doneFrom = 21;
        tl.frameLooks[2] = {tpl::labelledBox(300, 200, kPage, wordsOf("rtyhtgju_192", 2), 16)};
        tl.frameLooks[21] = {tpl::labelledBox(460, 260, kClue, wordsOf("rtyhtgju_192", 21), 22)};
        tl.placements.push_back(part(true, "w1", 1, 1, 0, 0, 300, 200, kCover, wordsOf("rtyhtgju_192/w1"), true));
        tpl::addMember<tpl::ClickReveal>(registry, "rtyhtgju_192", desc, tl);
    }
    // The board of page 5 `cc`: the two places b1 and b2; both pieces on it, the whole paper.
    {
        auto s = std::make_shared<tpl::FlagClipDesc>();
        s->restores = {{{"all_paperpiece_hit"}, atFrame(2)}};
        s->afterRestore = {{"b1", {"paper_piece_hitted1"}, false, false, 2}, {"b2", {"paper_piece_hitted2"}, false, false, 2}};
        s->frames[2].stop = true;
        rt::Timeline tl = wordedBox(2, "_5uy75rt_195", 420, 240, kPage, 2);
        tl.placements.push_back(rt::place(kPieceLeft, "b1", 1, 2, -100, 5));
        tl.placements.push_back(rt::place(kPieceRight, "b2", 1, 2, 100, 5));
        tpl::addFlagClip(registry, "_5uy75rt_195", s, tl, false);
    }
    // The phone of page 6 `ph`.
    {
        rt::Timeline tl;
        tl.frames = yeruh_200::kLastFrame;
        tl.autoplay = false;
        tl.doneFrom = yeruh_200::kLastFrame;
        tl.look = {rt::box(-110, -160, 220, 320, kPhone)};
        for (const auto& [f, text] : wordTable().frames("yeruh_200"))
            tl.frameLooks[f] = {rt::box(-95, -140, 190, 230, kCard), rt::label(text, -95, -140, 190, 30, 15)};
        const int on[] = {1, 2, 5, 6, 7};
        for (int k = 1; k <= 5; ++k)
            tl.placements.push_back(part(true, "w" + std::to_string(k), on[k - 1], on[k - 1], 0, k == 5 ? 125 : -20, 170,
                                         k == 5 ? 40 : 150, kPhoneKey, wordsOf("yeruh_200/w" + std::to_string(k)), true));
        registry.add<yeruh_200>("yeruh_200", tl);
    }
    // The assembled paper's bar icon md10: a small board with the pieces placed so far.
    {
        rt::Timeline board;
        rt::Placement b1 = rt::place(kPieceLeft, "b1", 1, 1, -14, 14);
        rt::Placement b2 = rt::place(kPieceRight, "b2", 1, 1, 14, 14);
        b1.scaleX = b1.scaleY = b2.scaleX = b2.scaleY = 0.15;
        board.placements = {b1, b2};
        registry.addPlain("G2IconBoard", board);
        rt::Timeline icon;
        // The pieces' numbers would be too small to read on the icon.
        rt::Placement cc = rt::place("G2IconBoard", "cc", 1, 1, 0, 0);
        cc.wordless = true;
        icon.placements.push_back(cc);
        registry.add<tpl::BarIcon>("G2PaperIcon", icon);
    }
}

void addPanelPages(rt::Timeline& panel) {
    for (auto& p : panel.placements)
        if (p.name == "btn") {
            p.caption = wordsOf("dornwick_188/btn");
            p.control = true;
        }
    panel.placements.push_back(rt::place("G2ShoePage", "shoe_page", 2, 2, -10, 20));
    panel.placements.push_back(rt::place("rtyhtgju_192", "rtyhtgju_192", 3, 3, -10, 20));
    panel.placements.push_back(rt::place("G2ArrowPage", "arrow_page", 4, 4, -10, 20));
    panel.placements.push_back(rt::place("_5uy75rt_195", "cc", 5, 5, -30, 30));
    panel.placements.push_back(rt::place("yeruh_200", "ph", 6, 6, -10, 25));
}

}  // namespace game2
