// Keyed listener lists. A listener is added and removed by a key (a comparable name, never
// a bare lambda), so adding the same key twice changes nothing and removal needs no handle.
// A listener may be bound to an owner: once the owner is destroyed the listener never runs
// again and its key counts as free, exactly like a timer bound to a clip.
// Listeners run in the order they were added; a dispatch works on the list as it stood when
// it began: a listener removed during a dispatch still runs in that dispatch, and one added
// during it runs from the next dispatch on.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

template <class... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;

    // Adds `fn` under `key`; a key already present keeps its first function and place.
    void add(const std::string& key, Fn fn) {
        prune();
        if (has(key)) return;
        slots_.push_back(std::make_shared<Slot>(Slot{key, std::move(fn), false, {}}));
    }
    // Adds `fn` under `key`, bound to `owner`: it runs only while the owner lives.
    void add(const std::string& key, Fn fn, std::weak_ptr<const void> owner) {
        prune();
        if (has(key)) return;
        slots_.push_back(std::make_shared<Slot>(Slot{key, std::move(fn), true, std::move(owner)}));
    }
    void remove(const std::string& key) {
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            if ((*it)->key == key) {
                slots_.erase(it);
                return;
            }
        }
    }
    bool has(const std::string& key) const {
        return std::any_of(slots_.begin(), slots_.end(), [&](const auto& s) { return s->key == key && s->live(); });
    }
    bool empty() const {
        return std::none_of(slots_.begin(), slots_.end(), [](const auto& s) { return s->live(); });
    }
    void clear() { slots_.clear(); }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (auto& s : slots_)
            if (s->live()) out.push_back(s->key);
        return out;
    }
    // An owner that goes during the dispatch stops its listeners from running in it.
    void emit(Args... args) const {
        auto snapshot = slots_;
        for (auto& s : snapshot)
            if (s->live()) s->fn(args...);
    }

private:
    struct Slot {
        std::string key;
        Fn fn;
        bool bound = false;
        std::weak_ptr<const void> owner;
        bool live() const { return !bound || !owner.expired(); }
    };
    // Drops the listeners whose owner is gone, so their keys can be taken again.
    void prune() {
        slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const auto& s) { return !s->live(); }),
                     slots_.end());
    }
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace rt
