/*
 * Publishes a dot's number and path mark as named fields.
 */
#include "game2/PathDot.h"

namespace game2 {

PathDot::PathDot() {
    fields().add("num", num);
    fields().add("enab", enab);
}

}  // namespace game2
