// The dot path of close-up "f17": 20 dots (PathDot d1..d20) on which the player draws a path
// with one drag. A press on a dot starts it; while the pointer is down a glowing rubber band
// runs from the last dot reached to the pointer, and on every frame the pen `dragclip`, which
// follows the pointer, takes the first free dot it overlaps into the path and joins it with a
// glowing line. The release judges the path: its first eight dots 1, 2, 3, 8, 13, 18, 19, 20
// with both paper pieces on their board (`all_paperpiece_hit`) accept it, which takes the
// paper clue off the bar, keeps the drawn path on screen for 900 ms with the game's input
// off and then plays the opening (frames 2 to 15), at whose end lies the key of door 2
// (item 11). Any other path vanishes and the dots are free again.
//
// The stage handlers and the wait are bound to this clip: once it is gone (the close-up left,
// the game dropped) none of them runs.
#pragma once

#include <memory>
#include <vector>

#include "runtime/clip.h"
#include "template/families/FlagClip.h"

namespace game2 {

class PathDot;

class Symbol1copy14_453 : public tpl::FlagClip {
public:
    Symbol1copy14_453();

    void frameScript(int frame) override;

    void fun1();               // arms the dots, every one free
    void ms_dwn(PathDot& dot); // a press on a dot starts the path
    void dummyFun();           // a new layer for the segment from the last dot
    void mc_mov();             // the rubber band to the pointer
    void mc_entr();            // the pen takes a dot into the path
    void mc_up();              // the release judges the path
    void checkFun();
    void EndFun();             // after acceptance: the lines go, the opening plays

    PathDot* dot(int k) const;

    static constexpr int kDots = 20;
    static constexpr int kLastFrame = 15;
    static constexpr int kAcceptWaitMs = 900;
    static constexpr const char* kLayerClass = "G2PathLayer";

    std::vector<int> ptArr1;   // the answer, index 0 unused
    std::vector<int> hitArr;   // the path, dot numbers in the order reached; index 0 unused
    std::vector<std::weak_ptr<rt::Clip>> eArr;  // the finished segments' layers; index 0 unused
    std::weak_ptr<rt::Clip> con;   // the layer of the segment being drawn
    std::weak_ptr<rt::Clip> clip;  // the dot the press began on
    double startX = 0, startY = 0, endX = 0, endY = 0;
    rt::Glow glow;

protected:
    void unrestored() override { fun1(); }

private:
    rt::Clip* newLayer();
    void drawSegment(rt::Clip& layer, double toX, double toY);
    void clearLines();
    void unhookStage();
};

}  // namespace game2
