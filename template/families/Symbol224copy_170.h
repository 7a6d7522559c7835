// The exit button clip, placed on a game's timeline as `dm`: its child `dm` is the button,
// armed on frame 1 (visible, hand cursor, a click runs `dm_fun`), which calls `nExitFun` on
// the clip's parent, the hosting game (any DocumentGame).
#pragma once

#include "runtime/clip.h"

namespace tpl {

class Symbol224copy_170 : public rt::Clip {
public:
    void frameScript(int frame) override;
    void dm_fun();
};

}  // namespace tpl
