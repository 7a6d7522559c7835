/*
 * Plays a swap by gliding two tiles and then trading their faces: `MoveFun1` numbers and arms the
 * tiles, `fun1` collects two choices and starts the glides, `endFun` puts both tiles back home
 * with exchanged faces, and `checkFun` tests the board. The choices are weak pointers in `temp`
 * and `secondclip`, and `correctCount` counts finished glides; all three are cleared before the
 * next swap can start.
 */
#include "template/families/SwapPuzzle.h"

#include <algorithm>

#include "runtime/button.h"
#include "runtime/player.h"
#include "template/families/SwapTile.h"

namespace tpl {

namespace {

std::shared_ptr<const FlagClipDesc> clipPart(const std::shared_ptr<const SwapPuzzleDesc>& s) {
    return std::shared_ptr<const FlagClipDesc>(s, &s->clip);
}

// A clip that is gone, or was never chosen, reads as a default value.
rt::Value handleName(const std::weak_ptr<rt::Clip>& w) {
    auto c = w.lock();
    return c ? rt::Value(c->name()) : rt::Value();
}

}  // namespace

rt::Glow swapGlow() {
    rt::Glow g;
    g.colour = 0xFFFFFF00;
    g.alpha = 1;
    g.blurX = 4;
    g.blurY = 4;
    g.strength = 3;
    g.quality = 2;  // medium
    return g;
}

// The base and `glow` read `desc` before `puzzle_` takes it, an order fixed by the declarations.
SwapPuzzle::SwapPuzzle(std::shared_ptr<const SwapPuzzleDesc> desc)
    : FlagClip(clipPart(desc), true), glow(desc->glow.value_or(swapGlow())), puzzle_(std::move(desc)) {
    fields().add("correctCount", correctCount);
    fields().add("temp", [this] { return handleName(temp); }, {});
    fields().add("secondclip", [this] { return handleName(secondclip); }, {});
    fields().add("clip", [this] { return handleName(clip); }, {});
}

SwapTile* SwapPuzzle::tile(int k) const {
    rt::Clip* holder = childPath(puzzle_->tileHolder);
    return holder ? dynamic_cast<SwapTile*>(holder->child(puzzle_->tilePrefix + std::to_string(k))) : nullptr;
}

void SwapPuzzle::setUp() {
    correctCount = 0;
    glow = puzzle_->glow.value_or(swapGlow());
}

void SwapPuzzle::unrestored() {
    setUp();
    if (puzzle_->tileFrame == 1) MoveFun1();
}

void SwapPuzzle::entered(int frame) {
    // Frame 1 is left to `unrestored`, so it is not handled in both places.
    if (frame != 1 && puzzle_->tileFrame > 0 && frame == puzzle_->tileFrame) {
        stop();
        setUp();
        MoveFun1();
    }
}

void SwapPuzzle::MoveFun1() {
    for (int k = 1; k <= puzzle_->tiles; ++k) {
        SwapTile* t = tile(k);
        if (!t) continue;
        // A tile past the end of the list keeps the face it has. Index 0 is unused, so 9 tiles
        // need 10 entries.
        if (static_cast<std::size_t>(k) < puzzle_->startFaces.size()) t->gotoAndStop(puzzle_->startFaces[static_cast<std::size_t>(k)]);
        t->num = k;
        // Home is wherever the tile stands now, so this must not run during a glide.
        t->dx = t->x;
        t->dy = t->y;
        // Arming an armed tile adds nothing (the handler is kept under its key).
        rt::armButton(t, rt::Event::Click, "fun1", [this](const rt::PointerEvent& e) {
            if (auto* st = dynamic_cast<SwapTile*>(e.currentTarget)) fun1(*st);
        }, {false, this});
    }
}

void SwapPuzzle::dropChoices() {
    // The braced list holds copies of the weak pointers, so the members are reset separately
    // below.
    for (auto& w : {temp, secondclip})
        if (auto* t = dynamic_cast<SwapTile*>(w.lock().get())) {
            t->x = t->dx;
            t->y = t->dy;
            t->glow.reset();
        }
    temp.reset();
    secondclip.reset();
    correctCount = 0;
    unlockInput();
}

void SwapPuzzle::fun1(SwapTile& t) {
    callGame(puzzle_->onTap);
    clip = t.weak_from_this();
    auto first = std::dynamic_pointer_cast<SwapTile>(temp.lock());
    if (!first) {
        temp = t.weak_from_this();
        t.glow = glow;
        return;
    }
    // A swap is under way; a third tap must not replace its second tile.
    if (secondclip.lock()) return;
    const auto& lists = puzzle_->neighbours;
    const auto idx = static_cast<std::size_t>(first->num);
    if (idx >= lists.size()) return;
    const auto& next = lists[idx];
    const bool listed = std::find(next.begin(), next.end(), t.num) != next.end();
    if (const int blank = puzzle_->blankFace) {
        // A picture slides into a neighbouring blank; any other second tap drops both choices.
        const bool firstBlank = first->currentFrame() == blank, secondBlank = t.currentFrame() == blank;
        // With blank face 9, a first tile on 4 and a listed second on 9 may swap; 4 and 7, or 9
        // and 9, drop both.
        if (!listed || &t == first.get() || firstBlank == secondBlank) {
            dropChoices();
            return;
        }
    } else if (!listed) {
        return;
    }
    secondclip = t.weak_from_this();
    t.glow = glow;
    // Faces are recorded now because `endFun` exchanges them from `fm`.
    first->fm = first->currentFrame();
    t.fm = t.currentFrame();
    lockInput();
    if (!player()) return;
    auto glide = [this](rt::Clip* c, double x, double y) {
        rt::TweenDesc s;
        s.durationMs = puzzle_->glideMs;
        s.x = x;
        s.y = y;
        s.onComplete = [this] { endFun(); };
        player()->tweens().to(c, std::move(s));
    };
    // All four coordinates are read before either glide starts, so neither target depends on a
    // tile already moving.
    const double fx = first->x, fy = first->y, sx = t.x, sy = t.y;
    glide(first.get(), sx, sy);
    glide(&t, fx, fy);
}

void SwapPuzzle::endFun() {
    // Both tiles of the swap glide; the second glide's end checks the board.
    if (++correctCount < 2) return;
    auto a = std::dynamic_pointer_cast<SwapTile>(temp.lock());
    auto b = std::dynamic_pointer_cast<SwapTile>(secondclip.lock());
    for (auto* t : {a.get(), b.get()}) {
        if (!t) continue;
        // Going home and trading faces keeps the picture the glides ended on, while each tile
        // number keeps its place and its neighbour list.
        t->x = t->dx;
        t->y = t->dy;
        t->glow.reset();
    }
    if (a && b) {
        const int af = a->fm, bf = b->fm;
        a->gotoAndStop(bf);
        b->gotoAndStop(af);
    }
    temp.reset();
    secondclip.reset();
    correctCount = 0;
    unlockInput();
    checkFun();
}

void SwapPuzzle::checkFun() {
    // A goal tile that is missing counts as unsolved.
    for (const auto& [k, face] : puzzle_->goal) {
        SwapTile* t = tile(k);
        if (!t || t->currentFrame() != face) return;
    }
    // A gate still unset leaves the tiles armed, and the test runs again after the next swap.
    if (!allOn(puzzle_->gates)) return;
    setGameFlag(puzzle_->solvedFlag);
    callGame(puzzle_->onSolve);
    for (int k = 1; k <= puzzle_->tiles; ++k) rt::disarmButton(tile(k), rt::Event::Click, "fun1");
    if (puzzle_->delayMs <= 0) {
        gotoAndPlay(puzzle_->solveFrom);
        return;
    }
    // Bound to the puzzle: a puzzle gone meanwhile plays nothing.
    setTimeout(puzzle_->delayMs, [this] { gotoAndPlay(puzzle_->solveFrom); });
}

}  // namespace tpl
