// What the clip families need of the game they stand in: progress by name, the game's input
// lock, pick-ups into the game's bar, taking an item off the bar, and clips by path. The
// document base (DocumentGame) answers for every game, whether its progress lives on the
// document class or in its globals class (MyVarN), so one family serves all five games.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/clip.h"
#include "template/document/ClipState.h"

namespace tpl {

class FamilyHost;

// A clip an action reaches by path from the game, and the state it sends the clip to (none
// when it only shows, hides or calls it).
struct ActionPath {
    std::string path;
    std::optional<ClipState> to;
};

namespace detail {
// The game class a call takes by reference: the parameter of a function, of a function
// pointer or of a lambda's (or std::function's) call operator.
template <class F> struct ActionGame : ActionGame<decltype(&F::operator())> {};
template <class R, class G> struct ActionGame<R (*)(G&)> { using type = G; };
template <class C, class R, class G> struct ActionGame<R (C::*)(G&)> { using type = G; };
template <class C, class R, class G> struct ActionGame<R (C::*)(G&) const> { using type = G; };
// Callables that may be empty: function pointers and std::functions.
template <class F> inline constexpr bool mayBeEmpty = std::is_pointer_v<F>;
template <class S> inline constexpr bool mayBeEmpty<std::function<S>> = true;
}  // namespace detail

// A call into the game made by a table row or a family member (a drop row's ending, a
// hand-out, on solving, on a frame, when a reward is taken). It is built from any callable
// that takes the game by reference: one taking FamilyHost& runs in every game; one taking a
// game class (RoomGame&, SelectGame&, a game's own document class) runs when the game is of
// that class and does nothing in any other. An action built from a path or from flags names
// them (reaches, reads), so that the game's registration checks them like any other name of
// its tables.
class GameAction {
public:
    GameAction() = default;
    GameAction(std::nullptr_t) {}
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, GameAction> && !std::is_same_v<std::decay_t<F>, std::nullptr_t>)
    GameAction(F fn) {
        using D = std::decay_t<F>;
        using G = std::remove_cv_t<typename detail::ActionGame<D>::type>;
        if constexpr (detail::mayBeEmpty<D>) {
            if (!static_cast<bool>(fn)) return;
        }
        if constexpr (std::is_same_v<G, FamilyHost>) {
            fn_ = std::move(fn);
        } else {
            fn_ = [fn = D(std::move(fn))](FamilyHost& host) {
                if (auto* game = dynamic_cast<G*>(&host)) fn(*game);
            };
        }
    }

    void operator()(FamilyHost& host) const {
        if (fn_) fn_(host);
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }

    // Records a clip the action reaches by `path` from the game (sent to `to`, when given).
    GameAction& reaches(std::string path, std::optional<ClipState> to = std::nullopt) {
        paths_.push_back({std::move(path), std::move(to)});
        return *this;
    }
    const std::vector<ActionPath>& paths() const { return paths_; }
    // Records flags the action reads or sets.
    GameAction& reads(const std::vector<std::string>& flags) {
        flags_.insert(flags_.end(), flags.begin(), flags.end());
        return *this;
    }
    const std::vector<std::string>& flags() const { return flags_; }

private:
    std::function<void(FamilyHost&)> fn_;
    std::vector<ActionPath> paths_;
    std::vector<std::string> flags_;
};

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
    virtual void armPickup(rt::Clip* pickup, const std::string& flag, int item, GameAction onTaken) = 0;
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
GameAction removesFromBar(int item);
// Sends the clip at `path` (from the game) to `to` when the reward is taken; `play` plays on
// from there, otherwise it stops.
GameAction jumpsClip(std::string path, ClipState to, bool play = false);
// Shows or hides the clip at `path` (from the game).
GameAction showsClip(std::string path, bool shown);
// Runs `fn` on the clip at `path` (from the game); nothing when the clip is missing.
GameAction withClip(std::string path, std::function<void(rt::Clip&, FamilyHost&)> fn);
// Runs `first`, then `second`; it names what both name.
GameAction inTurn(GameAction first, GameAction second);
// The flags `stem``from` .. `stem``to` ("star_hitted1" .. "star_hitted5").
std::vector<std::string> numberedFlags(const std::string& stem, int from, int to);
// A set completed: once every flag of `pieces` is set, sets `done` and sends the clip at
// `path` to `to` (playing on from there when `play`, else stopping there). Run after each
// piece is placed.
GameAction completesSet(std::vector<std::string> pieces, std::string done, std::string path, ClipState to,
                        bool play = false);

}  // namespace tpl
