// The hotspots of game 4's views and the clips around them, as data the clip classes build
// on: a hotspot clip's timeline (frame 1 the closed look in its view, frame 2 "a2" the
// close-up over the view with its content MClip1, the finishing animation from "a3" and the
// finished look "a4", its last frame), a close-up content's timeline with its Down_btn, and
// the view containers placing the hotspots of their views.
//
// Each hotspot class of the map (Game4Tables `hotspots()`) and each container class of the
// views is registered by its own code; `requireViewClasses` refuses a game where one is
// missing. A class built on `hotspotTimeline` and `containerTimeline` keeps the layout, the
// looks and the protocol the views rely on; Game4Actions holds the calls their family tables
// repeat, HotspotPuzzle the frames a puzzle hotspot shares.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game4/Game4Tables.h"
#include "runtime/registry.h"
#include "runtime/timeline.h"
#include "template/document/NameCheck.h"
#include "template/families/SlotBoard.h"

namespace game4 {

// A hotspot's frames: `frames` in all, the last one "a4" (the finished look, shown done), the
// finishing animation from frame 3 ("a3") up to it. `content` is the class of the close-up's
// content MClip1 ("" for none), standing at the close-up's centre.
rt::Timeline hotspotTimeline(int n, int frames = 4, const std::string& content = "quor444_52");
// A close-up content's timeline: `look` at its centre, `frames` frames, the Down_btn below
// (on every frame).
rt::Timeline contentTimeline(rt::Look look, int frames = 1);
// The placement of the close-up content at the centre of hotspot n's close-up.
rt::Placement contentPlacement(int n, const std::string& cls, int from = 2, int to = 2);
// The finished look of hotspot n in a timeline of `frames` frames when it holds pick-ups:
// its name along the top and the pick-ups (by instance, each saying its words) below it, two
// to a row, each placed on the finished look as a control.
void placeRewards(rt::Timeline& tl, int n, const std::vector<std::string>& rewards);
// A container holding the hotspots of `view`, each of its class in the map.
rt::Timeline containerTimeline(const ViewRow& view);

// The slots of a close-up's content (the soap box's cups, the rounds board, the symbol and
// icon slots): one class a row, "a1" (frame 1) the empty slot, a placement played from "a2"
// (input off; a whole item used up), input on again at frame 9, the filled look "a3" (frame
// 10, the row's words) telling the puzzle hotspot above the content (a tpl::SlotBoard).
void registerSlots(rt::Registry& registry, const std::vector<tpl::SlotRow>& slots);
// The content's stages: a tap on the content (on frame 1) fills the first slot that can take
// it; the puzzle arms the content again when told.
std::shared_ptr<tpl::StageClipDesc> slotBoard(const std::vector<tpl::SlotRow>& slots);
// The names game 4's view and finished-look tables carry, checked at its registration (the
// registration notes the check, tpl::noteMemberNames): each view's arrows lead to labels of
// the document and its container stands on the view's frame; each finished look names a
// hotspot of the map and a declared flag.
void checkViewNames(tpl::NameCheck& check, const std::vector<ViewRow>& views, const std::vector<FinishedLook>& finished);

// Throws tpl::ConfigError naming every class of the views not registered in `registry`: the
// plain content quor444_52, a hotspot's class or a view's container class.
void requireViewClasses(const rt::Registry& registry);

}  // namespace game4
