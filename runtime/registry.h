// The class registry: clip classes and sound classes created by name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/timeline.h"

namespace rt {

class Clip;
class Player;

// A sound class: an embedded sound found by name. The desktop runner makes a placeholder
// tone from it; the headless one only records it.
struct SoundDef {
    int durationMs = 300;   // length of one play
    double pitchHz = 440;   // placeholder tone
    bool music = false;     // a loop-friendly placeholder (background music)
};

class Registry {
public:
    using Factory = std::function<std::shared_ptr<Clip>()>;

    // Registers a clip class with its timeline; registering a name again replaces it.
    void add(const std::string& cls, Factory make, Timeline timeline = {});
    template <class T> void add(const std::string& cls, Timeline timeline = {}) {
        add(cls, [] { return std::make_shared<T>(); }, std::move(timeline));
    }
    // A class without behaviour of its own: a plain clip drawn from its timeline.
    void addPlain(const std::string& cls, Timeline timeline);

    bool has(const std::string& cls) const;
    const Timeline* timeline(const std::string& cls) const;
    std::vector<std::string> classNames() const;

    // Creates an instance standing on frame 1 with its frame-1 children built and its frame-1
    // entry pending (the caller, or the child pass of the parent's entry, runs it). An
    // unknown class yields null and a trace line.
    std::shared_ptr<Clip> create(Player& player, const std::string& cls, const std::string& name = "") const;

    void addSound(const std::string& cls, SoundDef def = {});
    const SoundDef* sound(const std::string& cls) const;
    std::vector<std::string> soundNames() const;

private:
    struct Entry {
        Factory make;
        std::unique_ptr<Timeline> timeline;  // stable address: instances point at it
    };
    std::map<std::string, Entry> classes_;
    std::map<std::string, SoundDef> sounds_;
};

}  // namespace rt
