// The item panel (`panel` of the document): frame 1 closed and off stage, frames 2 to 10 the
// pages of the nine viewable items. Four pages hold a lock (lock1 paper 2, lock2 the
// cellotape, lock3 the ball, lock4 the toy): when the viewed item reaches its opened look the
// lock lights up to be tapped open, and once open the item's rewards can be taken.
#pragma once

#include "runtime/clip.h"

namespace game4 {

class PanelItem;

class quor370_97 : public rt::Clip {
public:
    // Lock n's state for the item that reached its opened look: open (its rewards armed), or
    // lit and waiting for a tap.
    void LockOpenFun(int n);
    // A tap on lock n: open, and the item's rewards armed.
    void lockfun(int n);
    void Lock1openFun() { LockOpenFun(1); }
    void Lock2openFun() { LockOpenFun(2); }
    void Lock3openFun() { LockOpenFun(3); }
    void Lock4openFun() { LockOpenFun(4); }

    rt::Clip* lock(int n) const;
    // The item the page shows (its `box1`).
    PanelItem* item() const;
    // The panel that holds `clip`.
    static quor370_97* of(const rt::Clip& clip);

private:
    void opened(int n);
};

}  // namespace game4
