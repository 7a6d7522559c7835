// Registration and timelines of a game's common clips: the document timeline with the
// template's instances, the bar pager with its strip (icons md1..mdN, slot marks nn0..),
// the item proxy and the item panel. Games add their own placements (hotspots, close-up
// clips, panel pages) to the timelines these functions return.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "runtime/registry.h"
#include "runtime/timeline.h"
#include "template/RoomConfig.h"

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

// Classes shared by every game: BarIcon ("BarIcon"), its counted form with `gtxt`
// ("BarIconCounted"), the two-frame continue button ("LoadButton"), plain buttons and
// arrows ("RoomButton", "RoomArrow"), drag-box marks ("DragMark"), and "TextField" when the
// registry has none yet. Registering twice changes nothing that matters.
void registerTemplateClasses(rt::Registry& registry);

// Registers a game's document class T under `cls` with its timeline, after refusing
// (ConfigError) a config that leaves a required setting unset.
template <class T>
void registerGame(rt::Registry& registry, const std::string& cls, const DocumentConfig& config, rt::Timeline timeline) {
    requireValid(config);
    registry.add<T>(cls, std::move(timeline));
}

// The document timeline of any game: frames and labels of the config with a backdrop each,
// the play page's play_btn and loadbtn, next_btns on the instructions page, the shell's
// standard buttons, and again_btn, total_txt and nxtset on the final page.
rt::Timeline documentTimeline(const DocumentConfig& config);

// A room game's document timeline: the document timeline, and the arrows, bar, proxy, panel
// and drag-box marks on every view, close-up and escape frame. The hotspots of the config
// are placed on their views. `content` adds the game's own placements (close-up clips,
// pictures); they come below the item panel and the item proxy, which stay on top.
rt::Timeline roomTimeline(const RoomConfig& config, const RoomClassNames& names,
                          const std::function<void(rt::Timeline&)>& content = {});

// The panel's timeline: `pages` frames after the closed frame 1, the close button `btn`
// on every frame. Games add their page clips to it.
rt::Timeline panelTimeline(int pages);

// Registers the bar pager `barClass` with its strip `stripClass`: one icon per item
// (md1..md<total>, parked off the bar; the counted item's with its count text, the items of
// `iconClasses` of their own class), the slot marks laid out by `params` (`slots` of them),
// and the two arrows.
void registerBar(rt::Registry& registry, const std::string& barClass, const std::string& stripClass,
                 const BarPagerParams& params, int total, int countedItem, int slots,
                 const std::map<int, std::string>& iconClasses = {});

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
