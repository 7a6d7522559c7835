// A part of one of game 3's puzzles that carries a number of its own, published in its field
// table under the name the puzzle gives it: a bomb button's press count `count`, a sliding
// block's number `mm`, an arrow button's direction `rr`.
#pragma once

#include <string>

#include "runtime/clip.h"

namespace game3 {

class NumberedPart : public rt::Clip {
public:
    explicit NumberedPart(const std::string& field) { fields().add(field, value); }
    int value = 0;

    // The number carried by `c`, or 0 when it is no NumberedPart.
    static int of(const rt::Clip* c) {
        auto* p = dynamic_cast<const NumberedPart*>(c);
        return p ? p->value : 0;
    }
};

}  // namespace game3
