// The bar scroller: the inventory bar clip itself. Its child `content` is the strip holding
// the item icons and the slot marks (laid out by the game); the arrows `Up_Arr` (press) and
// `Down_Arr` (click) page the strip by a fixed step with a short slide, holding the game's
// input lock while it slides. The strip's position is its only state.
#pragma once

#include "runtime/clip.h"
#include "template/RoomConfig.h"

namespace tpl {

class BarScroller : public rt::Clip {
public:
    explicit BarScroller(BarScrollParams params = {});

    void frameScript(int frame) override;
    // Arms the arrows: Up while the strip may go up, Down while it may come down. Arming an
    // armed arrow adds nothing.
    void arr_Fun();
    void udown_fun();
    void ddown_fun();
    void endFun();

    rt::Clip* content() const;
    const BarScrollParams& params() const { return params_; }

private:
    void slide(double by);
    BarScrollParams params_;
};

}  // namespace tpl
