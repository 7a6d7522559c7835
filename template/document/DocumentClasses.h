// Registration and timelines of what every game has: the document timeline with the
// template's standard pages and buttons, the bar pager with its strip (icons md1..mdN, slot
// marks nn0..) and the item panel. Games add their own placements (hotspots, close-up clips,
// panel pages) to the timelines these functions return.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "runtime/registry.h"
#include "runtime/timeline.h"
#include "template/document/BarScroller.h"
#include "template/document/DocumentConfig.h"
#include "template/document/NameCheck.h"

namespace tpl {

// What the template's standard buttons and arrows say to the player, by instance name
// (play_btn "Play", hm_btn "Home", Down_btn "Back", ...): one table for every game. The
// timelines below caption their buttons from it; a game placing one of these buttons itself
// takes its caption from here too (standardCaption gives "" for other names).
const std::map<std::string, std::string>& standardCaptions();
std::string standardCaption(const std::string& name);

// The placeholder fills of the standard buttons and of the arrows.
inline constexpr rt::Colour kStandardButton = 0xFFE0C070;
inline constexpr rt::Colour kStandardArrow = 0xFF70A0E0;
// A standard button: a control centred on (x, y) with its caption from the table.
rt::Placement standardButton(const std::string& name, int from, int to, double x, double y, double w, double h,
                             rt::Colour fill);

// The look of item `item` on a bar icon and on the item proxy: its number, and under it the
// short name the config gives it.
rt::Look itemLook(const DocumentConfig& config, int item);

// Classes shared by every game: BarIcon ("BarIcon"), its counted form with `gtxt`
// ("BarIconCounted"), the two-frame continue button ("LoadButton"). Registering twice changes
// nothing that matters. A game registers these first: the name checks of family members
// noted for `registry` before are forgotten.
void registerTemplateClasses(rt::Registry& registry);

// Registers a game's document class T under `cls` with its timeline, after refusing
// (ConfigError) a config that leaves a required setting unset or whose tables, or the
// descs of the family members registered before it, name a flag, label or instance the game
// does not have (requireNames).
template <class T>
void registerGame(rt::Registry& registry, const std::string& cls, const DocumentConfig& config, rt::Timeline timeline) {
    requireValidFor(config, registry);
    requireNames(config, registry, timeline);
    registry.add<T>(cls, std::move(timeline));
}

// The document timeline of any game: frames and labels of the config with a backdrop each
// (written with the frame's title), the play page's play_btn and loadbtn under the game's
// name, the instructions page's how-to-play lines and next_btns, the shell's standard
// buttons, and the final page's again_btn, nxtset and total_txt after the words "Score:".
rt::Timeline documentTimeline(const DocumentConfig& config);

// The panel's timeline: `pages` frames after the closed frame 1, the close button `btn`
// inside its top right corner on every frame. Games add their page clips to it.
struct PanelLayout {
    // The open panel's card about the panel's origin: a little more of it below the origin
    // than above, so that its close button keeps clear of the buttons along the stage's top.
    static constexpr double left = -280, top = -150, width = 560, height = 340;
};
rt::Timeline panelTimeline(int pages);

// Registers the bar pager `barClass` with its strip `stripClass`: one icon per item
// (md1..md<total>, parked off the bar; each of `countedItems` with its count text, the items of
// `iconClasses` of their own class), the slot marks laid out by `params` (`slots` of them),
// and the two arrows. The strip stands in a holder `window` whose window is one page of the
// bar, so only the icons of the page shown are seen and take presses; the arrows lie outside
// it. `config`, when given, names the items on their icons.
void registerBar(rt::Registry& registry, const std::string& barClass, const std::string& stripClass,
                 const BarPagerParams& params, int total, const std::set<int>& countedItems, int slots,
                 const DocumentConfig* config = nullptr, const std::map<int, std::string>& iconClasses = {});

}  // namespace tpl
