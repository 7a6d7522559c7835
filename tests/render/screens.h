// Test screens for the renderer: placements of plain clips drawn from their own looks, and
// the options of a headless app that shows a screen's root class.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "app/app_host.h"
#include "runtime/timeline.h"

namespace rendertest {

inline rt::Placement plain(std::string name, double x, double y, rt::Look look) {
    rt::Placement p = rt::place("", std::move(name), 1, 1, x, y);
    p.look = std::move(look);
    return p;
}

// A headless app hosting `root`, quiet, with its stores in `dataDir`.
inline app::AppOptions headlessOptions(const std::string& root, const std::filesystem::path& dataDir) {
    app::AppOptions o;
    o.headless = true;
    o.rootClass = root;
    o.traceToStderr = false;
    o.dataDir = dataDir.string();
    return o;
}

}  // namespace rendertest
