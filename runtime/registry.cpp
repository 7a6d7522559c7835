/*
 * Keeps clip classes and sounds in maps keyed by name and builds clips from them. A class must be
 * added before create can find it; create then makes the object, ties it to the player and the
 * class's shared timeline, and prepares its first frame.
 */
#include "runtime/registry.h"

#include "runtime/clip.h"
#include "runtime/player.h"

namespace rt {

void Registry::add(const std::string& cls, Factory make, Timeline timeline) {
    Entry e;
    e.make = std::move(make);
    e.timeline = std::make_unique<Timeline>(std::move(timeline));
    if (e.timeline->frames < 1) e.timeline->frames = 1;
    // Replacing a name destroys its earlier Timeline, to which existing clips of that class point,
    // so do it before creating any.
    classes_[cls] = std::move(e);
}

void Registry::addPlain(const std::string& cls, Timeline timeline) {
    add(cls, [] { return std::make_shared<Clip>(); }, std::move(timeline));
}

bool Registry::has(const std::string& cls) const { return classes_.count(cls) != 0; }

const Timeline* Registry::timeline(const std::string& cls) const {
    auto it = classes_.find(cls);
    return it == classes_.end() ? nullptr : it->second.timeline.get();
}

std::vector<std::string> Registry::classNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : classes_) out.push_back(k);
    return out;
}

std::shared_ptr<Clip> Registry::create(Player& player, const std::string& cls, const std::string& name) const {
    auto it = classes_.find(cls);
    if (it == classes_.end()) {
        player.trace().line("unknown clip class: " + cls);
        return nullptr;
    }
    auto clip = it->second.make();
    if (!clip) return nullptr;
    // The player, timeline and name are set before init, so a class's own init can use them; the
    // children are built last.
    clip->attachTo(&player, cls, it->second.timeline.get());
    clip->setName(name.empty() ? cls : name);
    clip->init();
    clip->buildInitial();
    return clip;
}

void Registry::addSound(const std::string& cls, SoundDef def) { sounds_[cls] = def; }

const SoundDef* Registry::sound(const std::string& cls) const {
    auto it = sounds_.find(cls);
    return it == sounds_.end() ? nullptr : &it->second;
}

std::vector<std::string> Registry::soundNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : sounds_) out.push_back(k);
    return out;
}

}  // namespace rt
