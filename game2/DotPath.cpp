/*
 * Lets the player draw a path over numbered dots with one drag and opens the clip if the path is
 * right. fun1() frees and arms the dots, ms_dwn() hooks move, release and enter-frame handlers to
 * the stage, and mc_entr() collects dots until mc_up() has the path judged. hitArr holds the dots
 * reached and eArr the layers of their lines, both with an unused index 0, while con is the layer
 * still being drawn. A wrong path is cleared and the dots are armed again.
 */
#include "game2/DotPath.h"

#include <algorithm>

#include "game2/NHouseMc2.h"
#include "game2/PathDot.h"
#include "runtime/button.h"
#include "runtime/player.h"

namespace game2 {

namespace {

constexpr rt::Colour kLine = 0xFFFF66FF;
constexpr double kLineWidth = 3;

std::shared_ptr<const tpl::FlagClipDesc> pathDesc() {
    auto s = std::make_shared<tpl::FlagClipDesc>();
    s->restores = {{{"paper_clue_used"}, tpl::atFrame(Symbol1copy14_453::kLastFrame)}};
    s->frames[2].inputOff = true;
    s->frames[14].inputOn = true;
    tpl::FrameScript& last = s->frames[Symbol1copy14_453::kLastFrame];
    last.stop = true;
    // Frame 14 already turns input on, but a restored clip jumps here without passing it.
    last.inputOn = true;
    last.rewards = {{"pt1", "key_taken2", 11}};
    return s;
}

// The lines' glow: medium quality (2).
rt::Glow pathGlow() { return rt::Glow{.colour = 0xFFFF33FF, .alpha = 1, .blurX = 8, .blurY = 8, .strength = 3, .quality = 2}; }

rt::Value layerNames(const std::vector<std::weak_ptr<rt::Clip>>& layers) {
    rt::List out;
    for (const auto& w : layers) {
        auto c = w.lock();
        // A layer that is gone gives an empty name rather than being skipped, so the positions
        // still match eArr.
        out.push_back(rt::Value(c ? c->name() : std::string()));
    }
    return rt::Value(out);
}

}  // namespace

Symbol1copy14_453::Symbol1copy14_453() : FlagClip(pathDesc(), true), glow(pathGlow()) {
    fields().add("ptArr1", ptArr1);
    fields().add("hitArr", hitArr);
    fields().add("eArr", [this] { return layerNames(eArr); }, {});
    fields().add("startX", startX);
    fields().add("startY", startY);
}

PathDot* Symbol1copy14_453::dot(int k) const { return dynamic_cast<PathDot*>(child("d" + std::to_string(k))); }

void Symbol1copy14_453::frameScript(int frame) {
    if (frame == 1) {
        stop();
        newLayer();
        glow = pathGlow();
        ptArr1 = {0, 1, 2, 3, 8, 13, 18, 19, 20};
        hitArr = {0};
        eArr = {{}};
    }
    // The base runs last, so the layer, the glow and the arrays are ready for whatever it starts;
    // fun1() needs con and glow.
    FlagClip::frameScript(frame);
}

rt::Clip* Symbol1copy14_453::newLayer() {
    if (!player()) return nullptr;
    auto layer = player()->create(kLayerClass, "con");
    if (!layer) return nullptr;
    // The layer lies over the dots and must not catch the presses meant for them.
    layer->mouseEnabled = false;
    layer->mouseChildren = false;
    rt::Clip* raw = addChild(layer);
    con = layer;
    return raw;
}

void Symbol1copy14_453::drawSegment(rt::Clip& layer, double toX, double toY) {
    auto& g = layer.graphics();
    // Cleared before each draw, so the band shows one line to the latest point instead of a fan of
    // old ones.
    g.clear();
    g.lineStyle(kLineWidth, kLine, 1);
    g.moveTo(startX, startY);
    g.lineTo(toX, toY);
    layer.glow = glow;
    endX = toX;
    endY = toY;
}

void Symbol1copy14_453::fun1() {
    if (auto c = con.lock()) c->glow = glow;
    for (int k = 1; k <= kDots; ++k) {
        PathDot* d = dot(k);
        if (!d) continue;
        d->enab = false;
        d->num = k;
        rt::armButton(d, rt::Event::Press, "ms_dwn", [this](const rt::PointerEvent& e) {
            if (auto* pd = dynamic_cast<PathDot*>(e.currentTarget)) ms_dwn(*pd);
        }, {false, this});
    }
}

void Symbol1copy14_453::ms_dwn(PathDot& d) {
    if (!player()) return;
    clip = d.weak_from_this();
    const rt::Point at = mousePosition();
    if (rt::Clip* pen = child("dragclip")) {
        pen->x = at.x;
        pen->y = at.y;
    }
    // The line starts at the dot's own position, not at the pointer. The pressed dot is not added
    // to hitArr here: it is still free, so mc_entr() takes it once the pen overlaps it.
    startX = d.x;
    startY = d.y;
    dummyFun();
    // Bound to this clip: a puzzle that is gone hears nothing more.
    rt::Clip& stage = player()->stage();
    stage.on(rt::Event::Move, "mc_mov", [this](const rt::PointerEvent&) { mc_mov(); }, this);
    stage.on(rt::Event::Release, "mc_up", [this](const rt::PointerEvent&) { mc_up(); }, this);
    stage.on(rt::Event::EnterFrame, "mc_entr", [this](const rt::PointerEvent&) { mc_entr(); }, this);
}

void Symbol1copy14_453::dummyFun() {
    // The layer being replaced holds no finished segment (those are kept in eArr): it goes,
    // so no empty layers pile up over many tries.
    if (auto old = con.lock()) {
        const bool kept = std::any_of(eArr.begin(), eArr.end(), [&](const auto& w) { return w.lock() == old; });
        if (!kept) removeChild(old.get());
    }
    rt::Clip* layer = newLayer();
    if (layer) {
        layer->graphics().lineStyle(kLineWidth, kLine, 1);
        layer->graphics().moveTo(startX, startY);
        layer->glow = glow;
    }
    // With seven to nine dots in the path the dot the press began on is free again.
    const auto length = hitArr.size();
    if (length >= 8 && length <= 10)
        if (auto* first = dynamic_cast<PathDot*>(clip.lock().get())) first->enab = false;
}

void Symbol1copy14_453::mc_mov() {
    auto layer = con.lock();
    if (!layer) return;
    const rt::Point at = mousePosition();
    drawSegment(*layer, at.x, at.y);
}

void Symbol1copy14_453::mc_entr() {
    rt::Clip* pen = child("dragclip");
    if (!pen) return;
    const rt::Point at = mousePosition();
    pen->x = at.x;
    pen->y = at.y;
    for (int k = 1; k <= kDots; ++k) {
        PathDot* d = dot(k);
        if (!d || d->enab || !pen->hitTestObject(d)) continue;
        d->enab = true;
        hitArr.push_back(d->num);
        if (auto layer = con.lock()) {
            drawSegment(*layer, d->x, d->y);
            // Stored before dummyFun() runs, which removes any current layer it does not find in
            // eArr: the finished line would vanish otherwise.
            eArr.push_back(layer);
        }
        // The next segment starts at this dot; dummyFun() reads startX and startY, so they are set
        // first.
        startX = d->x;
        startY = d->y;
        dummyFun();
        return;  // at most one dot a frame
    }
}

void Symbol1copy14_453::mc_up() { checkFun(); }

void Symbol1copy14_453::checkFun() {
    // The size test keeps the loop inside hitArr: ptArr1 has 9 entries, so at least eight dots are
    // needed. Dots after the eighth are not compared, so 1, 2, 3, 8, 13, 18, 19, 20, 15 is
    // accepted too, while 1, 2, 3, 8, 13, 18, 19 is too short.
    bool right = hitArr.size() >= ptArr1.size();
    for (std::size_t i = 1; right && i < ptArr1.size(); ++i) right = hitArr[i] == ptArr1[i];
    unhookStage();
    if (right && flagOn("all_paperpiece_hit")) {
        setGameFlag("paper_clue_used");
        callGame([](NHouseMc2& g) { g.paperclue_used_fun(); });
        // The dots are still armed during the wait, so input is locked to keep a new press from
        // changing the path; frame 14 of the opening turns it on again.
        lockInput();
        // Bound to this clip: the drawn path shows for the wait, then the opening plays.
        setTimeout(kAcceptWaitMs, [this] { EndFun(); });
        return;
    }
    clearLines();
    fun1();
}

void Symbol1copy14_453::EndFun() {
    clearLines();
    gotoAndPlay(2);
}

void Symbol1copy14_453::clearLines() {
    // The current layer is only wiped and stays in place until dummyFun() replaces it; the
    // finished ones are removed.
    if (auto layer = con.lock()) layer->graphics().clear();
    for (const auto& w : eArr)
        if (auto layer = w.lock()) removeChild(layer.get());
    hitArr = {0};
    eArr = {{}};
}

void Symbol1copy14_453::unhookStage() {
    if (!player()) return;
    rt::Clip& stage = player()->stage();
    // The names must match those used in ms_dwn(), or a handler would go on running after the
    // release.
    stage.off(rt::Event::Move, "mc_mov");
    stage.off(rt::Event::Release, "mc_up");
    stage.off(rt::Event::EnterFrame, "mc_entr");
}

}  // namespace game2
