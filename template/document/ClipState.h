// A clip's frame or label, as the tables of drop rows, restores and rewards name it, and the
// two ways of sending a clip there.
#pragma once

#include <string>

#include "runtime/clip.h"

namespace tpl {

struct ClipState {
    int frame = 0;      // used when > 0
    std::string label;  // used when frame is 0
};

inline ClipState atFrame(int f) { return ClipState{f, {}}; }
inline ClipState atLabel(std::string l) { return ClipState{0, std::move(l)}; }

// Whether `c` shows the state: its frame number, or its current label (the label of the frame
// shown or of the nearest labelled frame before it).
inline bool showsState(const rt::Clip& c, const ClipState& s) {
    return s.frame > 0 ? c.currentFrame() == s.frame : c.currentLabel() == s.label;
}
// Goes to the state and stops (false when the frame or label does not exist).
inline bool showState(rt::Clip& c, const ClipState& s) {
    return s.frame > 0 ? c.gotoAndStop(s.frame) : c.gotoAndStop(std::string_view(s.label));
}
// Plays from the state (false when the frame or label does not exist).
inline bool playState(rt::Clip& c, const ClipState& s) {
    return s.frame > 0 ? c.gotoAndPlay(s.frame) : c.gotoAndPlay(std::string_view(s.label));
}

}  // namespace tpl
