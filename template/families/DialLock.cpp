#include "template/families/DialLock.h"

#include "template/RoomGame.h"

namespace tpl {

namespace {

std::shared_ptr<const FlagClipSpec> clipPart(const std::shared_ptr<const DialLockSpec>& s) {
    return std::shared_ptr<const FlagClipSpec>(s, &s->clip);
}

}  // namespace

DialLockSpec standardDialLock(std::vector<int> answers, std::string gate, std::string solvedFlag,
                              std::vector<Reward> rewards) {
    DialLockSpec s;
    s.answers = std::move(answers);
    s.gates = {std::move(gate)};
    s.solvedFlag = solvedFlag;
    s.clip.restores = {{{solvedFlag}, atFrame(4)}};
    s.clip.frames[2].inputOff = true;
    s.clip.frames[3].inputOn = true;
    s.clip.frames[4].stop = true;
    s.clip.frames[4].rewards = std::move(rewards);
    return s;
}

DialLock::DialLock(std::shared_ptr<const DialLockSpec> desc) : FlagClip(clipPart(desc), true), lock_(std::move(desc)) {
    fields().add("Dclip", [this] {
        auto d = Dclip.lock();
        return d ? rt::Value(d->name()) : rt::Value();
    }, {});
}

rt::Clip* DialLock::dial(int k) const { return child(lock_->dialPrefix + std::to_string(k)); }

void DialLock::unrestored() {
    if (lock_->cover && lock_->coverFrame == 1) {
        Click_Fun();
    } else if (!lock_->cover && lock_->dialFrame == 1) {
        DiscountFun();
    }
}

void DialLock::entered(int frame) {
    if (frame == 1 || flagOn(lock_->solvedFlag)) return;
    if (lock_->cover && frame == lock_->coverFrame) {
        stop();
        Click_Fun();
    }
    if (frame == lock_->dialFrame) {
        stop();
        DiscountFun();
    }
}

void DialLock::Click_Fun() {
    rt::Clip* w1 = child("w1");
    if (!w1) return;
    w1->tabEnabled = false;
    w1->buttonMode = true;
    w1->on(rt::Event::Click, "w1_clk", [this](const rt::PointerEvent&) { w1_clk(); });
}

void DialLock::w1_clk() {
    if (rt::Clip* w1 = child("w1")) {
        w1->off(rt::Event::Click, "w1_clk");
        w1->buttonMode = false;
    }
    if (!lock_->coverFlag.empty()) setGameFlag(lock_->coverFlag);
    gotoAndStop(lock_->dialFrame);
}

void DialLock::DiscountFun() {
    for (int k = 1; k <= dialCount(); ++k) {
        rt::Clip* d = dial(k);
        if (!d) continue;
        d->tabEnabled = false;
        d->buttonMode = true;
        d->on(rt::Event::Click, "FunCall", [this](const rt::PointerEvent& e) {
            if (e.currentTarget) FunCall(*e.currentTarget);
        });
    }
}

void DialLock::FunCall(rt::Clip& d) {
    Dclip = d.weak_from_this();
    // Dials only go forward: one on its last frame stays there.
    if (d.currentFrame() < d.totalFrames()) d.gotoAndStop(d.currentFrame() + 1);
    DiscountFunDone();
}

void DialLock::DiscountFunDone() {
    for (int k = 1; k <= dialCount(); ++k) {
        rt::Clip* d = dial(k);
        if (!d || d->currentFrame() != lock_->answers[static_cast<std::size_t>(k - 1)]) return;
    }
    if (!allOn(lock_->gates)) return;
    setGameFlag(lock_->solvedFlag);
    if (lock_->onSolve) {
        if (RoomGame* g = game()) lock_->onSolve(*g);
    }
    for (int k = 1; k <= dialCount(); ++k) {
        if (rt::Clip* d = dial(k)) {
            d->buttonMode = false;
            d->off(rt::Event::Click, "FunCall");
        }
    }
    // Bound to the lock: leaving the close-up during the wait drops the opening (the solved
    // flag already stands, so the next visit shows the open lock).
    const int from = lock_->openFrom;
    setTimeout(lock_->delayMs, [this, from] { gotoAndPlay(from); });
}

}  // namespace tpl
