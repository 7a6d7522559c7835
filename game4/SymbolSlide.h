// The symbol slide puzzle, hotspot mv13 of view f2. Its close-up opens with a short intro
// (input off: the symbol strip plays, then the controls are armed 1300 ms after the
// opening). The rotate button `rotbtn` moves the slide r1 on to its next symbol (no wrap); a
// tap on the slide pushes it: its piece dd plays its push, and at its end the symbol shown is
// tested. Symbols 8, 3 and 2 pushed in this order, once the symbol clue has been seen
// (SymbolClue), light d1, d2 and d3; the slide returns to its first symbol 300 ms after each
// of the first two. Three pushes in a row that light nothing bring up the try-again sign
// (input off for 1000 ms, then the slide reset) and arm the replay button `visbtn`, which
// shows the strip again. The third light solves it: 500 ms later the finishing animation,
// and the finished look holds symbol icon 2 (item 28).
//
// Every wait of an opening is bound to its content, so a close-up closed meanwhile (the
// slide resets and the rotate button's return run with input on) leaves nothing to run.
#pragma once

#include "game4/HotspotPuzzle.h"
#include "runtime/registry.h"

namespace game4 {

class quor514_304 : public HotspotPuzzle {
public:
    quor514_304();

    void SymbolVisFun();
    void RotFun();
    void MoveFun();
    void MoveSlideFun();
    void SymbolFunDone();
    void ResetFun();
    void ResetFun1();
    void Fun();
    void VisFun();
    void CheckFun();
    void num_fun(int) override {}
    void shown() override;
    // The continue's second read switches input on again (its counters): an intro running
    // since the close-up was opened again keeps input off.
    void reread() override { shown(); }

    double SlideCount = 0;
    bool hitClip1 = false, hitClip2 = false, hitClip3 = false;
    // The intro (or the replay) is running with input off.
    bool intro = false;

protected:
    bool opening() override;
    void rewards() override;

private:
    rt::Clip* slide() const { return part("r1"); }
    rt::Clip* piece() const;
    // A wait bound to the content of this opening.
    void after(int ms, std::function<void()> fn);
};

void registerSymbolSlide(rt::Registry& registry);

}  // namespace game4
