// A dot of the dot path (d1..d20): its number and whether it is in the path drawn now. The
// dot path sets both when it arms its dots.
#pragma once

#include "runtime/clip.h"

namespace game2 {

class PathDot : public rt::Clip {
public:
    PathDot();
    int num = 0;
    bool enab = false;  // in the path: it joins no more until freed
};

}  // namespace game2
