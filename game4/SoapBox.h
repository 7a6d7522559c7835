// The soap box, hotspot mv27 of view f6: a dial lock of six dials (Game4Locks) behind a gate of
// six golden cups. Its close-up first shows the box face (MClip1) with the cup slots
// goldencup1..goldencup6 (tpl::BoardSlot): with the golden cups (item 12) selected, each tap on
// the face sets one cup into the first empty slot; when the sixth is in, the face turns to the
// dial face (its label "a2") and the dials take taps as any dial lock's.
#pragma once

#include "runtime/registry.h"
#include "template/families/SlotBoard.h"
#include "template/families/DialLock.h"

namespace game4 {

class quor544_492 : public tpl::DialLock, public tpl::SlotBoard {
public:
    explicit quor544_492(std::shared_ptr<const tpl::DialLockDesc> desc) : DialLock(std::move(desc)) {}

    // The gate: all six cups in opens the dial face; otherwise the face takes the next cup.
    void GoldencupFun();
    // Arms the six dials.
    void FunStarts() { DiscountFun(); }
    void slotFilled() override { GoldencupFun(); }
    void reread() override;

protected:
    void entered(int frame) override;
};

void registerSoapBox(rt::Registry& registry);

}  // namespace game4
