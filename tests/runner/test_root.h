// A small root class for the runner's tests: buttons, a locked panel, a covered button, a
// timeline, a text field, a drag and drop, a store, a link, sounds, keys, activation, the
// network and the advert services, with what happened kept in its field table.
#pragma once

#include <vector>

#include "runtime/clip.h"
#include "runtime/registry.h"

namespace testroot {

// Fields of a globals object reached as `MyVar.X`.
struct Globals {
    bool flag = false;
    rt::FieldMap fields;
    Globals() { fields.add("flag", flag); }
};

class Panel : public rt::Clip {
public:
    int count = 0;
    Panel() { fields().add("count", count); }
};

class Anim : public rt::Clip {
public:
    void frameScript(int frame) override {
        if (frame == 1 || frame == 10) stop();
    }
};

class TestRoot : public rt::Clip {
public:
    int taps = 0, presses = 0, moves = 0, lockedTaps = 0, underTaps = 0, hiddenTaps = 0;
    int activations = 0, deactivations = 0, stageActivations = 0, stageDeactivations = 0;
    int netChanges = 0, adReceived = 0, adFailed = 0, adDismissed = 0, videoFilled = 0, videoNotFilled = 0;
    bool hovering = false, dropped = false, online = false;
    double level = 0.5;
    std::string word = "start", lastKey, arch;
    std::vector<int> list{1, 2, 3};

    TestRoot();
    ~TestRoot() override;
    void init() override;
    void frameScript(int frame) override;

private:
    void wire();
    bool wired_ = false;
};

// Registers TestRoot and the classes and sounds it uses.
void registerClasses(rt::Registry& registry);

}  // namespace testroot
