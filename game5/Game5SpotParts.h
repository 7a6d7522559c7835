// What the spot clips of game 5's rooms share, and the parts of registerSpotClasses, one per
// file: Game5Locks (dial locks), Game5Puzzles (the sliding and swap puzzles), Game5Boards (the
// boards), Game5Spots (pick-ups, openables, item-use targets, clue views, and these helpers).
//
// Every spot clip stands at the origin of its room controller and draws in stage units: its
// room look (frame 1) under its hotspot, its close-up (frame 2 on) over the whole room picture.
#pragma once

#include <string>

#include "game5/Game5Content.h"
#include "runtime/geometry.h"
#include "runtime/registry.h"
#include "runtime/timeline.h"
#include "template/document/FamilyHost.h"

namespace game5 {

// The middle of the room picture, where every close-up centres its parts.
inline constexpr double kCX = kRoomArea.x + kRoomArea.w / 2, kCY = kRoomArea.y + kRoomArea.h / 2;

// Where the hotspot of spot `spot` of room `room` stands.
rt::Point at(int room, int spot);

// The spot clip handed out its last reward: its spot leaves the room's list and the close-up
// closes at once.
tpl::GameAction finishes(int spot);
tpl::GameAction inputOff();
// Spot `spot` of room `room` leaves its list (a solved puzzle retires the spot that held its
// clue or gate).
tpl::GameAction retires(int room, int spot);

// A spot clip's timeline: `frames` stopped frames, the room look at its hotspot on frame 1
// and the close-up from frame 2 on.
rt::Timeline spotTimeline(int frames, rt::Point p, const std::string& roomText, const std::string& title);
// The last frame of a finished spot: its emptied room look, shown as done.
void emptiedLook(rt::Timeline& tl, int frame, rt::Point p, const std::string& text);
// The state line `g1` of a room look.
rt::Placement stateLine(const std::string& cls, rt::Point p);
rt::Placement reward(const std::string& name, int from, int to, double x, double y, int item);

void registerLocks(rt::Registry& registry);
void registerPuzzles(rt::Registry& registry);
void registerBoards(rt::Registry& registry);
void registerSmallSpots(rt::Registry& registry);

}  // namespace game5
