// The exit dialog: its one button okBtn ends the application (the held game saves first); a
// tap on the shade around its box closes it, a tap on the box itself does nothing.
#pragma once

#include "runtime/clip.h"

namespace shell {

class Symbol1copy42_8 : public rt::Clip {
public:
    // The dialog's box, in its own coordinates.
    static constexpr rt::Rect kBox{362, 200, 300, 200};

    void frameScript(int frame) override;
};

}  // namespace shell
