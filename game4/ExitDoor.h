// The exit door, hotspot mv22 of view f4. Its close-up (quor810_370) shows a lock frame to
// drag open and then the key slot (quor585_378): with key 2 (item 27) selected, a tap on the
// slot turns the key in, the advert countdown stops, the game is marked finished and the
// escape plays (input off from its frame 3 to frame 99) to the final page (frame 100). Its
// finished look "a4" (frame 101) is shown only on entering f4 with the escape begun (a
// record saved during the escape): the run then goes on to its final page.
#pragma once

#include "runtime/clip.h"
#include "runtime/registry.h"

namespace game4 {

class quor581_369 : public rt::Clip {
public:
    void frameScript(int frame) override;
    // Advances the door: the key in starts the escape; the lock open arms the key slot.
    void MClip1Fun();
    // A tap on the key slot: acts with key 2 selected, the lock open and the key not yet in.
    void MClip1fun();

    static constexpr int kEscapeEnd = 100;
    static constexpr int kFinished = 101;
};

// The door, its close-up content, the key slot and the pass-through marker.
void registerExitDoor(rt::Registry& registry);

}  // namespace game4
