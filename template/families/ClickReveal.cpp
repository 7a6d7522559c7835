/*
 * Builds the description of a covered clip and runs its one tap. Construction hands the clip part
 * to FlagClip; when frame 1 finds nothing to restore, unrestored() arms the cover, and the tap
 * disarms it, records the flag and moves to frame 2.
 */
#include "template/families/ClickReveal.h"

#include "runtime/button.h"

namespace tpl {

namespace {

// Shares ownership of the whole description while pointing at its clip member, so the table lives
// as long as the base holds it, without a copy.
std::shared_ptr<const FlagClipDesc> clipPart(const std::shared_ptr<const ClickRevealDesc>& s) {
    return std::shared_ptr<const FlagClipDesc>(s, &s->clip);
}

}  // namespace

ClickRevealDesc clickReveal(std::string coverFlag, int last, FrameScript lastScript, bool animated, int onAt) {
    ClickRevealDesc s;
    s.coverFlag = coverFlag;
    s.animated = animated;
    if (!coverFlag.empty()) s.clip.restores = {{{coverFlag}, atFrame(last)}};
    lastScript.stop = true;
    s.clip.frames[last] = std::move(lastScript);
    // Follows the assignment above, which would otherwise wipe these switches when `last` is 2 or
    // equals `onAt`.
    if (animated) {
        s.clip.frames[2].inputOff = true;
        if (onAt > 0) s.clip.frames[onAt].inputOn = true;
    }
    return s;
}

ClickReveal::ClickReveal(std::shared_ptr<const ClickRevealDesc> desc) : FlagClip(clipPart(desc), true), reveal_(std::move(desc)) {}

void ClickReveal::unrestored() { Click_Fun(); }

void ClickReveal::Click_Fun() {
    rt::armButton(child(reveal_->cover), rt::Event::Click, "w1_clk", [this](const rt::PointerEvent&) { w1_clk(); },
                  {false, this});
}

void ClickReveal::w1_clk() {
    rt::disarmButton(child(reveal_->cover), rt::Event::Click, "w1_clk");
    // Set before any animation, so leaving during it keeps the cover open.
    if (!reveal_->coverFlag.empty()) setGameFlag(reveal_->coverFlag);
    constexpr int kOpened = 2;  // the open look, or the first frame of the opening
    if (reveal_->animated) {
        gotoAndPlay(kOpened);
    } else {
        gotoAndStop(kOpened);
    }
}

}  // namespace tpl
