/*
 * Registers the listed globals as fields and resets them after the base.
 */
#include "game4/MyVar4.h"

namespace game4 {

MyVar4::MyVar4() : GameGlobals("tollimer") {
    tpl::addFlagFields(*this, fields_);
}

void MyVar4::reset_fun() {
    GameGlobals::reset_fun();
    tpl::resetFlags(*this);
}

}  // namespace game4
