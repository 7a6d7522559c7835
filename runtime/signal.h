// Keyed listener lists. A listener is added and removed by a key (a comparable name, never
// a bare lambda), so adding the same key twice changes nothing and removal needs no handle.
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
        if (has(key)) return;
        slots_.push_back(std::make_shared<Slot>(Slot{key, std::move(fn)}));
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
        return std::any_of(slots_.begin(), slots_.end(), [&](const auto& s) { return s->key == key; });
    }
    bool empty() const { return slots_.empty(); }
    void clear() { slots_.clear(); }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (auto& s : slots_) out.push_back(s->key);
        return out;
    }
    void emit(Args... args) const {
        auto snapshot = slots_;
        for (auto& s : snapshot) s->fn(args...);
    }

private:
    struct Slot {
        std::string key;
        Fn fn;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace rt
