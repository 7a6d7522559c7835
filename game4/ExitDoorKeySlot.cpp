#include "game4/ExitDoorKeySlot.h"

#include "game4/ExitDoor.h"
#include "game4/NHouseMc4.h"

namespace game4 {

void quor585_378::frameScript(int frame) {
    NHouseMc4* g = NHouseMc4::of(*this);
    if (!g) return;
    MyVar4& v = g->myVar();
    switch (frame) {
        case 1:
            stop();
            if (v.key2_hitted) gotoAndStop(std::string_view("a3"));
            break;
        case 2:
            g->DisabledFunc();
            g->coomonremo();
            // The key has left the bar: it is in from now on, also in a record saved meanwhile.
            v.key2_hitted = true;
            break;
        case 9: g->EnabledFunc(); break;
        case 10:
            stop();
            if (!v.key_2_hitted)
                for (rt::Clip* p = parent(); p; p = p->parent())
                    if (auto* door = dynamic_cast<quor581_369*>(p)) {
                        door->MClip1Fun();
                        break;
                    }
            break;
        default: break;
    }
}

}  // namespace game4
