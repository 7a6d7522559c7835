/*
 * Switches a hotspot clip between its closed and open look and keeps the game's named fields in
 * step with it. Both open and reopen pass through take, which remembers the clip weakly with its
 * number and control look, and finish with landed, which clears the record if the clip has already
 * left its open state. Later close restores the clip from what was remembered, and settle rewrites
 * the record from it.
 */
#include "template/select/InPlaceCloseUps.h"

#include "template/document/DocumentGame.h"
#include "template/select/GameFields.h"

namespace tpl {


InPlaceCloseUps::InPlaceCloseUps(DocumentGame& game, const CloseUpParams& params, std::function<void()> arrowsChanged)
    : game_(game), params_(params), arrowsChanged_(std::move(arrowsChanged)) {}

void InPlaceCloseUps::setNumber(rt::Clip& clip, const std::string& field, int value) {
    auto& f = clip.fields();
    if (!f.has(field)) {
        // The getter and the setter share this one int, and the pointer they both hold keeps it
        // alive as long as the field.
        auto held = std::make_shared<int>(0);
        f.add(field, [held] { return rt::Value(*held); },
              [held](const rt::Value& v) {
                  if (!v.isNumber()) return false;
                  *held = static_cast<int>(v.asInt());
                  return true;
              });
    }
    f.set(field, rt::Value(value));
}

int InPlaceCloseUps::numberOf(const rt::Clip& clip, const std::string& field, int fallback) {
    auto v = clip.fields().get(field);
    return v && v->isNumber() ? static_cast<int>(v->asInt()) : fallback;
}

void InPlaceCloseUps::recordIndex(rt::Clip& clip) {
    if (rt::Clip* container = clip.parent()) setNumber(clip, "ind", container->childIndex(&clip));
}

void InPlaceCloseUps::setCurrent(rt::Clip* clip) {
    current_ = clip ? clip->weak_from_this() : std::weak_ptr<rt::Clip>();
}

bool InPlaceCloseUps::isOpen() const { return game_.flag(params_.openFlag); }

int InPlaceCloseUps::number() const { return readNumber(game_, params_.topCount); }

void InPlaceCloseUps::setOpen(bool open, int n) {
    game_.setFlag(params_.openFlag, open);
    writeNumber(game_, params_.topCount, n);
}

bool InPlaceCloseUps::showsOpen(const rt::Clip& clip) const {
    return params_.openUntilClosed ? !showsState(clip, params_.closedState) : showsState(clip, params_.openState);
}

void InPlaceCloseUps::landed(rt::Clip& clip) {
    // The frame script may have moved on at once (a puzzle already solved shows its finished
    // look, whose own script ends the close-up): then nothing stays open, and the view keeps
    // its arrows, also after a record saved in the wait before the finishing animation.
    if (!showsOpen(clip)) setOpen(false, 0);
}

void InPlaceCloseUps::take(rt::Clip& clip, int n) {
    setCurrent(&clip);
    currentNumber_ = n;
    wasControl_ = clip.control;
    clip.control = false;
}

// The index is not recorded here: recordIndex has to run earlier, or close finds no `ind` and
// leaves the clip where it is, on top.
void InPlaceCloseUps::open(rt::Clip& clip, int n) {
    take(clip, n);
    if (rt::Clip* container = clip.parent()) container->raiseToTop(&clip);
    // The flag is up before the state change, so a script run by it already finds the close-up
    // open. The call to landed comes after both writes so that it can take them back.
    game_.setFlag(params_.openFlag, true);
    showState(clip, params_.openState);
    if (!params_.viewFrame.empty()) writeNumber(game_, params_.viewFrame, game_.currentFrame());
    writeNumber(game_, params_.topCount, n);
    landed(clip);
    if (arrowsChanged_) arrowsChanged_();
}

rt::Clip* InPlaceCloseUps::reopen(rt::Clip& container, int first, int last, const std::function<bool(int)>& never) {
    const int n = number();
    rt::Clip* clip = nullptr;
    // With first 1 and last 3, a recorded 5 is no hotspot of this view, and the record is cleared
    // below.
    if (isOpen() && n >= first && n <= last && !(never && never(n)))
        clip = container.child(params_.prefix + std::to_string(n));
    if (!clip) {
        // Nothing of this view is open (or a record named a hotspot this view has not).
        setOpen(false, 0);
        return nullptr;
    }
    take(*clip, n);
    showState(*clip, params_.openState);
    // Has to come before the raise, or the top position would be the one close returns the clip
    // to.
    recordIndex(*clip);
    container.raiseToTop(clip);
    if (!params_.viewFrame.empty()) writeNumber(game_, params_.viewFrame, game_.currentFrame());
    landed(*clip);
    return clip;
}

void InPlaceCloseUps::close() {
    rt::Clip* clip = current();
    if (!clip) return;
    setOpen(false, 0);
    if (arrowsChanged_) arrowsChanged_();
    clip->control = wasControl_;
    showState(*clip, params_.closedState);
    if (rt::Clip* container = clip->parent()) container->setChildIndex(clip, numberOf(*clip, "ind", container->childIndex(clip)));
}

void InPlaceCloseUps::settle() {
    rt::Clip* clip = current();
    if (clip && showsOpen(*clip)) setOpen(true, currentNumber_);
    else setOpen(false, 0);
    if (arrowsChanged_) arrowsChanged_();
}

// Only the flag drops. The number keeps its value, but reopen tests the flag first and so opens
// nothing from it.
void InPlaceCloseUps::ended() {
    game_.setFlag(params_.openFlag, false);
    if (arrowsChanged_) arrowsChanged_();
}

void InPlaceCloseUps::leave() {
    setCurrent(nullptr);
    currentNumber_ = 0;
    writeNumber(game_, params_.topCount, 0);
}

}  // namespace tpl
