// Game 2's globals: the store "quennard" (`so`) and `lastFrame`, kept for the life of the
// app and published to the runner as "MyVar2". Game 2 keeps all its progress on NHouseMc2.
#pragma once

#include "template/document/GameGlobals.h"

namespace game2 {

class MyVar2 : public tpl::GameGlobals {
public:
    MyVar2() : GameGlobals("quennard") {}
    static MyVar2& of(rt::Player& player) { return GameGlobals::of<MyVar2>(player, "MyVar2"); }
};

}  // namespace game2
