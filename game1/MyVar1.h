// Game 1's globals: the store "varnholt" (`so`) and `lastFrame`, kept for the life of the
// app and published to the runner as "MyVar1".
#pragma once

#include "template/document/GameGlobals.h"

namespace game1 {

class MyVar1 : public tpl::GameGlobals {
public:
    MyVar1() : GameGlobals("varnholt") {}
    static MyVar1& of(rt::Player& player) { return GameGlobals::of<MyVar1>(player, "MyVar1"); }
};

}  // namespace game1
