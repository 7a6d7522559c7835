/*
 * Decides whether a page's lock waits for a tap or releases the item's rewards. The item calls
 * LockOpenFun on reaching its opened look. The saved flag then leads either straight to opened()
 * or to a button whose tap sets that flag first.
 */
#include "game4/ItemPanel.h"

#include "game4/PanelItem.h"
#include "runtime/button.h"
#include "template/document/FamilyHost.h"

namespace game4 {

namespace {

// For n = 2 this gives "lock2open", one of the saved globals.
std::string openFlag(int n) { return "lock" + std::to_string(n) + "open"; }

}  // namespace

quor370_97* quor370_97::of(const rt::Clip& clip) {
    for (rt::Clip* c = clip.parent(); c; c = c->parent())
        if (auto* p = dynamic_cast<quor370_97*>(c)) return p;
    return nullptr;
}

rt::Clip* quor370_97::lock(int n) const { return child("lock" + std::to_string(n)); }

PanelItem* quor370_97::item() const { return dynamic_cast<PanelItem*>(find("box1")); }

void quor370_97::opened(int n) {
    if (rt::Clip* l = lock(n)) l->gotoAndStop(2);
    if (PanelItem* i = item()) {
        // Already there when the call comes from the item itself: the jump runs nothing.
        tpl::showState(*i, i->item().opened);
        i->lockFun();
    }
}

void quor370_97::LockOpenFun(int n) {
    tpl::FamilyHost* host = tpl::FamilyHost::of(*this);
    rt::Clip* l = lock(n);
    if (!host || !l) return;
    if (host->flag(openFlag(n))) {
        opened(n);
        return;
    }
    if (rt::Clip* bb = l->child("bb")) bb->gotoAndStop(std::string_view("a2"));
    rt::armButton(l, rt::Event::Click, "lockfun", [this, n](const rt::PointerEvent&) { lockfun(n); }, {false, this});
}

void quor370_97::lockfun(int n) {
    tpl::FamilyHost* host = tpl::FamilyHost::of(*this);
    if (!host) return;
    // Set before opened(): showing the opened look can re-enter LockOpenFun through
    // PanelItem::entered, which would arm the lock again if the flag were still false.
    host->setFlag(openFlag(n), true);
    rt::disarmButton(lock(n), rt::Event::Click, "lockfun");
    opened(n);
}

}  // namespace game4
