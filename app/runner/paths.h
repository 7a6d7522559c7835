// Clip paths and fields of the runner's scripts. A PATH is instance names joined by `/`,
// each a descendant at any depth of the one before, the nearest match winning; `shell` and
// `game` may start it. A FIELD is `SOURCE.NAME` for a named field source, else `PATH.NAME`.
#pragma once

#include <optional>
#include <string>

#include "runtime/player.h"
#include "runtime/value.h"

namespace app::script {

// A PATH resolved against the tree as it stands.
struct Resolution {
    rt::Clip* clip = nullptr;
    bool ambiguous = false;
    std::string error;  // why no clip was found, with the candidates
};

// A FIELD read now.
struct FieldRead {
    std::optional<rt::Value> value;
    std::string error;
};

class ClipPaths {
public:
    explicit ClipPaths(rt::Player& player) : player_(player) {}

    Resolution resolve(const std::string& path) const;
    // The clip at `path`; a failure (code 1) with the candidates when there is none.
    rt::Clip& need(const std::string& path) const;
    FieldRead readField(const std::string& desc) const;

private:
    rt::Player& player_;
};

}  // namespace app::script
