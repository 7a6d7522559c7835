// The save record of a room game: one flat key-value record in the game's store, driven by
// one key table. The 26 header writes (25 keys: `arr` is written twice, the second value
// stands) are the same for every game; the game's own keys follow, each the name of a
// field in the game's field table.
//
// Handle keys (sounds, clips, timers of the running game) are written with a fixed
// placeholder and never read back. A record is checked before it is trusted: lastFrame one
// of the game's view, close-up or escape frames, item numbers within 1..total, every value
// of its field's type; a record that fails counts as no saved game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/fields.h"
#include "runtime/services.h"

namespace tpl {

class RoomGame;

class SaveRecord {
public:
    enum class Source { Game, Globals };
    enum class Kind {
        Plain,      // written and read back
        Handle,     // written as the placeholder, never read
        WriteOnly,  // written, overwritten by a later write of the same key
    };
    struct Key {
        std::string key;
        std::string field;  // field name in the source's table
        Source source = Source::Game;
        Kind kind = Kind::Plain;
        std::vector<std::string> alsoInto;  // further fields that take the value on reading
    };

    // What stands in the record for every handle key.
    static rt::Value placeholder();
    // The common header, in write order.
    static const std::vector<Key>& header();

    explicit SaveRecord(RoomGame& game);

    // Every write, in order: the header, then the game's keys.
    const std::vector<Key>& keys() const { return keys_; }
    // Writes every key (no flush).
    void write(rt::Store& store);
    // Why the stored record cannot be trusted, or nullopt when it can. An empty store is
    // not a record (the caller tests emptiness first).
    std::optional<std::string> check(const rt::Store& store);
    // Reads the plain keys back into the fields; keys missing from the record leave their
    // fields as they stand. Returns false (and reads nothing) when the check fails.
    bool read(const rt::Store& store);

private:
    rt::FieldMap& sourceOf(const Key& k);
    RoomGame& game_;
    std::vector<Key> keys_;
};

}  // namespace tpl
