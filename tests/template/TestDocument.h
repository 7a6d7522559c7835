// A small game on the document base alone, the way games whose close-ups open in place build
// on it: its progress lives in its globals class, its record writes the clue list before the
// header and lastFrame again after it, then 176 keys of the globals (a mixed spot list, a
// count, flags and 0/1 pick-up markers).
//
// Frames: play page, instructions, room views "main" and "f1", final page. "main" holds a
// pick-up `pk1` (item 1, marker item1Num), the hotspot `mv1` that opens the dial lock `lock`
// in place (its frame 2), and the lock itself: three wrapping dials, answers 3 1 2, gated by
// lockClue, opening from "a3" (input off there, on at 5), its last frame "a4" offering item 2
// (marker wood1Num). "f1" holds the clue `clue` (a cover whose opening sets lockClue; cover
// flag clueCover) and the case `case`, whose inner one-dial lock `inner` (answer 2) opens the
// case. The bar pages sideways: three pages of 321 by `mov_up1` and `mov_dwn`, two seconds a
// slide, and every take brings it back to its first page. The exit button `dm` stands on
// both views.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/registry.h"
#include "template/document/BarScroller.h"
#include "template/document/DocumentGame.h"
#include "template/document/GameGlobals.h"

namespace tpltest {

class DocGlobals : public tpl::GameGlobals {
public:
    DocGlobals();
    void reset_fun() override;

    rt::Value MArr1;  // spot list: "" then the open spots
    int TopCount = 0;
    bool HitClip = false, lockClue = false, lockDone = false, clueCover = false, caseDone = false;
    int item1Num = 0, wood1Num = 0;
    std::array<bool, 167> g{};  // g1..g167

    // The 176 saved names in record order.
    static std::vector<std::string> savedNames();
};

class TestDocument : public tpl::DocumentGame {
public:
    TestDocument();
    tpl::GameGlobals& globals() const override;
    DocGlobals& myVar() const;

protected:
    void enterView(const tpl::FrameRow& row) override;
    void arrowPress(const std::string& arrow) override;
    void takeItem(int item) override;
};

const tpl::DocumentConfig& docConfig();
// The document's bar: three pages of 321 side by side, `mov_up1` forward and `mov_dwn` back
// (on its press), two seconds a slide, three slots a page.
tpl::BarPagerParams docBar();
void registerDocumentClasses(rt::Registry& registry);

}  // namespace tpltest
