// Buttons and input switches, the way every layer arms them: a button is a clip with the
// hand cursor, out of keyboard tab focus (unless asked to keep it), whose handler is hooked
// under a key, so arming twice changes nothing and disarming needs only the key.
#pragma once

#include <string>

#include "runtime/clip.h"

namespace rt {

struct ButtonOptions {
    bool keepTab = false;          // leave the clip in tab focus (default: taken out)
    const Clip* owner = nullptr;   // the handler runs only while this clip lives (see Clip::on)
};

// Hand cursor on, tab focus off, `fn` hooked on `type` under `key`. A null clip is ignored.
void armButton(Clip* c, Event type, const std::string& key, Handler fn, ButtonOptions opts = {});
// The handler under `key` taken off and the hand cursor with it: the clip is no button.
void disarmButton(Clip* c, Event type, const std::string& key);
// The input switch of a clip and everything it holds (its own input and its children's).
void setInput(Clip& c, bool on);

}  // namespace rt
