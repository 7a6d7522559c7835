// The save record of a game: one flat key-value record in the game's store, driven by one
// table of keys. Each key names where its value comes from (a field of the document, a field
// of the game's globals class, or a value computed by the game), its kind, the value it takes
// when a record lacks it, and any further check. The table is the game's keys before the
// header (`clueArr`), the header of 26 writes common to every game (25 keys: `arr` is written
// twice and the second value stands), then the game's own keys. A key may be written twice
// (the second write of `lastFrame`): the store keeps one value under it.
//
// A record is checked before it is trusted: every present value must fit its key's kind, lie
// in its key's range and pass its key's check (lastFrame one of the game's resumable frames,
// ...), required keys must be present, and the held list must agree with the record (see
// SaveRecord::check): each held item's taking is in the record, and none of its last uses. A record that fails counts as no saved game; the play page keeps a copy
// of it aside and empties the store (Store::keepAside), so nothing is lost and it is not
// offered again. Reading gives back plain values only: handle keys (sounds, clips, timers of
// the running game) are written as a placeholder and never read. A save writes the declared
// keys only: any other key in the store is dropped, not carried forward.
//
// Declaring a game's keys (games put these in keysBeforeHeader / keysAfterHeader):
//
//   SaveKey::integer("TopCount").inGlobals().within(0, 34)     // a range as data
//   SaveKey::number("panelFrame", 1).inGlobals().within(1, 9)  // numbers too
//   SaveKey::integer("RoundCount").inGlobals().countsPiecesOf(1)
//       // 0 .. the number of itemFlags rows of item 1 (the pieces there are to take)
//   SaveKey::marker("wood1Num").inGlobals()                    // 0 or 1
//
// and tie each item to the flag or marker that records its taking, in the config, and to
// what records its last use:
//
//   c.itemFlags = {{2, "wood1Num"}, {1, "round1Num"}, {1, "round2Num"}, ...};
//   c.itemLastUses = {{2, {"WoodDone"}}, {1, {"round1_hitted", ..., "round5_hitted"}}};
//
// An item with several rows (a counted item, one row per piece) is taken when any of its
// flags is; room games get IconCount1 bounded by their counted item's rows from
// RoomGame::counterKeys(). An Int key without a range accepts what its 32-bit field holds;
// list entries of an IntList likewise. A range is checked before the key's own `check`.
// Declare ranges that play cannot pass: a value the game holds outside its range is written
// at the range's nearer end (with a trace line), so that every record written is trusted.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "runtime/services.h"
#include "runtime/value.h"

namespace tpl {

class DocumentGame;
struct DocumentConfig;

enum class KeySource {
    Document,  // a field of the document class's field table
    Globals,   // a field of the game's globals class (MyVarN)
    Computed,  // the key's own get and set functions
};

// What values a key accepts; a stored value of another kind makes the record untrusted.
enum class KeyKind {
    Flag,       // true or false
    Marker,     // the integer 0 or 1, read as a flag by the families (pick-up markers)
    Int,        // an integer (a whole number is taken as one)
    Number,     // any number
    Text,
    IntList,    // a list of integers
    TextList,   // a list of texts
    MixedList,  // a list of texts and numbers (spot lists that start with "")
    Any,        // any plain value
};

// Whole numbers a key accepts, both ends included. For an IntList it bounds every entry.
struct KeyRange {
    std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    std::int64_t hi = std::numeric_limits<std::int32_t>::max();
};

// An item tied to the save key (a flag, or a 0/1 marker) that records its taking: the record
// may hold the item only while one of its flags is set. Declared in DocumentConfig::itemFlags.
struct ItemFlag {
    int item = 0;
    std::string flag;  // the save key's name
};

// An item's last use, as the record shows it: once every key of `allOf` is set (flags,
// 0/1 markers or counters not 0), and `listed` is in the list under `inList` when that is
// named, the item is used up. Its held entry is never written from then on (a tool still on
// the bar while its last use plays is saved as gone), and a record that holds it is not
// trusted. An item may have several rows (used up by whichever comes first). Declared in
// DocumentConfig::itemLastUses; room games add the rows of their drop table.
struct LastUse {
    int item = 0;
    std::vector<std::string> allOf;
    std::string inList;
    int listed = 0;
};

enum class KeyRole {
    Stored,       // written and read back
    Handle,       // written as the placeholder, never read (objects of the running game)
    Overwritten,  // written, then overwritten by a later write of the same key; not read
};

// Why a present value cannot be trusted, or nullopt.
using KeyCheck = std::function<std::optional<std::string>(const rt::Value& value, const DocumentGame& game)>;

struct SaveKey {
    std::string key;
    std::string field;  // field name in the source's table; "" means the key's own name
    KeySource source = KeySource::Document;
    KeyKind kind = KeyKind::Any;
    KeyRole role = KeyRole::Stored;
    rt::Value def;                      // taken when the record lacks the key (the play-page value)
    bool required = false;              // a record without the key is not trusted
    std::vector<std::string> alsoInto;  // further document fields that take the value on reading
    KeyCheck check;                     // further test of a present value
    // Int, Marker, Number: the values accepted; IntList: every entry. Unset: an Int (or an
    // IntList entry) accepts what a 32-bit integer holds, a Number any finite number.
    std::optional<KeyRange> range;
    // Not 0: the key counts the pieces of this item in hand, 0 up to the number of the
    // config's itemFlags rows for the item (kCountedItem: the room game's counted item). An
    // item without rows is bounded by kMaxPieces only.
    int piecesOf = 0;
    // KeySource::Computed: the value written, and what reading does with it.
    std::function<rt::Value(const DocumentGame&)> get;
    std::function<void(DocumentGame&, const rt::Value&)> set;

    const std::string& fieldName() const { return field.empty() ? key : field; }

    // ---- builders; each key reads from the document unless `.inGlobals()` says otherwise
    static SaveKey flag(std::string name);                        // default false
    static SaveKey marker(std::string name);                      // default 0
    static SaveKey integer(std::string name, int def = 0);
    static SaveKey number(std::string name, double def = 0);
    static SaveKey text(std::string name, std::string def = {});
    static SaveKey intList(std::string name);                     // default empty
    static SaveKey list(std::string name, KeyKind kind, rt::List def);  // TextList, MixedList or Any
    static SaveKey handle(std::string name);
    static SaveKey computed(std::string name, KeyKind kind, std::function<rt::Value(const DocumentGame&)> get,
                            std::function<void(DocumentGame&, const rt::Value&)> set, rt::Value def = {});
    // `total`, written from the game's item count; a record with another count is not trusted.
    static SaveKey itemCount();

    SaveKey& inGlobals() { source = KeySource::Globals; return *this; }
    SaveKey& from(std::string fieldName) { field = std::move(fieldName); return *this; }
    SaveKey& into(std::string fieldName) { alsoInto.push_back(std::move(fieldName)); return *this; }
    SaveKey& checkedBy(KeyCheck c) { check = std::move(c); return *this; }
    SaveKey& overwritten() { role = KeyRole::Overwritten; return *this; }
    SaveKey& mustExist() { required = true; return *this; }
    // Accepts lo..hi only (both included).
    SaveKey& within(std::int64_t lo, std::int64_t hi) { range = KeyRange{lo, hi}; return *this; }
    // Counts the pieces of `item` in hand (see piecesOf).
    SaveKey& countsPiecesOf(int item) { piecesOf = item; return *this; }

    // piecesOf: the room game's counted item (the one row of its counted-item table).
    static constexpr int kCountedItem = -1;
    // The most pieces a counter of an item without itemFlags rows may hold.
    static constexpr std::int64_t kMaxPieces = 1000;
};

// Keys of one kind for many names, in order (a run of flags of the globals class...).
std::vector<SaveKey> flagKeys(const std::vector<std::string>& names, KeySource source = KeySource::Document);
std::vector<SaveKey> markerKeys(const std::vector<std::string>& names, KeySource source = KeySource::Document);
std::vector<SaveKey> integerKeys(const std::vector<std::string>& names, KeySource source = KeySource::Document);

class SaveRecord {
public:
    // The most `score` a record may hold: half of what a 32-bit integer holds, some five
    // years of timed play at 7 a second, leaving as long again before the score could overflow.
    static constexpr std::int64_t kMaxScore = std::numeric_limits<std::int32_t>::max() / 2;
    // `timeCnt` counts down from the ad break's 480 seconds.
    static constexpr std::int64_t kMaxTimeCnt = 480;
    // The longest text a record holds (bytes as stored, a text in a list too) and the most
    // entries of one list: far beyond what any game writes (clock texts, frame labels, clue
    // and spot lists of a few dozen), so that no record grows without end. A stored value
    // beyond them makes the record untrusted; one the game holds is written cut to them.
    static constexpr std::size_t kMaxTextBytes = 1024;
    static constexpr std::size_t kMaxListEntries = 1000;

    // What stands in the record for every handle key.
    static rt::Value placeholder();
    // The common header, in write order, with the play-page values of `config` as defaults.
    static std::vector<SaveKey> header(const DocumentConfig& config);

    explicit SaveRecord(const DocumentConfig& config);
    // What is wrong with the config's save keys and item ties (an empty range, a tie to an
    // item or a key that does not exist); registration refuses such a config.
    static std::vector<std::string> configProblems(const DocumentConfig& config);

    // Every write, in order: the keys before the header, the header, the keys after it.
    const std::vector<SaveKey>& keys() const { return keys_; }
    // The items tied to the flags that record their taking (DocumentConfig::itemFlags).
    const std::vector<ItemFlag>& itemFlags() const { return itemFlags_; }
    // The rows of the items' last uses (DocumentConfig::lastUses).
    const std::vector<LastUse>& lastUses() const { return lastUses_; }
    // A value by key name, from the running game or from a stored record.
    using Lookup = std::function<std::optional<rt::Value>(const std::string& key)>;
    // Whether `item`'s last use is recorded in what `values` gives.
    bool usedUp(int item, const Lookup& values) const;
    // The game's values by key name: its document's fields, then its globals'.
    static Lookup valuesOf(const DocumentGame& game);
    static Lookup valuesOf(const rt::Store& store);
    // Whether a key of that name is written.
    bool declares(const std::string& key) const;
    // What a write changed besides writing the keys.
    struct Written {
        std::vector<std::string> dropped;  // keys no key of the table declares, removed
        std::vector<std::string> limited;  // "score 1073741830": values written at their range's end or cut to the bounds
    };
    // Writes every key (no flush), after dropping the keys no key of the table declares. A
    // whole number or number outside its key's range (a score after years of play) is
    // written at the nearer end of the range, and the held list leaves out the items whose
    // last use the game records (lastUses), so a record the game writes is always one it
    // trusts.
    Written write(const DocumentGame& game, rt::Store& store) const;
    // Removes the keys no key of the table declares; returns their names.
    std::vector<std::string> dropUndeclared(rt::Store& store) const;
    // Why the stored record cannot be trusted, or nullopt when it can. An empty store is not
    // a record (the caller tests emptiness first). Checked: each stored key's presence (when
    // required), kind, range (or pieces) and check; then the held list `array`: no more
    // entries than the game has items, none twice, no item tied by itemFlags held unless
    // one of its flags is present and set (a record that lacks them all does not show the
    // taking: read, the taking would be cleared and the game's next save refused), and no
    // item held whose last use the record shows (lastUses).
    std::optional<std::string> check(const DocumentGame& game, const rt::Store& store) const;
    // Reads the stored keys back; a key the record lacks takes its default. Returns false
    // (and reads nothing) when the check fails. A value its field refuses is named in
    // `refused` (when given) and leaves the field as it was.
    bool read(DocumentGame& game, const rt::Store& store, std::vector<std::string>* refused = nullptr) const;

private:
    std::optional<std::string> heldListProblem(const rt::Value& held, const DocumentGame& game,
                                               const rt::Store& store) const;

    std::vector<SaveKey> keys_;
    std::vector<ItemFlag> itemFlags_;
    std::vector<LastUse> lastUses_;
};

}  // namespace tpl
