/*
 * Expands GAME4_GLOBALS once to register the saved fields and once to reset them, so both follow
 * one list.
 */
#include "game4/MyVar4.h"

namespace game4 {

MyVar4::MyVar4() : GameGlobals("tollimer") {
#define GAME4_FIELD_1(name) fields_.add(#name, name);
#define GAME4_FIELD_2(name, def) fields_.add(#name, name);
    GAME4_GLOBALS(GAME4_FIELD_1, GAME4_FIELD_1, GAME4_FIELD_2, GAME4_FIELD_2)
#undef GAME4_FIELD_1
#undef GAME4_FIELD_2
}

void MyVar4::reset_fun() {
    GameGlobals::reset_fun();
#define GAME4_RESET_B(name) name = false;
#define GAME4_RESET_M(name) name = 0;
#define GAME4_RESET_D(name, def) name = def;
    GAME4_GLOBALS(GAME4_RESET_B, GAME4_RESET_M, GAME4_RESET_D, GAME4_RESET_D)
#undef GAME4_RESET_B
#undef GAME4_RESET_M
#undef GAME4_RESET_D
}

}  // namespace game4
