// Game 3's globals: the store "morvadine" (`so`), `lastFrame`, `TopCount` (carried in the
// save record only, always 0) and `my_papers_hit`, the five-papers holder handed out in this
// run. Kept for the life of the app and published to the runner as "MyVar3".
#pragma once

#include "template/document/GameGlobals.h"

namespace game3 {

class MyVar3 : public tpl::GameGlobals {
public:
    MyVar3() : GameGlobals("morvadine") {
        fields_.add("TopCount", TopCount);
        fields_.add("my_papers_hit", my_papers_hit);
    }
    static MyVar3& of(rt::Player& player) { return GameGlobals::of<MyVar3>(player, "MyVar3"); }

    double TopCount = 0;
    bool my_papers_hit = false;

    void reset_fun() override {
        lastFrame = 0;
        TopCount = 0;
        my_papers_hit = false;
    }
};

}  // namespace game3
