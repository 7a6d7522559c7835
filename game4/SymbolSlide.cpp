/*
 * Runs a puzzle in which three symbols must be pushed in a set order on a slide that the player
 * steps along. An opening hides the slide, plays the symbol strip with input off and then arms the
 * controls in RotFun. MoveFun steps the slide, MoveSlideFun starts a push and SymbolFunDone judges
 * it, lighting a lamp or, after too many misses, calling ResetFun. The hitClip fields hold the
 * progress and SlideCount the pushes of the current round; the third light leads through CheckFun
 * to the finish.
 */
#include "game4/Game4Looks.h"
#include "game4/SymbolSlide.h"

#include "game4/CloseUpContent.h"
#include "game4/Game4Actions.h"
#include "game4/Game4Hotspots.h"
#include "game4/Game4Stages.h"
#include "game4/Game4Tables.h"
#include "game4/NHouseMc4.h"
#include "game4/SymbolSlider.h"
#include "runtime/button.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"

namespace game4 {

namespace {

constexpr int kHotspot = 13, kFrames = 15, kSymbols = 10, kStripFrames = 24, kSignFrames = 20;

// The right pushes in order: the slide's symbol and the light it lights.
struct Push {
    int symbol;
    const char* light;
};
// A symbol number is also the slide's frame number, which SymbolFunDone compares directly.
const Push kPushes[] = {{8, "d1"}, {3, "d2"}, {2, "d3"}};
// Used both as the number of right pushes and as the number of pushes that ends a round.
constexpr int kPushCount = static_cast<int>(std::size(kPushes));
// The intro: the symbols start after kStripDelayMs and the slide takes taps after kIntroMs
// (kReplayMs when the player asks to see the symbols again); a pressed button springs back
// after kPressMs; a right push that is not the last lets the slide go on after kNextPushMs;
// a wrong round shows its sign for kTryAgainMs; the last right push opens after kSolvedMs.
constexpr int kStripDelayMs = 100, kIntroMs = 1300, kReplayMs = 1201, kPressMs = 100, kNextPushMs = 300;
constexpr int kTryAgainMs = 1000, kSolvedMs = 500;

}  // namespace

quor514_304::quor514_304() : HotspotPuzzle(14) {
    fields().add("SlideCount", SlideCount);
    fields().add("hitClip1", hitClip1);
    fields().add("hitClip2", hitClip2);
    fields().add("hitClip3", hitClip3);
}

rt::Clip* quor514_304::piece() const {
    rt::Clip* s = slide();
    return s ? s->child("dd") : nullptr;
}

// With no content shown, the wait is dropped and fn never runs.
void quor514_304::after(int ms, std::function<void()> fn) {
    if (rt::Clip* c = content()) c->setTimeout(ms, std::move(fn));
}

// Progress starts afresh at each opening. intro is cleared before the SymbolDone test, so that
// shown() leaves input on for a puzzle already solved.
bool quor514_304::opening() {
    SlideCount = 0;
    hitClip1 = hitClip2 = hitClip3 = false;
    intro = false;
    NHouseMc4* g = game();
    if (g && g->myVar().SymbolDone) return false;
    SymbolVisFun();
    return true;
}

void quor514_304::SymbolVisFun() {
    NHouseMc4* g = game();
    if (!g) return;
    if (rt::Clip* s = slide()) s->visible = false;
    intro = true;
    g->DisabledFunc();
    after(kStripDelayMs, [this] {
        if (rt::Clip* strip = part("symbols")) strip->gotoAndPlay(2);
    });
    // Counted from the opening, not from the strip's start: the strip gets 1300 - 100 = 1200 ms,
    // about the 1201 ms of a replay, which starts it at once.
    after(kIntroMs, [this] { RotFun(); });
}

void quor514_304::shown() {
    // The opening switched input on after the intro had switched it off.
    if (NHouseMc4* g = game(); g && intro) g->DisabledFunc();
}

// Ends the intro and the replay alike. It starts a new round from symbol 1 but leaves the hitClip
// fields alone, so lights already won stay lit after a replay.
void quor514_304::RotFun() {
    NHouseMc4* g = game();
    if (!g) return;
    // Must be cleared here, or a later shown() would switch input off with no wait left to restore
    // it.
    intro = false;
    g->EnabledFunc();
    rt::armButton(part("rotbtn"), rt::Event::Click, "MoveFun", [this](const rt::PointerEvent&) { MoveFun(); }, {false, this});
    if (rt::Clip* s = slide()) s->visible = true;
    rt::armButton(slide(), rt::Event::Click, "MoveSlideFun", [this](const rt::PointerEvent&) { MoveSlideFun(); },
                  {false, this});
    SlideCount = 0;
    if (rt::Clip* s = slide()) s->gotoAndStop(1);
    if (rt::Clip* p = piece()) p->gotoAndStop(1);
}

void quor514_304::MoveFun() {
    // MoveSlideFun disarmed the slide when it was pushed; stepping on makes it ready for another
    // push.
    rt::armButton(slide(), rt::Event::Click, "MoveSlideFun", [this](const rt::PointerEvent&) { MoveSlideFun(); },
                  {false, this});
    if (rt::Clip* b = part("rotbtn")) {
        b->gotoAndStop(2);
        after(kPressMs, [this] {
            if (rt::Clip* back = part("rotbtn")) back->gotoAndStop(1);
        });
    }
    // A push still playing is cancelled: it is never tested.
    if (rt::Clip* p = piece()) p->gotoAndStop(1);
    if (rt::Clip* s = slide()) s->nextFrame();
    // The piece is back on frame 1, so this call cannot count as a push and just checks the limit.
    // If the third push was cancelled by the rotate button, SlideCount is already 3 and the round
    // ends here.
    SymbolFunDone();
}

// The count goes up as the push starts, so a cancelled push counts too. The slide is disarmed
// until MoveFun, Fun or RotFun arms it again, which allows one push per stop.
void quor514_304::MoveSlideFun() {
    ++SlideCount;
    rt::disarmButton(slide(), rt::Event::Click, "MoveSlideFun");
    if (rt::Clip* p = piece()) p->gotoAndPlay(2);
}

void quor514_304::SymbolFunDone() {
    NHouseMc4* g = game();
    rt::Clip* s = slide();
    rt::Clip* p = piece();
    if (!g || !s || !p) return;
    // Without SymbolClue even the right symbol is treated as a miss, so the order cannot be
    // guessed before the clue is seen.
    const bool pushed = p->currentLabel() == "a3" && g->myVar().SymbolClue;
    bool* done[] = {&hitClip1, &hitClip2, &hitClip3};
    // With d1 lit and symbol 3 pushed, k = 0 fails on the symbol (3 is not 8) and k = 1 passes,
    // since hitClip1 is set and hitClip2 is not. Symbol 3 pushed first fails at k = 1 for want of
    // hitClip1.
    for (int k = 0; k < kPushCount; ++k) {
        const bool earlier = k == 0 || *done[k - 1];
        if (!pushed || s->currentFrame() != kPushes[k].symbol || !earlier || *done[k]) continue;
        *done[k] = true;
        if (rt::Clip* light = part(kPushes[k].light)) light->gotoAndStop(2);
        // The last right push gets no reset, because CheckFun takes over and plays the finish.
        if (k < kPushCount - 1) after(kNextPushMs, [this] { ResetFun1(); });
        CheckFun();
        // Leaving here keeps a hit on the third push of a round from bringing up the try-again
        // sign.
        return;
    }
    if (SlideCount >= kPushCount) ResetFun();
}

void quor514_304::ResetFun1() { Fun(); }

// Starts the next round after a hit or a miss. Input has to be switched on for the miss, where
// ResetFun switched it off. The hitClip fields are kept, so a wrong round costs no lights.
void quor514_304::Fun() {
    if (NHouseMc4* g = game()) g->EnabledFunc();
    SlideCount = 0;
    if (rt::Clip* s = slide()) s->gotoAndStop(1);
    if (rt::Clip* p = piece()) p->gotoAndStop(1);
    rt::armButton(slide(), rt::Event::Click, "MoveSlideFun", [this](const rt::PointerEvent&) { MoveSlideFun(); },
                  {false, this});
}

void quor514_304::ResetFun() {
    NHouseMc4* g = game();
    if (!g) return;
    g->DisabledFunc();
    if (rt::Clip* sign = part("trybtn")) sign->gotoAndPlay(2);
    after(kTryAgainMs, [this] { Fun(); });
    // The replay button works only from the first failed round on. It can be armed at once, as
    // input stays off until Fun runs.
    rt::armButton(part("visbtn"), rt::Event::Click, "VisFun", [this](const rt::PointerEvent&) { VisFun(); }, {false, this});
}

void quor514_304::VisFun() {
    NHouseMc4* g = game();
    if (!g) return;
    // One replay for each failed round: the button stays dead until ResetFun arms it again.
    rt::disarmButton(part("visbtn"), rt::Event::Click, "VisFun");
    if (rt::Clip* s = slide()) s->visible = false;
    if (rt::Clip* strip = part("symbols")) strip->gotoAndPlay(2);
    // Marks the replay as an intro, so that a reread() during it switches input off again.
    intro = true;
    g->DisabledFunc();
    after(kReplayMs, [this] { RotFun(); });
}

void quor514_304::CheckFun() {
    NHouseMc4* g = game();
    // Called after each hit, and does nothing until all three are in.
    if (!g || !(hitClip1 && hitClip2 && hitClip3)) return;
    g->DisabledFunc();
    // Recorded before the 500 ms wait, so the solved state does not depend on the finish being
    // played; the next opening then returns false.
    g->myVar().SymbolDone = true;
    g->myVar().mv15Done = true;
    rt::disarmButton(part("rotbtn"), rt::Event::Click, "MoveFun");
    rt::disarmButton(slide(), rt::Event::Click, "MoveSlideFun");
    after(kSolvedMs, [this] { gotoAndPlay(std::string_view("a3")); });
}

void quor514_304::rewards() {
    // mv13Done follows the taking of the symbol icon, not the solving of the slide.
    offer("symbolicon2", "symbolicon2Num", 28, doneWhenAll({"symbolicon2Num"}, "mv13Done"));
}

void registerSymbolSlide(rt::Registry& registry) {
    // The symbol strip and the try-again sign play from frame 2 and stop on their last frame.
    auto stopsAtEnd = [&](const std::string& cls, int frames, rt::Timeline tl) {
        auto s = std::make_shared<tpl::StageClipDesc>();
        s->clip.frames[frames].stop = true;
        tpl::addMember<tpl::StageClip>(registry, cls, s, std::move(tl));
    };
    std::string all;
    for (int k = 1; k <= kSymbols; ++k) all += (k > 1 ? "  " : "") + std::to_string(k);
    rt::Timeline strip = stoppedFrames(kStripFrames);
    const std::string symbols = say("Game4SymbolStrip") + " " + all;
    strip.frameLooks[1] = {rt::box(-280, -22, 560, 44, kStrip), tpl::words(symbols, -280, -22, 560, 44, 16)};
    strip.frameLooks[2] = {rt::box(-280, -22, 560, 44, kStripLit), tpl::words(symbols, -280, -22, 560, 44, 18)};
    // The strip is lit from frame 2 and drops back to its resting look on the last frame.
    strip.frameLooks[kStripFrames] = strip.frameLooks[1];
    stopsAtEnd("Game4SymbolStrip", kStripFrames, strip);
    rt::Timeline sign = stoppedFrames(kSignFrames);
    sign.frameLooks[2] = {tpl::words(say("Game4TrySign", 2), -150, -15, 300, 30, 18, kTryAgain)};
    // The empty look takes the words away when the sign stops.
    sign.frameLooks[kSignFrames] = {};
    stopsAtEnd("Game4TrySign", kSignFrames, sign);

    // The label "a3" on the last frame is what SymbolFunDone takes as a finished push.
    rt::Timeline dd = stoppedFrames(quor832_331::kFrames, {{"a3", quor832_331::kFrames}});
    dd.frameLooks[2] = {tpl::words(say("quor832_331", 2), -80, 20, 160, 20, 12)};
    dd.frameLooks[quor832_331::kFrames] = {};
    registry.add<quor832_331>("quor832_331", dd);
    rt::Timeline slide = stoppedFrames(kSymbols);
    for (int k = 1; k <= kSymbols; ++k)
        slide.frameLooks[k] = tpl::labelledBox(160, 110, kFace, say("Game4Slide", k), 14);
    // The piece spans all ten symbol frames, so piece() finds it whichever symbol is shown.
    slide.placements.push_back(rt::place("quor832_331", "dd", 1, kSymbols, 0, 20));
    registry.addPlain("Game4Slide", slide);
    rt::Timeline rot = stoppedFrames(2);
    rot.frameLooks[1] = tpl::labelledBox(140, 50, kButton, say("Game4RotateButton", 1));
    rot.frameLooks[2] = tpl::labelledBox(140, 50, kRotatePressed, say("Game4RotateButton", 2));
    registry.addPlain("Game4RotateButton", rot);

    rt::Timeline face = contentTimeline({rt::box(-330, -150, 660, 300, kContentFace)});
    auto& pl = face.placements;
    pl.push_back(rt::place("Game4SymbolStrip", "symbols", 1, 1, 0, -112));
    // The lamps d1, d2 and d3 stand at x = -60, 0 and 60; their names must match those in kPushes.
    for (int k = 1; k <= 3; ++k) pl.push_back(rt::place("Game4Lamp", "d" + std::to_string(k), 1, 1, -60 + (k - 1) * 60, -58));
    pl.push_back(asControl(rt::place("Game4Slide", "r1", 1, 1, 0, 40)));
    pl.push_back(asControl(rt::place("Game4RotateButton", "rotbtn", 1, 1, 220, 40)));
    pl.push_back(asControl(tpl::placeBox("visbtn", 1, 1, -220, 40, 140, 50, kButton, say("visbtn"))));
    pl.push_back(rt::place("Game4TrySign", "trybtn", 1, 1, 0, 124));
    registry.add<quor444_52>("Game4SymbolFace", face);

    rt::Timeline tl = hotspotTimeline(kHotspot, kFrames, "Game4SymbolFace");
    placeRewards(tl, kHotspot, {"symbolicon2"});
    registry.add<quor514_304>("quor514_304", tl);
}

}  // namespace game4
