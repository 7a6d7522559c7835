// The exit dialog: its one button okBtn ends the application (the held game saves first).
#pragma once

#include "runtime/clip.h"

namespace shell {

class Symbol1copy42_8 : public rt::Clip {
public:
    void frameScript(int frame) override;
};

}  // namespace shell
