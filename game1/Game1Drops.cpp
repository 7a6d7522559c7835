// Game 1's drop table: which item, dropped where in which state, plays or shows which frame
// of its target, in the order tried.
#include <string>
#include <utility>
#include <vector>

#include "game1/Game1Content.h"
#include "game1/Game1Tables.h"
#include "template/room/RoomGame.h"

namespace game1 {

namespace {

using tpl::atFrame;
using tpl::atLabel;

// After each coloured piece: with all four on the oval, the board turns into the puzzle.
tpl::GameAction allShapesCheck() {
    // These names must match the ones dropTable() builds from the slot numbers, or the set never
    // completes.
    return tpl::completesSet({"shape_hitted1", "shape_hitted2", "shape_hitted3", "shape_hitted4"}, "all_shapes_hit", "pzx",
                             atFrame(2));
}

}  // namespace

// Rows that share a target exclude one another by its state and by flags, so a drop finds at most
// one of them open.
std::vector<tpl::DropRow> dropTable() {
    using tpl::DropEnd;
    using tpl::TargetChange;
    // Fills what every row needs; stateOf, changeOf, end and after keep their defaults unless set
    // on the returned row.
    auto row = [](int item, std::string where, std::string hits, tpl::ClipState state, std::vector<tpl::FlagTest> flags,
                  std::string sets, TargetChange change, tpl::ClipState to) {
        tpl::DropRow r;
        r.item = item;
        r.where = std::move(where);
        r.hits = std::move(hits);
        r.state = std::move(state);
        r.flags = std::move(flags);
        r.sets = std::move(sets);
        r.change = change;
        r.to = std::move(to);
        return r;
    };
    const auto Play = TargetChange::PlayFrom;
    const auto Show = TargetChange::ShowFrame;
    std::vector<tpl::DropRow> t;
    t.push_back(row(1, "f4", "tap", atLabel("s1"), {{"towel_hitted", false}}, "towel_hitted", Play, atLabel("s2")));
    {
        // The towel lands on the child tb, but the frames belong to its parent tbx, so both the
        // state test and the change are pointed there.
        auto r = row(2, "f5", "tbx/tb", atFrame(1), {{"wet_towel_hitted", false}}, "wet_towel_hitted", Play, atFrame(2));
        r.stateOf = "tbx";
        r.changeOf = "tbx";
        t.push_back(r);
    }
    t.push_back(row(3, "f7", "btx", atFrame(1), {{"opener_hitted", false}}, "opener_hitted", Play, atFrame(2)));
    t.push_back(row(4, "f8", "ctx", atFrame(1), {{"green_hitted", false}}, "green_hitted", Show, atFrame(2)));
    // The weights go on as 8, 7, 6, 5, each needing the flag of the one before and the label where
    // the scale came to rest. Weight 8 plays from w1 (frame 2) to the stop at w2 (frame 5), where
    // weight 7 is accepted.
    t.push_back(row(8, "f13", "bbx", atFrame(1), {{"weight_hitted4", false}}, "weight_hitted4", Play, atLabel("w1")));
    t.push_back(row(7, "f13", "bbx", atLabel("w2"), {{"weight_hitted4", true}, {"weight_hitted3", false}}, "weight_hitted3",
                    Play, atLabel("w3")));
    t.push_back(row(6, "f13", "bbx", atLabel("w4"), {{"weight_hitted3", true}, {"weight_hitted2", false}}, "weight_hitted2",
                    Play, atLabel("w5")));
    t.push_back(row(5, "f13", "bbx", atLabel("w6"), {{"weight_hitted2", true}, {"weight_hitted1", false}}, "weight_hitted1",
                    Play, atLabel("w7")));
    for (int b = 1; b <= 4; ++b) {
        const std::string f = "bell_hitted" + std::to_string(b);
        // The holder's frame is one more than its bells: the third finds frame 3 and shows 4. The
        // fourth plays on from 5 to the stop at 12, which gives the reward.
        auto r = b < 4 ? row(kBell, "f18", "ebx", atFrame(b), {{f, false}}, f, Show, atFrame(b + 1))
                       : row(kBell, "f18", "ebx", atFrame(4), {{f, false}}, f, Play, atFrame(5));
        r.end = DropEnd::CountedOne;
        t.push_back(r);
    }
    t.push_back(row(10, "f20", "fbx", atFrame(1), {{"fishfood_hitted", false}}, "fishfood_hitted", Play, atFrame(2)));
    t.push_back(row(11, "f22", "kbx", atFrame(1), {{"knife_hitted", false}}, "knife_hitted", Play, atFrame(2)));
    // The coloured pieces, each onto its own slot of the oval: red r1, blue r2, rose r3,
    // peacock green r4.
    const std::pair<int, int> pieces[] = {{17, 1}, {16, 2}, {15, 3}, {14, 4}};
    for (const auto& [item, slot] : pieces) {
        const std::string f = "shape_hitted" + std::to_string(slot);
        // The test reads the board's frame while the change goes to the slot, so the board stays
        // on frame 1 and takes the pieces in any order.
        auto r = row(item, "f31", "pzx", atFrame(1), {{f, false}}, f, Show, atFrame(2));
        r.changeOf = "pzx/r" + std::to_string(slot);
        // Any piece may be the last one placed, so each row carries the check.
        r.after = allShapesCheck();
        t.push_back(r);
    }
    return t;
}

}  // namespace game1
