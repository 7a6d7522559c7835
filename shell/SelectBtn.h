// A select button of the select screen: carries the game number it launches (`num`).
#pragma once

#include "runtime/clip.h"

namespace shell {

class SelectBtn : public rt::Clip {
public:
    int num = 0;
    SelectBtn() { fields().add("num", num); }
};

}  // namespace shell
