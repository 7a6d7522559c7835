/*
 * Builds the timelines shared by the hotspots, their close-ups, board slots and view containers,
 * and checks the tables behind them. Positions and wording come from the map by hotspot number, so
 * a clip class supplies little more than its number, frame count and content. A hotspot's timeline
 * is made first; placeRewards then reworks its last frame. The checks at the end work on the
 * finished tables and registry.
 */
#include "game4/Game4Hotspots.h"
#include "game4/Game4Looks.h"

#include "template/document/DocumentConfig.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"

namespace game4 {

namespace {


// The last slot frame serves as "a3", as the start of the done state and as the board's
// filledFrame, so these stay in step through kSlotFrames.
constexpr int kSlotFrames = 10, kSlotInputOn = 9;
constexpr double kSlotW = 68, kSlotH = 60;

// A number without a row in the map still gets a caption: 7 would read "mv7".
std::string whatOf(int n) {
    const HotspotRow* h = hotspot(n);
    return h ? h->what : "mv" + std::to_string(n);
}

}  // namespace

void registerSlots(rt::Registry& registry, const std::vector<tpl::SlotRow>& slots) {
    for (const auto& r : slots) {
        rt::Timeline tl;
        tl.frames = kSlotFrames;
        tl.autoplay = false;
        tl.labels = {{"a1", 1}, {"a2", 2}, {"a3", kSlotFrames}};
        tl.doneFrom = kSlotFrames;
        tl.frameLooks[1] = tpl::labelledBox(kSlotW, kSlotH, kSlotEmpty, say("BoardSlot", 1), 11);
        tl.frameLooks[2] = tpl::labelledBox(kSlotW, kSlotH, kSlotFilling, say("BoardSlot", 2), 12);
        tl.frameLooks[kSlotFrames] = tpl::labelledBox(kSlotW, kSlotH, kPickup, r.what, 11);
        // A row marked as a piece is not used up when placed, while a whole item is. The board is
        // told on the last frame, one after input comes back on.
        auto desc = std::make_shared<tpl::BoardSlotDesc>(tpl::BoardSlotDesc{.flag = r.flag,
                                                                            .usesUp = !r.piece,
                                                                            .onFrame = kSlotInputOn,
                                                                            .testFrame = kSlotFrames,
                                                                            .boardAbove = 2,
                                                                            .placed = tpl::tellsSlotBoard()});
        tpl::addMember<tpl::BoardSlot>(registry, r.cls, desc, std::move(tl));
    }
}

std::shared_ptr<tpl::StageClipDesc> slotBoard(const std::vector<tpl::SlotRow>& slots) {
    return tpl::slotBoard(slots, {.at = tpl::atFrame(1), .area = "", .keepsArmed = false, .filledFrame = kSlotFrames});
}

rt::Timeline hotspotTimeline(int n, int frames, const std::string& content) {
    const rt::Point at = hotspotPosition(n);
    const std::string what = whatOf(n);
    rt::Timeline tl;
    // Four frames are the least that keep the closed look, "a2", "a3" and "a4" apart; a request
    // for 1 gives 4, and "a4" is then frame 4.
    tl.frames = frames < 4 ? 4 : frames;
    tl.autoplay = false;
    tl.labels = {{"a2", 2}, {"a3", 3}, {"a4", tl.frames}};
    tl.doneFrom = tl.frames;
    tl.frameLooks[1] = tpl::labelledBox(kSpotW, kSpotH, kClosed, what);
    // The close-up has a fixed place on the stage but is drawn inside the hotspot, so the
    // hotspot's own position is subtracted. For a hotspot at x 200, a stage edge at x 80 is drawn
    // at -120.
    tl.frameLooks[2] = {rt::box(kCloseUpLeft - at.x, kCloseUpTop - at.y, kCloseUpWidth, kCloseUpHeight, kCloseUp),
                        rt::label(what, kCloseUpLeft - at.x, kCloseUpTop - at.y + 6, kCloseUpWidth, 26, 20)};
    tl.frameLooks[3] = tpl::labelledBox(kSpotW, kSpotH, kClosed, what + " ...");
    tl.frameLooks[tl.frames] = tpl::labelledBox(kSpotW, kSpotH, kFinished, what);
    if (!content.empty()) tl.placements.push_back(contentPlacement(n, content));
    return tl;
}

rt::Placement contentPlacement(int n, const std::string& cls, int from, int to) {
    const rt::Point at = hotspotPosition(n);
    // The same subtraction puts the content at one stage position whichever hotspot opens it.
    return rt::place(cls, "MClip1", from, to, kContentX - at.x, kContentY - at.y);
}

rt::Timeline contentTimeline(rt::Look look, int frames) {
    rt::Timeline tl;
    tl.frames = frames;
    tl.autoplay = false;
    tl.look = std::move(look);
    // Placed here, ahead of whatever the caller adds, and across all frames, so the close-up can
    // be closed at any stage of its content.
    rt::Placement down = tpl::placeBox("Down_btn", 1, frames, 0, kDownY, 120, 40, kArrow, say("Down_btn"));
    down.control = true;
    tl.placements.push_back(down);
    return tl;
}

void placeRewards(rt::Timeline& tl, int n, const std::vector<std::string>& rewards) {
    const int last = tl.frames;
    // Replaces the finished look already in the timeline, so this has to run after hotspotTimeline
    // and with the final frame count.
    tl.frameLooks[last] = {rt::box(-75, -55, 150, 110, kFinished), rt::label(whatOf(n), -75, -53, 150, 26, 14)};
    // Below the middle, which stays the hotspot's own (a tap there raises it).
    const double w = 66, h = 22;
    for (std::size_t k = 0; k < rewards.size(); ++k) {
        // A single reward is centred at (0, 15). Three stand at (-37, 15), (37, 15) and (-37, 41):
        // odd k goes right, and the whole-number division k / 2 gives the row.
        const double x = rewards.size() == 1 ? 0 : (k % 2 ? 37 : -37), y = 15 + static_cast<double>(k / 2) * 26;
        const std::string& what = say(rewards[k]);
        rt::Placement p = tpl::placeBox(rewards[k], last, last, x, y, w, h, kPickup, what);
        p.look = tpl::labelledBox(w, h, kPickup, what, 11);
        p.control = true;
        tl.placements.push_back(p);
    }
}

rt::Timeline containerTimeline(const ViewRow& view) {
    rt::Timeline tl;
    // Both ends of the range are included. Numbers missing from the map are skipped, leaving a gap
    // rather than an empty clip.
    for (int n = view.first; n <= view.last; ++n) {
        const HotspotRow* h = hotspot(n);
        if (!h) continue;
        const rt::Point at = hotspotPosition(n);
        rt::Placement p = rt::place(h->cls, "mv" + std::to_string(n), 1, 1, at.x, at.y);
        p.control = true;
        tl.placements.push_back(p);
    }
    return tl;
}

void checkViewNames(tpl::NameCheck& check, const std::vector<ViewRow>& views, const std::vector<FinishedLook>& finished) {
    for (std::size_t i = 0; i < views.size(); ++i) {
        const ViewRow& v = views[i];
        // Rows are counted from 1 in the messages, so index 0 is reported as row 1.
        const std::string row = "views: row " + std::to_string(i + 1) + " (" + v.label + ")";
        check.label(row + " right", v.right);
        check.label(row + " left", v.left);
        check.path(row + " container", v.container, v.frame);
    }
    for (std::size_t i = 0; i < finished.size(); ++i) {
        const FinishedLook& f = finished[i];
        const std::string row = "finishedLooks: row " + std::to_string(i + 1) + " (mv" + std::to_string(f.hotspot) + ")";
        // The flag below is checked even when the hotspot is unknown, so one row can report both
        // problems.
        if (!hotspot(f.hotspot)) check.problem(row, "no hotspot mv" + std::to_string(f.hotspot) + " in the map");
        check.flag(row, f.flag);
    }
}

void requireViewClasses(const rt::Registry& registry) {
    std::string missing;
    // Missing classes are gathered first and thrown together, so one run lists them all; a class
    // needed by two hotspots is listed for each.
    auto need = [&](const std::string& cls, const std::string& what) {
        if (!registry.has(cls)) missing += "\n  " + cls + " (" + what + ")";
    };
    need("quor444_52", "the plain close-up content");
    for (const auto& h : hotspots()) need(h.cls, "hotspot mv" + std::to_string(h.n));
    for (const auto& v : views()) need(v.containerClass, "the container of view " + v.label);
    if (!missing.empty()) throw tpl::ConfigError("game 4: classes not registered:" + missing);
}

}  // namespace game4
