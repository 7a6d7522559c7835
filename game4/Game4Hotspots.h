// The hotspots of game 4's views and the clips around them, as data the clip classes build
// on: a hotspot clip's timeline (frame 1 the closed look in its view, frame 2 "a2" the
// close-up over the view with its content MClip1, the finishing animation from "a3" and the
// finished look "a4", its last frame), a close-up content's timeline with its Down_btn, and
// the view containers placing the hotspots of their views.
//
// Where the second half of the game plugs in: each hotspot class of the map (Game4Tables
// `hotspots()`) and each container class of the views is registered by its own code before
// `registerPlaceholders` runs; that step gives every class still missing a plain stand-in (a
// hotspot whose close-up holds only its Down_btn, a container holding only its hotspots), so
// the game runs at every stage. A class built on `hotspotTimeline` and `containerTimeline`
// keeps the layout, the looks and the protocol the views rely on; Game4Actions holds the
// calls their family tables repeat, HotspotPuzzle the frames a puzzle hotspot shares.
#pragma once

#include <string>
#include <vector>

#include "runtime/registry.h"
#include "runtime/timeline.h"
#include "game4/Game4Tables.h"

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
// A container holding the hotspots of `view`, each of its class in the map.
rt::Timeline containerTimeline(const ViewRow& view);

// The plain content class quor444_52 and the stand-ins of every hotspot and container class
// not registered yet.
void registerPlaceholders(rt::Registry& registry);

}  // namespace game4
