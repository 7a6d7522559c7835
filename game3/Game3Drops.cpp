// Game 3's drop table, in the order tried: the screwdriver on the net's four screws and on
// the screw box, the papers and round papers on their holder pages, the key on the key box,
// the roses on the dots lock, the full round on the arrows lock, the cutter on the bomb page.
#include <string>
#include <vector>

#include "game3/Game3Content.h"
#include "game3/Game3Tables.h"
#include "game3/NHouseMc3.h"

namespace game3 {

namespace {

using tpl::atFrame;
using tpl::atLabel;
using tpl::DropEnd;
using tpl::DropRow;
using tpl::TargetChange;

NHouseMc3& game3Of(tpl::RoomGame& g) { return static_cast<NHouseMc3&>(g); }

// A row that needs its own flag still false and sets it.
DropRow row(int item, std::string where, int page, std::string hits, tpl::ClipState state, std::string sets,
            std::string changeOf, TargetChange change, tpl::ClipState to, DropEnd end = DropEnd::UseUp) {
    DropRow r;
    r.item = item;
    r.where = std::move(where);
    r.panelPage = page;
    r.hits = std::move(hits);
    r.state = std::move(state);
    r.flags = {{sets, false}};
    r.sets = sets;
    r.changeOf = std::move(changeOf);
    r.change = change;
    r.to = std::move(to);
    r.end = end;
    return r;
}

// After a placed paper: the holder's icon marks, and the holder complete with all of them.
tpl::GameAction papersPlaced() {
    return tpl::inTurn([](NHouseMc3& game) { game.StarVis(); },
                       tpl::completesSet(tpl::numberedFlags("paper_hitted", 1, 5), "all_papers_hitted", "panel/cc",
                                         atFrame(2)));
}

tpl::GameAction roundPapersPlaced() {
    return tpl::inTurn([](NHouseMc3& game) { game.StarVis1(); },
                       tpl::completesSet(tpl::numberedFlags("round_paper_hitted", 1, 4), "all_round_papers_hitted",
                                         "panel/ss", atFrame(2)));
}

tpl::GameAction rosePlaced() {
    return tpl::completesSet(tpl::numberedFlags("rose_hitted", 1, 2), "all_roses_hitted", "rbx", atFrame(2));
}

}  // namespace

std::vector<DropRow> dropTable() {
    const auto Play = TargetChange::PlayFrom;
    const auto Show = TargetChange::ShowFrame;
    std::vector<DropRow> t;
    // The screwdriver: the net's screws strictly in turn, wherever on the net it lands, and the
    // screw box; it goes back to the bar after each use but the last of the five.
    const std::vector<std::string> spent = {"net_hitted1", "net_hitted2", "net_hitted3", "net_hitted4", "screw_hitted"};
    for (int k = 1; k <= 4; ++k) {
        DropRow r = row(kScrewdriver, "f4", 0, "wbx", atFrame(1), "net_hitted" + std::to_string(k),
                        "wbx/n" + std::to_string(k), Play, atFrame(2), DropEnd::Reusable);
        r.reuseDelayMs = k < 4 ? 300 : 1000;
        r.leavesWhenAll = spent;
        if (k == 4)
            r.after = [](tpl::RoomGame& g) {
                g.setFlag("all_net_removed", true);
                game3Of(g).netStepLater();
            };
        t.push_back(r);
    }
    {
        DropRow r = row(kScrewdriver, "f24", 0, "sbx", atFrame(1), "screw_hitted", "", Play, atFrame(2), DropEnd::Reusable);
        r.reuseDelayMs = 600;
        r.leavesWhenAll = spent;
        t.push_back(r);
    }
    // Papers 1 to 5 (items 6 to 10) each into its own slot of the five-papers holder.
    for (int k = 1; k <= 5; ++k) {
        DropRow r = row(5 + k, "", 4, "panel/cc", atFrame(1), "paper_hitted" + std::to_string(k),
                        "panel/cc/b" + std::to_string(k), Show, atFrame(2));
        r.after = papersPlaced();
        t.push_back(r);
    }
    // Round papers 1 to 4 (items 12 to 15) on the round-papers holder.
    for (int k = 1; k <= 4; ++k) {
        DropRow r = row(11 + k, "", 6, "panel/ss", atFrame(1), "round_paper_hitted" + std::to_string(k),
                        "panel/ss/b" + std::to_string(k), Show, atFrame(2));
        r.after = roundPapersPlaced();
        t.push_back(r);
    }
    t.push_back(row(25, "f21", 0, "kbx", atFrame(1), "key_hitted", "", Play, atFrame(2)));
    // The roses: the first fills r1, the second r2; with both the dots lock takes its dials.
    for (int k = 1; k <= 2; ++k) {
        DropRow r = row(kRose, "f11", 0, "rbx", atFrame(1), "rose_hitted" + std::to_string(k), "rbx/r" + std::to_string(k),
                        Show, atFrame(2), DropEnd::CountedOne);
        r.after = rosePlaced();
        t.push_back(r);
    }
    t.push_back(row(28, "f14", 0, "hbx", atFrame(1), "full_round_hitted", "", Show, atFrame(2)));
    t.push_back(row(kCutter, "", kBombPage, "panel/bomb", atLabel("ff"), "cutter_hitted", "", Play, atLabel("bb")));
    return t;
}

}  // namespace game3
