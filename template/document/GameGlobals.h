// A game's globals (MyVar1, MyVar2, ...): its local store `so`, opened by name on first use,
// `lastFrame`, the frame of the view shown last, and whatever progress the game keeps there
// (declared in `fields()` under their own names, so save keys, families and the runner reach
// them). They live as long as the app (kept by the player), so they outlive a game instance
// that home drops.
#pragma once

#include <string>

#include "runtime/fields.h"
#include "runtime/player.h"
#include "runtime/services.h"

namespace tpl {

class GameGlobals {
public:
    explicit GameGlobals(std::string storeName);
    virtual ~GameGlobals() = default;
    GameGlobals(const GameGlobals&) = delete;
    GameGlobals& operator=(const GameGlobals&) = delete;

    // The game's store; null until `open` ran.
    rt::Store* so = nullptr;
    int lastFrame = 0;

    // Sets lastFrame back to 0; games with more globals override it to reset them too (new
    // game and the final page call it).
    virtual void reset_fun() { lastFrame = 0; }

    rt::FieldMap& fields() { return fields_; }
    const std::string& storeName() const { return storeName_; }

    // Opens the store on first use; later calls change nothing.
    void open(rt::Player& player);

    // The globals of type T kept under `name` by the player, opened and published to the
    // runner as a field source under `name` on first use.
    template <class T> static T& of(rt::Player& player, const std::string& name) {
        T& g = player.keep<T>(name);
        if (!g.so) {
            g.open(player);
            player.setFieldSource(name, [&g] { return &g.fields(); });
        }
        return g;
    }

protected:
    rt::FieldMap fields_;

private:
    std::string storeName_;
};

}  // namespace tpl
