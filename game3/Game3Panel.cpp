// Game 3's item panel pages 2 to 15: the safeguard case that gives the bomb, nine clue cards
// that record their clue as read when unfolded, the five-papers and round-papers holders
// that the drop table fills, the bag that gives paper 3, and the bomb page; and the bar
// icons of the two holders, whose marks show the papers placed.
#include <memory>
#include <string>
#include <vector>

#include "game3/BombPage.h"
#include "game3/Game3Content.h"
#include "game3/Game3Looks.h"
#include "game3/Game3Tables.h"
#include "game3/RomanButtons.h"
#include "template/document/BarIcon.h"
#include "template/families/ClickReveal.h"
#include "template/families/DropTarget.h"
#include "template/families/FamilyRegistry.h"

namespace game3 {

namespace {

using tpl::atFrame;
using tpl::FlagClipDesc;
using tpl::FrameScript;

struct CardRow {
    int page;
    std::string cls;
    int item;
    std::string coverFlag, clueFlag;
};

const std::vector<CardRow>& cards() {
    static const std::vector<CardRow> rows = {
        {.page = 3, .cls = "Symbol18_114", .item = 4, .coverFlag = "puzzle_paper_clicked",
         .clueFlag = "puzzle_clue_seen"},
        {.page = 5, .cls = "Symbol44_132", .item = 5, .coverFlag = "soft_paper_clicked", .clueFlag = "dots_count_seen"},
        {.page = 7, .cls = "Symbol53_144", .item = 17, .coverFlag = "gold_paper_clicked", .clueFlag = "men_faces_seen"},
        {.page = 9, .cls = "Symbol56_150", .item = 19, .coverFlag = "yellow_paper_clicked",
         .clueFlag = "arrows_clue_seen"},
        {.page = 10, .cls = "Symbol67_153", .item = 20, .coverFlag = "brown_paper_clicked",
         .clueFlag = "alpha_first_seen"},
        {.page = 11, .cls = "Symbol74copy2_156", .item = 21, .coverFlag = "sandle_paper_clicked",
         .clueFlag = "red_dots_seen"},
        {.page = 12, .cls = "Symbol77copy_158", .item = 22, .coverFlag = "rose_paper_clicked",
         .clueFlag = "color_nums_seen"},
        {.page = 13, .cls = "Symbol78copy_160", .item = 23, .coverFlag = "blue_paper_clicked",
         .clueFlag = "colours_byvrg_seen"},
        {.page = 14, .cls = "Symbol83_162", .item = 24, .coverFlag = "paper_roll_clicked", .clueFlag = "num_58396_seen"},
    };
    return rows;
}

// A page's title, on the row left of the panel's close button.
rt::Shape pageTitle(const std::string& what) { return words(what, kPageTitleX, kPageTitleY, 400, 24, 16); }

// A page's cover over its content, a tap unfolds or opens it.
rt::Placement pageCover(const std::string& what) {
    return part("w1", 1, 1, 0, kPageY, kPageW - 80, kPageH - 20, kCoverColour, what);
}

rt::Timeline cardTimeline(const CardRow& c) {
    rt::Timeline tl = stills(2);
    tl.look = {pageTitle(itemName(c.item))};
    tl.frameLooks[2] = {backing(0, kPageY, kPageW - 60, kPageH, kClueColour),
                        words(wordsOf(c.cls, 2), 0, kPageY, kPageW - 100, kPageH - 40, 18)};
    tl.placements.push_back(pageCover(wordTable().fill("card/w1", 0, itemName(c.item))));
    return tl;
}

// A page that opens once (the safeguard case, the bag): a cover over it; open (its last
// frame) it offers `item` in the middle.
rt::Timeline openerPage(const std::string& cls, int frames, rt::Colour inside, int item) {
    const std::string& what = wordsOf(cls);
    rt::Timeline tl = stills(frames);
    tl.look = {pageTitle(what)};
    if (frames > 2) tl.frameLooks[2] = {words(wordsOf("opener page/opening"), 0, kPageY, 300, 30, 16)};
    tl.frameLooks[frames] = {backing(0, kPageY, kPageW - 60, kPageH, inside),
                             words(wordsOf("opener page/open"), 0, kPageY - 100, 200, 24, 14)};
    tl.placements.push_back(pageCover(wordTable().fill("opener page/w1", 0, what)));
    tl.placements.push_back(part("pt1", frames, frames, 0, kPageY + 10, 130, 90, kItemColour, itemName(item)));
    return tl;
}

// A holder page: `slots` slots b1.. in a row, each its own class (frame 1 empty, frame 2
// the paper placed), on a board that is the drop target; complete, it shows frame 2.
rt::Timeline holderTimeline(const std::string& cls, const std::string& slotStem, int slots, bool offersRound) {
    rt::Timeline tl = stills(2, 2);
    tl.look = {rt::box(-kPageW / 2, kPageY - kPageH / 2, kPageW, kPageH, kHolderPage), pageTitle(wordsOf(cls))};
    tl.frameLooks[1] = {words(wordsOf("holder", 1), 0, kPageY + 105, 500, 20, 12)};
    tl.frameLooks[2] = {words(wordsOf("holder", 2), 0, kPageY + 105, 500, 20, 14)};
    const double step = 500.0 / slots;
    for (int k = 1; k <= slots; ++k)
        tl.placements.push_back(rt::place(slotStem + std::to_string(k), "b" + std::to_string(k), 1, 2,
                                          -250 + step * (k - 0.5), offersRound ? kPageY - 40 : kPageY - 5));
    if (offersRound) tl.placements.push_back(part("pt1", 2, 2, 0, kPageY + 60, 140, 60, kItemColour, itemName(28)));
    return tl;
}

std::vector<tpl::ChildRule> slotRules(const std::string& flagStem, int slots) {
    std::vector<tpl::ChildRule> out;
    for (int k = 1; k <= slots; ++k)
        out.push_back({"b" + std::to_string(k), {flagStem + std::to_string(k)}, false, false, 2});
    return out;
}

// A holder: complete (frame 2) once `complete` is set, its slots showing the papers placed.
std::shared_ptr<FlagClipDesc> holderDesc(const std::string& complete, const std::string& flagStem, int slots) {
    auto s = std::make_shared<FlagClipDesc>();
    s->restores = {{{complete}, atFrame(2)}};
    s->afterRestore = slotRules(flagStem, slots);
    s->frames[2].stop = true;
    return s;
}

std::shared_ptr<FlagClipDesc> papersHolderDesc() {
    auto s = holderDesc("all_papers_hitted", "paper_hitted", 5);
    // Completed with the roman board on screen: the board takes taps at once.
    s->frames[2].call = tpl::withClip("rmb", [](rt::Clip& rmb, tpl::FamilyHost& h) {
        if (h.document().currentLabel() != "f8") return;
        if (auto* board = dynamic_cast<Symbol19_404*>(&rmb)) board->fun1();
    });
    return s;
}

std::shared_ptr<FlagClipDesc> roundHolderDesc() {
    auto s = holderDesc("all_round_papers_hitted", "round_paper_hitted", 4);
    s->frames[2].rewards = {{"pt1", "full_round_taken", 28}};  // the holder leaves the bar
    return s;
}

// A holder's slots, each saying which it is while empty and what paper it holds once placed.
void registerSlots(rt::Registry& registry, const std::string& stem, int slots) {
    for (int k = 1; k <= slots; ++k) {
        const std::string cls = stem + std::to_string(k);
        rt::Timeline tl = stills(2);
        tl.frameLooks[1] = {rt::box(-42, -55, 84, 110, kHolderPlace), words(wordsOf(cls, 1), 0, 0, 84, 40, 11)};
        tl.frameLooks[2] = {rt::box(-42, -55, 84, 110, kHolderPlaced), words(wordsOf(cls, 2), 0, 0, 84, 40, 14)};
        registry.addPlain(cls, tl);
    }
}

// A holder's bar icon: marks b1.. in a row along its top edge (inside `holder`, "cc" or "ss").
void registerHolderIcon(rt::Registry& registry, const std::string& cls, const std::string& holder, int marks) {
    rt::Timeline row;
    for (int k = 1; k <= marks; ++k)
        row.placements.push_back(rt::place("G3IconMark", "b" + std::to_string(k), 1, 1, -28 + (k - 1) * 14, -30));
    registry.addPlain(cls + "Marks", row);
    rt::Timeline icon;
    icon.placements.push_back(rt::place(cls + "Marks", holder, 1, 1, 0, 0));
    registry.add<tpl::BarIcon>(cls, icon);
}

}  // namespace

void registerPanelPages(rt::Registry& registry) {
    for (const auto& c : cards()) {
        FrameScript unfolded;
        unfolded.setFlags = {c.clueFlag};
        auto desc = std::make_shared<tpl::ClickRevealDesc>(tpl::clickReveal(c.coverFlag, 2, unfolded));
        tpl::addMember<tpl::ClickReveal>(registry, c.cls, desc, cardTimeline(c));
    }
    {
        FrameScript open;
        open.rewards = {{"pt1", "timebomb_taken", kBomb}};  // the safeguard leaves the bar (NHouseMc3::takeItem)
        tpl::addMember<tpl::ClickReveal>(registry, "Symbol13_111",
                                         std::make_shared<tpl::ClickRevealDesc>(tpl::clickReveal("safeguard_clicked", 2, open)),
                                         openerPage("Symbol13_111", 2, kCaseColour, kBomb));
    }
    {
        FrameScript open;
        open.rewards = {{"pt1", "paper_taken3", 8}};  // the bag leaves the bar
        tpl::addMember<tpl::ClickReveal>(
            registry, "cgxcgxcgresxcvyhcvhcvhSymbol34_146",
            std::make_shared<tpl::ClickRevealDesc>(tpl::clickReveal("bag_clicked", 11, open, true, 10)),
            openerPage("cgxcgxcgresxcvyhcvhcvhSymbol34_146", 11, kBagColour, 8));
    }
    registerSlots(registry, "G3PaperSlot", 5);
    registerSlots(registry, "G3RoundSlot", 4);
    tpl::addMember<tpl::DropTarget>(registry, "Symbol79copy_116", papersHolderDesc(),
                                    holderTimeline("Symbol79copy_116", "G3PaperSlot", 5, false));
    tpl::addMember<tpl::DropTarget>(registry, "Symbol41_134", roundHolderDesc(),
                                    holderTimeline("Symbol41_134", "G3RoundSlot", 4, true));
    Symbol59_164::registerClasses(registry);

    registry.addPlain("G3IconMark", twoStates({}, {rt::box(-4, -4, 8, 8, kMarkColour)}));
    registerHolderIcon(registry, "G3PapersIcon", "cc", 5);
    registerHolderIcon(registry, "G3RoundIcon", "ss", 4);
}

void addPanelPages(rt::Timeline& panel) {
    auto page = [&](const std::string& cls, const std::string& instance, int frame) {
        panel.placements.push_back(rt::place(cls, instance, frame, frame, 0, 0));
    };
    page("Symbol13_111", "Symbol13_111", 2);
    page("Symbol79copy_116", "cc", 4);
    page("Symbol41_134", "ss", 6);
    page("cgxcgxcgresxcvyhcvhcvhSymbol34_146", "cgxcgxcgresxcvyhcvhcvhSymbol34_146", 8);
    page("Symbol59_164", "bomb", kBombPage);
    for (const auto& c : cards()) page(c.cls, c.cls, c.page);
}

}  // namespace game3
