/*
 * Judges a game's saved store from two sides: the file on disk and the behaviour of an app running
 * over it. A caller first fills a record with readStoreFile, then hands that same record to
 * checkThroughGame, which drives a fresh app and compares what it offers with what the file held.
 * storeComplaints scans the app's trace and serves both halves of that drive. Problems come back
 * as text, and an empty string means none were found.
 */
#include "tests/chaos/StoreCheck.h"

#include "runtime/sim_services.h"

namespace chaos {

namespace fs = std::filesystem;

fs::path storeFile(const fs::path& dir, const Game& game) { return dir / (std::string(game.store) + ".store"); }

std::string readStoreFile(const fs::path& dir, const Game& game, rt::Record& record) {
    record.clear();
    const fs::path file = storeFile(dir, game);
    const std::string aside = file.filename().string() + ".damaged";
    std::error_code ec;
    // Matching by prefix also catches copies with something after ".damaged". The error code keeps
    // a directory that can't be listed from throwing; the scan just ends.
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->path().filename().string().rfind(aside, 0) == 0)
            return "the store was kept aside as " + it->path().string();
    auto saved = rt::FileStoreService::readSaved(file);
    using S = rt::FileStoreService::SavedFile::State;
    switch (saved.state) {
        case S::Absent:
            return "";
        case S::Read:
            record = std::move(saved.record);
            return "";
        case S::NotRegular:
            return file.string() + " is not a regular file: " + saved.problem;
        case S::Unreadable:
            return file.string() + " cannot be read: " + saved.problem;
        case S::Damaged:
            return file.string() + " is damaged (not a whole record)";
    }
    return "unknown state of " + file.string();
}

std::string storeComplaints(const rt::Trace& trace, std::size_t from, const Game& game) {
    // The store's own lines: a file set aside ("store NAME: file PATH is damaged; kept as ..."),
    // a save that failed ("store NAME: flush to PATH failed: ..."), a clearing that failed.
    const std::string store = std::string("store ") + game.store + ": ";
    std::string found;
    const auto& lines = trace.lines();
    for (std::size_t i = from; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        // The two "saved record" phrases count anywhere in a line, whichever store it names; the
        // other three must open the line with this game's own prefix.
        bool refused = l.find("saved record ignored") != std::string::npos ||
                       l.find("saved record not loaded") != std::string::npos || l.rfind(store + "file ", 0) == 0 ||
                       l.rfind(store + "flush to ", 0) == 0 || l.rfind(store + "clearing ", 0) == 0;
        if (refused) found += l + "\n";
    }
    return found;
}

namespace {

const rt::Value* lookup(const rt::Record& record, const std::string& key) {
    for (const auto& [k, v] : record)
        if (k == key) return &v;
    return nullptr;
}

}  // namespace

std::string checkThroughGame(Driver& fresh, const Game& game, const rt::Record& record) {
    std::string error;
    // Taken before the app is driven, so lines already in the trace are not held against this
    // check.
    const std::size_t from = fresh.app().trace().lines().size();
    if (!fresh.toPlayPage(game, error)) return "the fresh app did not reach the play page: " + error;
    if (auto c = storeComplaints(fresh.app().trace(), from, game); !c.empty())
        return "the game refused its store:\n" + c;
    const bool offered = fresh.continueOffered();
    // Covers a missing file as well as a whole record without entries, since both leave the record
    // empty.
    if (record.empty()) {
        if (offered) return "continue offered on an empty store";
        return "";
    }
    if (!offered)
        return "the store holds a record (" + rt::recordToJson(record).substr(0, 300) +
               "...) but the play page does not offer continue";
    const rt::Value* last = lookup(record, "lastFrame");
    if (!last || !last->isInt()) return "the record has no whole lastFrame";
    // A lastFrame of 12, for example, makes the script expect "game frame 12" after the tap.
    if (!fresh.run("tap game/loadbtn\nexpect game frame " + std::to_string(last->asInt()) + "\n", error))
        return "continue did not go to the saved frame: " + error;
    if (auto c = storeComplaints(fresh.app().trace(), from, game); !c.empty())
        return "the game refused its record on continue:\n" + c;
    return "";
}

}  // namespace chaos
