// What the clip families need of the game they stand in: progress by name, the game's input
// lock, pick-ups into the game's bar, taking an item off the bar, and clips by path. The
// document base (DocumentGame) answers for every game, whether its progress lives on the
// document class or in its globals class (MyVarN), so one family serves all five games.
#pragma once

#include <functional>
#include <string>

#include "runtime/clip.h"
#include "template/document/ClipState.h"

namespace tpl {

class FamilyHost;

// A call into the game made by a family member (on solving, on a frame, when a reward is
// taken). Members that need more than FamilyHost offers cast it to their own game class.
using FamilyAction = std::function<void(FamilyHost&)>;

class FamilyHost {
public:
    virtual ~FamilyHost() = default;

    // Progress by name: a Boolean field, or an integer field read as set when it is not 0
    // (pick-up markers that hold 0 or 1). The document's field table is searched first, then
    // the globals'. An unknown name reads false and leaves a trace line.
    virtual bool flag(const std::string& name) const = 0;
    // Sets a Boolean field, or an integer field to 1 or 0; an unknown name leaves a trace line.
    virtual void setFlag(const std::string& name, bool value) = 0;
    // The input lock of the whole game: off / on.
    virtual void DisabledFunc() = 0;
    virtual void EnabledFunc() = 0;
    // Arms a pick-up: taken out of tab focus; hidden when `flag` is set; otherwise a button
    // whose press sets `flag`, hides and disarms the pick-up, takes `item` into the bar and
    // then runs `onTaken` (when given).
    virtual void armPickup(rt::Clip* pickup, const std::string& flag, int item, FamilyAction onTaken) = 0;
    // Takes `item` off the bar (every entry of it) and lays the bar out again.
    virtual void removeFromBar(int item) = 0;
    // A clip by path from the game, names joined by '/' ("tbx/tb"); each name is a child of
    // the clip before or else its nearest descendant of that name, as the runner reads paths.
    // Null when a part is missing.
    virtual rt::Clip* path(const std::string& path) const = 0;
    // The game's document clip (its timeline).
    virtual rt::Clip& document() = 0;

    // The selected item of a game whose items are selected on the bar and then used on a
    // target; a game without selection holds none, so these answer false and do nothing.
    // Whether `item` is the selected item.
    virtual bool itemSelected(int item) const { (void)item; return false; }
    // Uses one piece of the selected counted item `item`; false when none can be used.
    virtual bool useSelectedPiece(int item) { (void)item; return false; }
    // Deselects everything.
    virtual void deselectItems() {}
    // Uses up the selected item.
    virtual void useUpSelected() {}

    // The host of `clip`: the game the shell holds (currentSWF) when it is a FamilyHost, else
    // the nearest FamilyHost above the clip (a clip shown in a test without a shell). Null when
    // neither exists: the clip then draws its frames and does nothing else.
    static FamilyHost* of(const rt::Clip& clip);
};

// Reward actions for tables.
// Takes `item` off the bar when the reward is taken.
FamilyAction removesFromBar(int item);
// Sends the clip at `path` (from the game) to `to` when the reward is taken; `play` plays on
// from there, otherwise it stops.
FamilyAction jumpsClip(std::string path, ClipState to, bool play = false);

}  // namespace tpl
