#include "game1/FlowersCount.h"

#include "runtime/button.h"

namespace game1 {

namespace {

std::shared_ptr<const tpl::FlagClipDesc> flowersDesc() {
    auto s = std::make_shared<tpl::FlagClipDesc>();
    s->restores = {{{"flowers_count_used"}, tpl::atFrame(4)}};
    s->frames[2].inputOff = true;
    s->frames[2].setFlags = {"designs_seen"};
    // The solved frame shows the designs clue again, so a player who left during the wait
    // (the solving frames never played) still gets the clue of lock "f30".
    s->frames[4].stop = true;
    s->frames[4].inputOn = true;
    s->frames[4].setFlags = {"designs_seen"};
    return s;
}

}  // namespace

plimythnkjm_294::plimythnkjm_294() : FlagClip(flowersDesc(), true) {
    fields().add("d1count", d1count_);
    fields().add("d2count", d2count_);
}

int plimythnkjm_294::count(const std::string& target) const {
    return target == "d1" ? d1count_ : target == "d2" ? d2count_ : 0;
}

void plimythnkjm_294::unrestored() { btn_clk(); }

void plimythnkjm_294::btn_clk() {
    d1count_ = d2count_ = 0;
    for (const char* n : {"d1", "d2"}) {
        rt::armButton(child(n), rt::Event::Click, "on_clks", [this](const rt::PointerEvent& e) {
            if (e.currentTarget) on_clks(*e.currentTarget);
        }, {false, this});
    }
}

void plimythnkjm_294::on_clks(rt::Clip& target) {
    dclip = target.weak_from_this();
    if (target.name() == "d1") ++d1count_;
    if (target.name() == "d2") ++d2count_;
    checks();
}

void plimythnkjm_294::checks() {
    if (d1count_ != kNeedD1 || d2count_ != kNeedD2 || !flagOn("flowers_count_seen")) return;
    setGameFlag("flowers_count_used");
    for (const char* n : {"d1", "d2"}) rt::disarmButton(child(n), rt::Event::Click, "on_clks");
    // Bound to this clip: leaving the close-up during the wait drops it.
    setTimeout(kWaitMs, [this] { gotoAndPlay(2); });
}

}  // namespace game1
