#include "game5/SlidingPuzzle.h"

#include "runtime/button.h"
#include "template/families/SwapTile.h"

namespace game5 {

void Symbol115_309::entered(int frame) {
    SwapPuzzle::entered(frame);
    if (frame != puzzle().tileFrame) return;
    for (int k = 1; k <= puzzle().tiles; ++k) {
        tpl::SwapTile* t = tile(k);
        if (!t) continue;
        // The same key as the family's, so solving unhooks it like the family's own.
        rt::disarmButton(t, rt::Event::Click, "fun1");
        rt::armButton(t, rt::Event::Click, "fun1", [this](const rt::PointerEvent& e) {
            if (auto* st = dynamic_cast<tpl::SwapTile*>(e.currentTarget)) slide(*st);
        }, {false, this});
    }
}

void Symbol115_309::slide(tpl::SwapTile& t) {
    if (t.currentFrame() == kBlank || temp.lock()) return;
    const auto& lists = puzzle().neighbours;
    const auto idx = static_cast<std::size_t>(t.num);
    if (idx >= lists.size()) return;
    for (int n : lists[idx]) {
        tpl::SwapTile* blank = tile(n);
        if (!blank || blank->currentFrame() != kBlank) continue;
        fun1(t);
        fun1(*blank);
        // Only the tile that moves glows.
        blank->glow.reset();
        return;
    }
}

}  // namespace game5
