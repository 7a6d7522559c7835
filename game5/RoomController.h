// The room controller of one of game 5's four room views: it lays the room's hotspots
// d1..dN over the room picture and holds the room's spot clips m1..mN, paired by number.
// A spot clip shows its room look (frame 1) as part of the room; a click on an armed hotspot
// opens the spot's close-up (frame 2) in place, on top of the room, after the room's delay
// with input off; the Down button of the wrapper around the controller closes it again.
// Which spots can still be opened is the room's spot list (MArr1..MArr4 of MyVar5); the open
// spot (TopCount) and the open flag (HitClip) are kept there too, so a continued game opens
// the same close-up again when the controller arms.
//
// A controller is created anew, without hooks, each time its room view is shown; its
// frame-1 script arms the hotspots of the spots still listed.
#pragma once

#include <memory>

#include "runtime/clip.h"

namespace game5 {

class NHouseMc5;

class RoomController : public rt::Clip {
public:
    // `room` 1..4 (main, f1, f2, f3).
    explicit RoomController(int room);

    void frameScript(int frame) override;

    // Arms the hotspots of the spots still listed and opens the saved close-up again.
    void MoveFun1();
    // The click on an armed hotspot: opens its spot after the room's delay.
    void m_fun1(rt::Clip& hotspot);
    // Puts the spot clip opened last on top and shows its close-up.
    void setFun();
    // Closes the open close-up: the room's arrows back, every spot clip on its room look.
    void endFun();
    // Spot `spot` of this room is finished: it leaves the list and its hotspot goes inert.
    void arrSpliceFun(int spot);

    int room() const { return room_; }
    int spotCount() const;
    // The opening and closing delay of the room: longer in main (room 1) than in the others.
    static constexpr int kMainDelayMs = 200, kOtherDelayMs = 20;
    int delayMs() const { return room_ == 1 ? kMainDelayMs : kOtherDelayMs; }
    rt::Clip* hotspot(int k) const;
    rt::Clip* spotClip(int k) const;

    std::weak_ptr<rt::Clip> mclip;  // the spot clip opened (or reopened) last
    std::weak_ptr<rt::Clip> dclip;  // and its hotspot

private:
    NHouseMc5* game() const;
    rt::Clip* downButton() const;
    // A close-up is open: the room cannot be left and the Down button shows.
    void showOpen();
    // The arrows and back button the room shows when no close-up is open.
    void showClosed();
    int room_;
};

}  // namespace game5
