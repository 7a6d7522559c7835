// The save record of a game: one flat key-value record in the game's store, driven by one
// table of keys. Each key names where its value comes from (a field of the document, a field
// of the game's globals class, or a value computed by the game), its kind, the value it takes
// when a record lacks it, and any further check. The table is the game's keys before the
// header (`clueArr`), the header of 26 writes common to every game (25 keys: `arr` is written
// twice and the second value stands), then the game's own keys. A key may be written twice
// (the second write of `lastFrame`): the store keeps one value under it.
//
// A record is checked before it is trusted: every present value must fit its key's kind and
// pass its key's check (lastFrame one of the game's resumable frames, item numbers within
// 1..total, ...), and required keys must be present. A record that fails counts as no saved
// game. Reading gives back plain values only: handle keys (sounds, clips, timers of the
// running game) are written as a placeholder and never read.
#pragma once

#include <functional>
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
};

// Keys of one kind for many names, in order (a run of flags of the globals class...).
std::vector<SaveKey> flagKeys(const std::vector<std::string>& names, KeySource source = KeySource::Document);
std::vector<SaveKey> markerKeys(const std::vector<std::string>& names, KeySource source = KeySource::Document);
std::vector<SaveKey> integerKeys(const std::vector<std::string>& names, KeySource source = KeySource::Document);

class SaveRecord {
public:
    // What stands in the record for every handle key.
    static rt::Value placeholder();
    // The common header, in write order, with the play-page values of `config` as defaults.
    static std::vector<SaveKey> header(const DocumentConfig& config);

    explicit SaveRecord(const DocumentConfig& config);

    // Every write, in order: the keys before the header, the header, the keys after it.
    const std::vector<SaveKey>& keys() const { return keys_; }
    // Writes every key (no flush).
    void write(const DocumentGame& game, rt::Store& store) const;
    // Why the stored record cannot be trusted, or nullopt when it can. An empty store is not
    // a record (the caller tests emptiness first).
    std::optional<std::string> check(const DocumentGame& game, const rt::Store& store) const;
    // Reads the stored keys back; a key the record lacks takes its default. Returns false
    // (and reads nothing) when the check fails.
    bool read(DocumentGame& game, const rt::Store& store) const;

private:
    std::vector<SaveKey> keys_;
};

}  // namespace tpl
