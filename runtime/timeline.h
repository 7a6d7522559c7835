// Timelines are data: a clip class declares its frame count, labels, looks and the children
// placed on its frames in one table; behaviour lives in the class's frame scripts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/look.h"

namespace rt {

// A child placed on a range of the parent's frames. Entering a frame of the range creates
// the child (standing on its own frame 1) unless this placement's instance already exists;
// entering a frame outside the range removes it. The placement is the child's identity:
// another placement with the same class and name makes a fresh instance.
struct Placement {
    std::string cls;    // class name in the registry; "" makes a plain clip drawn by `look`
    std::string name;   // instance name
    int from = 1;       // first frame of the range
    int to = 1;         // last frame of the range (inclusive)
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    Look look;          // the look of a plain clip, or one drawn beneath a class's own look
    std::string text;   // initial text of a TextField
    // Looks for the player (see Clip): the caption in the player's words ("Sofa"), whether
    // the clip is drawn as a control (dimmed while it takes no input), the window its
    // children are shown through, and whether it draws no words inside it (Clip::wordless).
    // An empty caption, false and none keep what the class set.
    std::string caption;
    bool control = false;
    std::optional<Rect> window;
    bool wordless = false;
};

struct Timeline {
    int frames = 1;
    std::vector<std::pair<std::string, int>> labels;  // label, frame number
    Look look;                                         // drawn on every frame
    // Keyed looks: a frame draws the entry with the greatest key at or before it, in
    // addition to `look` (a key of 5 covers frames 5 onward until the next key).
    std::map<int, Look> frameLooks;
    std::vector<Placement> placements;
    // A clip with more than one frame starts playing from frame 1 unless this is false;
    // frame scripts usually stop it.
    bool autoplay = true;
    // Frames from this one on show the clip as done (a solved lock's open frames); 0: none.
    int doneFrom = 0;
};

// Builder for a placement row: place("Cls", "name", from, to, x, y).
inline Placement place(std::string cls, std::string name, int from, int to, double x = 0, double y = 0) {
    Placement p;
    p.cls = std::move(cls);
    p.name = std::move(name);
    p.from = from;
    p.to = to;
    p.x = x;
    p.y = y;
    return p;
}

}  // namespace rt
