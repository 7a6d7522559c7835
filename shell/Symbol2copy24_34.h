// The walkthrough prompt watch_vid: yes (vid_Btn) and no (vidNo_Btn).
#pragma once

#include "runtime/clip.h"

namespace shell {

class Symbol2copy24_34 : public rt::Clip {
public:
    void frameScript(int frame) override;
};

}  // namespace shell
