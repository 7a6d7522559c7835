/*
 * Turns a lock's description into a clip table and runs the dials on it. Frame 1 arms the cover or
 * dials through unrestored(), later frames through entered(). Each dial tap goes to FunCall, which
 * turns the dial and then has DiscountFunDone compare the whole row and the gates. A solve stores
 * its flag before the delayed opening starts.
 */
#include "template/families/DialLock.h"

#include "runtime/button.h"

namespace tpl {

DialLockDesc standardDialLock(std::vector<int> answers, std::string gate, std::string solvedFlag,
                              std::vector<Reward> rewards) {
    DialLockDesc s;
    s.answers = std::move(answers);
    s.gates = {std::move(gate)};
    s.solvedFlag = std::move(solvedFlag);
    s.rewards = std::move(rewards);
    return s;
}

std::shared_ptr<const FlagClipDesc> dialLockFrames(const DialLockDesc& lock) {
    auto out = std::make_shared<FlagClipDesc>(lock.clip);
    // Restores are tried in order, so the solved look must come before the member's own, less
    // advanced states.
    if (lock.solvedRestoresLast && !lock.solvedFlag.empty() && lock.lastFrame > 0)
        out->restores.insert(out->restores.begin(), Restore{{lock.solvedFlag}, atFrame(lock.lastFrame)});
    if (lock.offFrame > 0) out->frames[lock.offFrame].inputOff = true;
    if (lock.onFrame > 0) out->frames[lock.onFrame].inputOn = true;
    if (lock.lastFrame > 0) {
        // Adds to whatever script the member already gave this frame: its own rewards stay first
        // and its other settings are kept.
        FrameScript& last = out->frames[lock.lastFrame];
        last.stop = true;
        last.rewards.insert(last.rewards.end(), lock.rewards.begin(), lock.rewards.end());
    }
    return out;
}

// The base is initialised before lock_, so the frames are read from desc before it is moved from.
DialLock::DialLock(std::shared_ptr<const DialLockDesc> desc)
    : FlagClip(dialLockFrames(*desc), true), lock_(std::move(desc)) {
    fields().add("Dclip", [this] {
        auto d = Dclip.lock();
        return d ? rt::Value(d->name()) : rt::Value();
    }, {});
}

rt::Clip* DialLock::dial(int k) const {
    rt::Clip* holder = childPath(lock_->dialHolder);
    return holder ? holder->child(lock_->dialPrefix + std::to_string(k)) : nullptr;
}

void DialLock::unrestored() {
    if (lock_->cover && lock_->coverFrame == 1) {
        Click_Fun();
    } else if (!lock_->cover && lock_->dialFrame == 1) {
        DiscountFun();
    }
}

void DialLock::entered(int frame) {
    // Frame 1 is armed by unrestored(), and only when no restore applied; arming here as well
    // would bypass that choice.
    if (frame == 1) return;
    if (flagOn(lock_->solvedFlag)) {
        // A lock solved while it was away (a save between the solving tap and the opening)
        // shows its open look on its dial frame instead of dials.
        if (lock_->retestOnDialFrame && frame == lock_->dialFrame && lock_->lastFrame > 0)
            show(atFrame(lock_->lastFrame));
        return;
    }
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
    rt::armButton(child("w1"), rt::Event::Click, "w1_clk", [this](const rt::PointerEvent&) { w1_clk(); }, {false, this});
}

void DialLock::w1_clk() {
    rt::disarmButton(child("w1"), rt::Event::Click, "w1_clk");
    if (!lock_->coverFlag.empty()) setGameFlag(lock_->coverFlag);
    gotoAndStop(lock_->dialFrame);
}

void DialLock::DiscountFun() {
    for (int k = 1; k <= dialCount(); ++k) {
        rt::armButton(dial(k), rt::Event::Click, "FunCall", [this](const rt::PointerEvent& e) {
            if (e.currentTarget) FunCall(*e.currentTarget);
        }, {false, this});
    }
}

// On a four-frame dial, a tap on frame 3 shows 4; a tap on 4 shows 1 with wrap, or stays on 4
// without it. The answer test runs in either case.
void DialLock::FunCall(rt::Clip& d) {
    Dclip = d.weak_from_this();
    callGame(lock_->onTurn);
    if (d.currentFrame() < d.totalFrames()) d.gotoAndStop(d.currentFrame() + 1);
    else if (lock_->wrap) d.gotoAndStop(1);
    // Without wrap a dial on its last frame stays there.
    DiscountFunDone();
}

// Dials count from 1 and answers from 0: with answers {3, 1}, dial 1 must show frame 3 and dial 2
// frame 1. A missing dial fails the test.
void DialLock::DiscountFunDone() {
    for (int k = 1; k <= dialCount(); ++k) {
        rt::Clip* d = dial(k);
        if (!d || d->currentFrame() != lock_->answers[static_cast<std::size_t>(k - 1)]) return;
    }
    // With a gate still unset the dials stay armed, and setting the gate later solves nothing by
    // itself: another dial tap has to run the test again.
    if (!allOn(lock_->gates)) return;
    setGameFlag(lock_->solvedFlag);
    callGame(lock_->onSolve);
    // Stops further taps during the wait from turning a dial or solving the lock a second time.
    for (int k = 1; k <= dialCount(); ++k) rt::disarmButton(dial(k), rt::Event::Click, "FunCall");
    // Bound to the lock: leaving the close-up during the wait drops the opening (the solved
    // flag already stands, so the next visit shows the open lock).
    setTimeout(lock_->delayMs, [this] {
        if (lock_->opensOnlyOn > 0 && currentFrame() != lock_->opensOnlyOn) return;
        // Falls back to the lock itself when it has no parent.
        rt::Clip* target = lock_->openOnParent && parent() ? parent() : this;
        playState(*target, lock_->openFrom);
    });
}

}  // namespace tpl
