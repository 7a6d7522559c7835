// Registration and timelines of a room game's own common clips: the room timeline with the
// arrows, the bar, the item proxy, the item panel and the hotspots on every view, and the
// registration of the bar, proxy and panel classes under the game's names.
#pragma once

#include <functional>
#include <string>

#include "runtime/registry.h"
#include "runtime/timeline.h"
#include "template/document/DocumentClasses.h"
#include "template/room/RoomConfig.h"

namespace tpl {

// Class names of one game's common clips (each game registers its own, since their frame
// counts and slot counts differ).
struct RoomClassNames {
    std::string bar;    // `pannals`, a BarScroller
    std::string strip;  // its `content`
    std::string proxy;  // `called`, an ItemProxy with one frame per item
    std::string panel;  // `panel`: frame 1 closed, then one frame per page; child `btn`
};

// Stage placement of the template's instances (placeholder art in game coordinates).
struct RoomLayout {
    static constexpr double barX = 0, barY = 60;  // pannals; its strip stands where the bar's params say
};

// A room game's document timeline: the document timeline, and the arrows, bar, proxy, panel
// and drag-box marks on every view, close-up and escape frame. The hotspots of the config
// are placed on their views, each on its row's area with its caption (rows without an area
// in a grid). `content` adds the game's own placements (close-up clips,
// pictures); they come below the item panel and the item proxy, which stay on top.
rt::Timeline roomTimeline(const RoomConfig& config, const RoomClassNames& names,
                          const std::function<void(rt::Timeline&)>& content = {});

// Registers a room game in one step: its bar, strip, proxy and panel (registerRoomClasses),
// and its document class T under `cls` with the room timeline that `content` adds to.
template <class T>
void registerRoomGame(rt::Registry& registry, const std::string& cls, const RoomConfig& config,
                      const RoomClassNames& names, rt::Timeline panel,
                      const std::function<void(rt::Timeline&)>& content);

// Registers the bar, its strip, the proxy and the panel (with `panel` as its timeline)
// under the names given. Refuses (ConfigError, see requireValid) a config that leaves a
// required setting unset, before it registers anything.
void registerRoomClasses(rt::Registry& registry, const RoomConfig& config, const RoomClassNames& names,
                         rt::Timeline panel);

template <class T>
void registerRoomGame(rt::Registry& registry, const std::string& cls, const RoomConfig& config,
                      const RoomClassNames& names, rt::Timeline panel,
                      const std::function<void(rt::Timeline&)>& content) {
    registerRoomClasses(registry, config, names, std::move(panel));
    registerGame<T>(registry, cls, config, roomTimeline(config, names, content));
}

}  // namespace tpl
