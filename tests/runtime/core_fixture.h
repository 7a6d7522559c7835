// A player over an empty service set, with a log that test clips write to.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/player.h"

namespace coretest {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

// A clip whose every frame script writes "<name>:<frame>" to the journal and then runs an
// optional hook (set per instance by the test).
class Logged : public rt::Clip {
public:
    std::function<void(Logged&, int)> hook;
    void frameScript(int frame) override {
        journal().push_back(name() + ":" + std::to_string(frame));
        if (hook) hook(*this, frame);
    }
};

struct Core : ::testing::Test {
    rt::Registry reg;
    rt::Trace trace;
    std::unique_ptr<rt::Player> player;

    void SetUp() override { journal().clear(); }
    rt::Player& start() {
        player = std::make_unique<rt::Player>(reg, rt::Services{}, trace);
        return *player;
    }
};

inline rt::Look square(double size = 10) { return {rt::box(0, 0, size, size, 0xFF808080)}; }

}  // namespace coretest
