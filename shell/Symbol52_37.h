// The home confirmation HomeMc: yes (hmeyes_Btn) leaves the game, no (hmeno_Btn) goes back to it.
// Its question says that the game will be saved only where leaving saves it.
#pragma once

#include <string>

#include "runtime/clip.h"

namespace shell {

class Symbol52_37 : public rt::Clip {
public:
    static constexpr const char* kSaves = "Go home? Your game will be saved.";
    static constexpr const char* kNothingSaved = "Go home?";

    void frameScript(int frame) override;
    // Words the question for a game that leaving saves, or not.
    void ask(bool saves);
};

}  // namespace shell
