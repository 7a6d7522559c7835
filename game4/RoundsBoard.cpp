/*
 * Runs the five-round board. Each finished placement calls slotFilled and so RoundFun, which arms
 * the content for the next tap or, with all five flags set, records Rounds_hitted and plays the
 * finish. An opening runs the same test, and the finished look offers wood1, whose taking
 * completes mv9Done.
 */
#include "game4/Game4Looks.h"
#include "game4/RoundsBoard.h"

#include "game4/Game4Actions.h"
#include "game4/Game4Hotspots.h"
#include "game4/Game4Tables.h"
#include "game4/NHouseMc4.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"

namespace game4 {

namespace {

constexpr int kHotspot = 9, kFrames = 15;
const char* const kContentClass = "Game4RoundsFace";

const std::vector<tpl::SlotRow>& roundSlots() {
    static const std::vector<tpl::SlotRow> rows = {
        {.instance = "round1", .cls = "quor876_274", .item = kRounds, .piece = true, .flag = "round1_hitted",
         .what = say("round1")},
        {.instance = "round2", .cls = "quor877_275", .item = kRounds, .piece = true, .flag = "round2_hitted",
         .what = say("round2")},
        {.instance = "round3", .cls = "quor878_276", .item = kRounds, .piece = true, .flag = "round3_hitted",
         .what = say("round3")},
        {.instance = "round4", .cls = "quor879_277", .item = kRounds, .piece = true, .flag = "round4_hitted",
         .what = say("round4")},
        {.instance = "round5", .cls = "quor880_278", .item = kRounds, .piece = true, .flag = "round5_hitted",
         .what = say("round5")},
    };
    return rows;
}

}  // namespace

// Slots restored as filled jump to their look without reporting, so the opening runs the test
// itself: a record with all five round flags set but Rounds_hitted clear goes straight to the
// finish. False means the board was already done.
bool quor490_271::opening() {
    NHouseMc4* g = game();
    if (g && g->myVar().Rounds_hitted) return false;
    RoundFun();
    return true;
}

void quor490_271::RoundFun() {
    NHouseMc4* g = game();
    auto* content = dynamic_cast<tpl::StageClip*>(this->content());
    if (!g || !content) return;
    // The test for a clear Rounds_hitted keeps a second call from starting the finish again.
    if (tpl::allFilled(*g, roundSlots()) && !g->myVar().Rounds_hitted) {
        g->myVar().Rounds_hitted = true;
        gotoAndPlay(std::string_view("a3"));
        return;
    }
    if (content->currentFrame() == 1) content->armStages(1);
}

void quor490_271::reread() {
    // Playing its finishing animation: all five rounds in.
    NHouseMc4* g = game();
    // Before frame 3 the fifth round may still be on its way in with its flag already set; setting
    // Rounds_hitted then would keep RoundFun from ever playing the finish.
    if (g && currentFrame() >= 3 && tpl::allFilled(*g, roundSlots())) g->myVar().Rounds_hitted = true;
}

void quor490_271::rewards() { offer("wood1", "wood1Num", kWood1, doneWhenAll({"wood1Num"}, "mv9Done")); }

void registerRoundsBoard(rt::Registry& registry) {
    registerSlots(registry, roundSlots());
    rt::Timeline content = contentTimeline({rt::box(-330, -110, 660, 220, kContentFace),
                                            tpl::words(say(kContentClass), -330, -104, 660, 24, 15)});
    // The row is centred on 0: round1 at x = -200, then steps of 100 up to round5 at 200.
    for (std::size_t k = 0; k < roundSlots().size(); ++k)
        content.placements.push_back(rt::place(roundSlots()[k].cls, roundSlots()[k].instance, 1, 1, -200 + static_cast<double>(k) * 100, 0));
    tpl::addMember<tpl::StageClip>(registry, kContentClass, slotBoard(roundSlots()), std::move(content));

    rt::Timeline tl = hotspotTimeline(kHotspot, kFrames, kContentClass);
    placeRewards(tl, kHotspot, {"wood1"});
    registry.add<quor490_271>("quor490_271", tl);
}

}  // namespace game4
