// Data of the clip families that the games share (dial lock, swap puzzle, click-to-reveal,
// state twin, drop target): what a member restores from the game's progress, what each of
// its scripted frames does, and the rewards it offers. A game describes each member with
// these tables; the family classes read them and reach the game through FamilyHost.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "template/document/ClipState.h"
#include "template/document/FamilyHost.h"

namespace tpl {

// A pick-up held by a family clip: its instance, the game's taken flag (or marker) and the
// item. `taken` runs once the pick-up is taken (removesFromBar, jumpsClip, or the game's own).
struct Reward {
    std::string instance;  // "pt", "pt1"
    std::string flag;      // "opener_taken"
    int item = 0;
    GameAction taken;
};

// A restore of frame 1: when every flag of `allOf` is set, the clip jumps to `to` (whose
// frame script then runs). Restores are tried in order, most advanced state first.
struct Restore {
    std::vector<std::string> allOf;
    ClipState to;
};

// A change of a child of the clip on a frame: when any flag of `anyOf` is set (always when
// the list is empty) the child is hidden, or shown, or sent to a frame (and stopped), provided
// every flag of `allOf` is set too. The child may be named by a path below the clip ("g1/s2").
struct ChildRule {
    std::string child;
    std::vector<std::string> anyOf;
    bool hide = false;
    bool show = false;
    int frame = 0;
    std::vector<std::string> allOf;
};

// What one scripted frame of a family clip does, in this order: stop; the first of `jumps`
// whose flags are all set sends the clip on to its state at once (a close-up that opens on
// the look its progress has reached) and ends the script there; input of the whole game off
// or on; flags set; child rules; rewards armed (in a state twin: hidden once taken, left inert
// otherwise); a call into the game; a jump of the game timeline.
struct FrameScript {
    bool stop = false;
    std::vector<Restore> jumps;
    bool inputOff = false;
    bool inputOn = false;
    std::vector<std::string> setFlags;
    std::vector<ChildRule> children;
    std::vector<Reward> rewards;
    GameAction call;
    std::string gameGoto;  // label the game timeline goes to ("" for none)
};

struct FlagClipDesc {
    std::vector<Restore> restores;
    std::map<int, FrameScript> frames;  // frame number -> script (frame 1's runs when no restore applies)
    std::vector<ChildRule> afterRestore; // applied at the end of frame 1's script, on the frame landed on
    // Looks only: what the clip shows, in the player's words, from each listed frame on (the
    // entry with the greatest frame at or before the one shown), set as its caption whenever
    // it enters a frame. A room view's small copy of a close-up says its state so ("open",
    // "2 weights"). Empty: the caption stays as placed.
    std::map<int, std::string> captions;
};

}  // namespace tpl
