/*
 * Implements the simulated platform services on top of the clock and the trace. Sound keeps a log
 * of channels and works out from the clock whether one still plays, so no timer ends a sound. A
 * store is read into memory when it is opened, worked on there, and written back through a
 * temporary file on flush; a file or record that can't be used is kept under another name. Advert
 * calls change their flags at once and send their events through a clock timer that does nothing
 * once the service is destroyed. Network and application changes update the state first and then
 * notify listeners.
 */
#include "runtime/sim_services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "runtime/clock.h"
#include "runtime/registry.h"
#include "runtime/trace.h"

namespace fs = std::filesystem;

namespace rt {

namespace {

// Copies the text straight away, because a later strerror call may reuse its buffer.
std::string errnoText(int err) { return std::strerror(err); }

}  // namespace

// ---------------------------------------------------------------- sound

SimSound::SimSound(const Registry& registry, const Clock& clock, Trace& trace)
    : registry_(registry), clock_(clock), trace_(trace) {}

// Returns 0 for an unknown class; real ids start at 1, so 0 can stand for "no channel". Entries
// are not erased when a sound ends or is stopped, which is what lets everPlayed and playCount look
// back over the whole run.
ChannelId SimSound::play(const std::string& cls, bool loop) {
    const SoundDef* def = registry_.sound(cls);
    if (!def) {
        trace_.line("sound: unknown sound class '" + cls + "'");
        return 0;
    }
    ChannelId id = next_++;
    // The duration is copied into the entry, so later queries need only the entry and the clock,
    // not the registry.
    channels_[id] = Entry{clock_.now(), cls, loop, false, def->durationMs, -1};
    return id;
}

void SimSound::stop(ChannelId channel) {
    auto it = channels_.find(channel);
    // A second stop leaves the entry alone, so stoppedAt keeps the time of the first one.
    if (it == channels_.end() || it->second.stopped) return;
    it->second.stopped = true;
    it->second.stoppedAt = clock_.now();
}

void SimSound::stopAll() {
    for (auto& [id, e] : channels_) {
        if (!e.stopped) {
            e.stopped = true;
            e.stoppedAt = clock_.now();
        }
    }
}

bool SimSound::playing(ChannelId channel) const {
    auto it = channels_.find(channel);
    if (it == channels_.end()) return false;
    const Entry& e = it->second;
    if (e.stopped) return false;
    // The end is exclusive: a one-shot of 300 ms started at 1000 plays at 1299 and no longer at
    // 1300.
    return e.loop || clock_.now() < e.time + e.durationMs;
}

bool SimSound::everPlayed(const std::string& cls) const {
    for (auto& [id, e] : channels_) {
        if (e.cls == cls) return true;
    }
    return false;
}

bool SimSound::nowPlaying(const std::string& cls) const {
    for (auto& [id, e] : channels_) {
        if (e.cls == cls && playing(id)) return true;
    }
    return false;
}

// Counts starts, so channels that were stopped or have run out are included.
int SimSound::playCount(const std::string& cls) const {
    int n = 0;
    for (auto& [id, e] : channels_) {
        if (e.cls == cls) ++n;
    }
    return n;
}

// ---------------------------------------------------------------- local store

class FileStoreService::FileStore : public Store {
public:
    // `path` empty: memory only.
    FileStore(std::string name, fs::path path, Trace& trace)
        : name_(std::move(name)), path_(std::move(path)), trace_(trace) {
        if (!path_.empty()) load();
    }

    const std::string& name() const override { return name_; }

    std::optional<Value> get(const std::string& key) const override {
        for (auto& kv : data_) {
            if (kv.first == key) return kv.second;
        }
        return std::nullopt;
    }

    // Changes memory only; the file follows at the next flush. Overwriting in place keeps the
    // key's position: after setting a, b and then a again, the order is still a, b.
    void set(const std::string& key, Value value) override {
        for (auto& kv : data_) {
            if (kv.first == key) {
                kv.second = std::move(value);
                return;
            }
        }
        data_.emplace_back(key, std::move(value));
    }

    void remove(const std::string& key) override {
        for (auto it = data_.begin(); it != data_.end(); ++it) {
            if (it->first == key) {
                data_.erase(it);
                return;
            }
        }
    }

    bool has(const std::string& key) const override { return get(key).has_value(); }

    std::vector<std::string> keys() const override {
        std::vector<std::string> out;
        out.reserve(data_.size());
        for (auto& kv : data_) out.push_back(kv.first);
        return out;
    }

    bool empty() const override { return data_.empty(); }
    // Length of the record as JSON text, not the number of keys, and without the newline that
    // flush adds. Use empty() to test for no keys.
    std::size_t size() const override { return recordToJson(data_).size(); }

    // A memory-only store has nothing to write and reports success. On failure the record stays in
    // memory, so a later flush can try again.
    bool flush() override {
        if (path_.empty()) return true;
        std::string error;
        if (!writeAtomically(recordToJson(data_) + "\n", error)) {
            trace_.line("store " + name_ + ": flush to " + path_.string() + " failed: " + error);
            return false;
        }
        return true;
    }

    // The record in memory is emptied first, whatever then happens to the file.
    void clear() override {
        data_.clear();
        if (path_.empty()) return;
        if (::unlink(path_.c_str()) == 0) {
            syncDir();
            return;
        }
        // The store was never saved, so there is no file to remove and nothing to report.
        if (errno == ENOENT) return;
        // The file could not be removed; an empty store written in its place does as well.
        std::string error;
        if (!writeAtomically("{}\n", error)) {
            trace_.line("store " + name_ + ": clearing " + path_.string() + " failed: " + error);
        }
    }

    // Keeps a copy of the record as it stands in memory, including changes not yet flushed, and
    // then empties the store. False means that no copy could be made, and then both the record and
    // its file are left untouched.
    bool keepAside(const std::string& why) override {
        const std::string msg = "store " + name_ + ": record " + why;
        if (path_.empty()) {
            trace_.line(msg + "; a store in memory only, so nothing kept; emptied");
            data_.clear();
            return true;
        }
        std::string error;
        fs::path kept = writeAside(recordToJson(data_) + "\n", error);
        if (kept.empty()) {
            trace_.line(msg + "; could not be kept aside (" + error + "); left as it is");
            return false;
        }
        trace_.line(msg + "; kept as " + kept.string() + "; emptied");
        // Must come after the copy is written: clear() drops the record and removes the file,
        // which would otherwise be the last places holding the data.
        clear();
        return true;
    }

private:
    void load() {
        // Runs before the check for a store file, because a first save that was cut short leaves a
        // temporary file and no store file.
        removeLeftovers();
        std::error_code ec;
        // Looks at the path itself without following a link, so a link whose target is gone still
        // counts as something there and goes on to readSaved.
        auto st = fs::symlink_status(path_, ec);
        if (ec || st.type() == fs::file_type::not_found) return;  // a new store

        SavedFile saved = readSaved(path_);
        switch (saved.state) {
            // Absent is possible here if the file disappears after the check above; its record is
            // empty, as for a new store.
            case SavedFile::State::Absent:
            case SavedFile::State::Read: data_ = std::move(saved.record); return;
            case SavedFile::State::NotRegular: setAside("is " + saved.problem); return;
            case SavedFile::State::Unreadable: setAside("cannot be read (" + saved.problem + ")"); return;
            case SavedFile::State::Damaged: setAside("is damaged"); return;
        }
    }

    // A save killed between writing its temporary file and renaming it leaves that file
    // behind (`<name>.store.tmp.XXXXXX`, six letters or digits as mkstemp makes them). No
    // save of this store is under way while it opens, so they are all leftovers.
    void removeLeftovers() const {
        std::string prefix = path_.filename().string() + ".tmp.";
        std::error_code ec;
        int removed = 0;
        // A directory that does not exist yet sets `ec`, and the loop is skipped. An error part
        // way ends the sweep, and what remains is tried again at the next opening.
        for (auto it = fs::directory_iterator(path_.parent_path(), ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
            std::string file = it->path().filename().string();
            // For a store named "save" the prefix "save.store.tmp." has 15 characters, so only
            // names of exactly 21 pass. Store names with a file contain no dot, so another store's
            // temporary files can't match this prefix.
            if (file.size() != prefix.size() + 6 || file.compare(0, prefix.size(), prefix) != 0) continue;
            bool made = std::all_of(file.begin() + static_cast<std::ptrdiff_t>(prefix.size()), file.end(),
                                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
            std::error_code typeError;
            // The type is read without following links: a directory or link that happens to have
            // such a name is left alone, and so is an entry whose type can't be read.
            if (!made || it->symlink_status(typeError).type() != fs::file_type::regular) continue;
            if (::unlink(it->path().c_str()) == 0) ++removed;
        }
        if (removed > 0) {
            syncDir();
            trace_.line("store " + name_ + ": removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
                        " left by an interrupted save");
        }
    }

    // Moves the file out of the way without overwriting an earlier damaged copy, so that it
    // can be looked at later; the store itself opens empty.
    // The i-th name a file kept aside takes: `<name>.store<suffix>`, then `<suffix>.1` ...;
    // none of them ends in ".store", so no store ever reads one.
    fs::path asideName(const std::string& suffix, int i) const {
        fs::path candidate = path_;
        // `+=` appends to the file name itself, where `/` would start a new path component.
        candidate += i == 0 ? suffix : suffix + "." + std::to_string(i);
        return candidate;
    }
    // Bounds the search for a free name: the plain suffix, then .1 up to .999.
    static constexpr int kAsideNames = 1000;

    void setAside(const std::string& why) {
        std::error_code ec;
        fs::path aside;
        for (int i = 0; i < kAsideNames; ++i) {
            fs::path candidate = asideName(".damaged", i);
            // rename would replace an existing target, so a free name has to be found first.
            // Checking the link itself makes a dangling link count as taken.
            if (!fs::exists(fs::symlink_status(candidate, ec))) {
                aside = candidate;
                break;
            }
        }
        std::string msg = "store " + name_ + ": file " + path_.string() + " " + why;
        if (!aside.empty() && ::rename(path_.c_str(), aside.c_str()) == 0) {
            syncDir();
            trace_.line(msg + "; kept as " + aside.string() + "; opened empty");
        } else {
            trace_.line(msg + "; could not be kept aside; opened empty");
        }
    }

    // A temporary file in the store's directory holding `data`, written and synced; its path,
    // or "" (and `error`) when it could not be made.
    std::string writeTemporary(const std::string& data, std::string& error) const {
        // The store's own directory is used because rename and link work only within one file
        // system.
        fs::path dir = path_.parent_path();
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) {
            error = "cannot create " + dir.string() + ": " + ec.message();
            return {};
        }
        std::string tmpl = path_.string() + ".tmp.XXXXXX";
        // mkstemp writes the chosen name over the X's, so it needs a writable buffer ending in a
        // null character.
        std::vector<char> tmp(tmpl.begin(), tmpl.end());
        tmp.push_back('\0');
        int fd = ::mkstemp(tmp.data());
        if (fd < 0) {
            error = "cannot create a temporary file: " + errnoText(errno);
            return {};
        }
        // Shared exit for errors after the file exists. The message is built first because close
        // and unlink may change errno.
        auto fail = [&](const std::string& what) {
            error = what + ": " + errnoText(errno);
            if (fd >= 0) ::close(fd);
            ::unlink(tmp.data());
            return std::string();
        };
        std::size_t done = 0;
        // write may take only part of the data: if 4096 of 10000 bytes go out, the next round
        // starts at offset 4096 with 5904 left. A call interrupted by a signal before writing
        // anything is repeated.
        while (done < data.size()) {
            ssize_t n = ::write(fd, data.data() + done, data.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                return fail("write");
            }
            done += static_cast<std::size_t>(n);
        }
        // The contents must reach the disk before the file gets its final name; otherwise a crash
        // could leave that name on an incomplete file.
        if (::fsync(fd) != 0) return fail("fsync");
        int rc = ::close(fd);
        // Cleared before the result is checked, so that fail() does not close the descriptor a
        // second time.
        fd = -1;
        if (rc != 0) return fail("close");
        return std::string(tmp.data());
    }

    // Temporary file in the same directory, written and synced, then renamed over the store
    // file and the directory synced: a crash leaves either the old or the new file whole.
    bool writeAtomically(const std::string& data, std::string& error) const {
        std::string tmp = writeTemporary(data, error);
        if (tmp.empty()) return false;
        // rename replaces the old file in one step, so there is no moment at which the store's
        // name is missing or refers to half a file.
        if (::rename(tmp.c_str(), path_.c_str()) != 0) {
            error = "rename: " + errnoText(errno);
            ::unlink(tmp.c_str());
            return false;
        }
        syncDir();
        return true;
    }

    // Writes `data` whole under the first free name of `<name>.store.untrusted`, `.1` ...,
    // never over an existing file (a link fails where the name is taken); the path, or "".
    fs::path writeAside(const std::string& data, std::string& error) const {
        std::string tmp = writeTemporary(data, error);
        if (tmp.empty()) return {};
        fs::path kept;
        // Only a taken name moves the search on; another link error would very likely repeat for
        // each candidate, so it ends the loop.
        for (int i = 0; i < kAsideNames && kept.empty(); ++i) {
            fs::path candidate = asideName(".untrusted", i);
            if (::link(tmp.c_str(), candidate.c_str()) == 0) {
                kept = candidate;
            } else if (errno != EEXIST) {
                error = "link: " + errnoText(errno);
                break;
            }
        }
        // `error` is still empty here only when each candidate failed because its name was taken.
        if (kept.empty() && error.empty()) error = "every name for it is taken";
        ::unlink(tmp.c_str());
        // One sync covers both the new name and the removal of the temporary one. The data
        // survives that removal because the kept name is a second link to the same file.
        syncDir();
        return kept;
    }

    // Renames, links and removals are changes to the directory, so syncing the file alone does not
    // make them last through a crash. It is a best effort: failures are not reported to the
    // caller.
    void syncDir() const {
        int dfd = ::open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd < 0) return;
        ::fsync(dfd);
        ::close(dfd);
    }

    std::string name_;
    fs::path path_;
    Trace& trace_;
    Record data_;
};

FileStoreService::FileStoreService(fs::path dir, Trace& trace) : dir_(std::move(dir)), trace_(trace) {}

// Only reads: unlike opening a store, it renames and removes nothing, so it can be used to inspect
// a file. The record is filled only in the Read state and is empty in the others.
FileStoreService::SavedFile FileStoreService::readSaved(const fs::path& file) {
    SavedFile saved;
    std::string text;
    switch (readRegularFile(file, kMaxFileBytes, text, saved.problem)) {
        case FileRead::Missing: saved.state = SavedFile::State::Absent; return saved;
        case FileRead::NotRegular: saved.state = SavedFile::State::NotRegular; return saved;
        // A file over kMaxFileBytes (64 << 20 = 67108864 bytes) is reported as Unreadable, like a
        // failed read; `problem` tells the cases apart.
        case FileRead::TooLarge:
        case FileRead::Failed: saved.state = SavedFile::State::Unreadable; return saved;
        case FileRead::Read: break;
    }
    auto record = recordFromJson(text);
    if (!record) {
        saved.state = SavedFile::State::Damaged;
        saved.problem = "damaged";
        return saved;
    }
    saved.state = SavedFile::State::Read;
    saved.record = std::move(*record);
    return saved;
}

// Defined here because destroying the map of unique_ptr needs the complete FileStore, which the
// header only declares. Nothing is flushed on the way, so changes made since the last flush are
// lost.
FileStoreService::~FileStoreService() = default;

// Dots and slashes are excluded, so "../x" fails. The ranges are spelled out, which keeps the
// result independent of the locale.
bool FileStoreService::validName(const std::string& name) {
    if (name.empty() || name.size() > 100) return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// The same name gives the same object each time, so its users share one record. The reference
// stays valid as long as the service, since the stores are held by pointer and not removed from
// the map.
Store& FileStoreService::open(const std::string& name) {
    auto it = stores_.find(name);
    if (it != stores_.end()) return *it->second;
    fs::path path;
    if (!validName(name)) {
        trace_.line("store: refused store name '" + name +
                    "' (letters, digits, '_' and '-' only); kept in memory only");
    } else if (!dir_.empty()) {
        path = dir_ / (name + ".store");
    }
    auto store = std::make_unique<FileStore>(name, path, trace_);
    Store& ref = *store;
    // A refused name is entered too, so later calls return the same memory-only store without
    // another trace line.
    stores_.emplace(name, std::move(store));
    return ref;
}

// Returns an empty path when neither variable holds an absolute path; a service built with that
// keeps its stores in memory only.
fs::path FileStoreService::defaultDir() {
    // Relative values of these variables are ignored, as the XDG rules ask.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return fs::path(xdg) / "escapepack";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return fs::path(home) / ".local" / "share" / "escapepack";
    return {};
}

// ---------------------------------------------------------------- network

void SimNetwork::setInterfaces(std::vector<NetInterface> list) {
    // Compares position by position, so the same interfaces in another order count as a change.
    bool same = list.size() == interfaces_.size();
    for (std::size_t i = 0; same && i < list.size(); ++i) {
        same = list[i].name == interfaces_[i].name && list[i].active == interfaces_[i].active;
    }
    if (same) return;
    // Stored before the signal goes out, so a listener that calls interfaces() sees the new list.
    interfaces_ = std::move(list);
    changed.emit();
}

// Goes through setInterfaces, so repeating a state notifies nothing: on a new network, which
// starts with "sim0" active, setOnline(true) is silent.
void SimNetwork::setOnline(bool online) { setInterfaces({NetInterface{"sim0", online}}); }

// ---------------------------------------------------------------- application

SimApp::SimApp(std::string arch) : arch_(arch.empty() ? machineArch() : std::move(arch)) {}

// Records the request and notifies; it does not end the process itself. The flag is set before the
// signal, so a listener that calls exit() again returns at once and `exiting` goes out a single
// time.
void SimApp::exit() {
    if (exitRequested_) return;
    exitRequested_ = true;
    exiting.emit();
}

std::string SimApp::machineArch() {
    struct utsname u {};
    if (::uname(&u) != 0 || u.machine[0] == '\0') return "unknown";
    return u.machine;
}

// ---------------------------------------------------------------- browser

bool SimBrowser::launch(const std::string& url, const std::string& target) {
    // Nothing is really opened: the link is logged for links() and reported as launched.
    links_.push_back(url);
    trace_.line("browser: open " + url + " (" + target + ")");
    return true;
}

void SimBrowser::refuse(const std::string& url) {
    // Leaves links_ alone, so that list holds launched links only.
    trace_.line("browser: refused link '" + url + "' (only http and https links open)");
}

// ---------------------------------------------------------------- adverts

namespace {

bool online(const SimNetwork& network) {
    for (auto& i : network.interfaces()) {
        if (i.active) return true;
    }
    return false;
}

// The reason a request is not filled now, or "" when it fills.
std::string refusal(const SimNetwork& network, AdMode mode) {
    // Checked before the mode, so even Fill gives "Network error" while no interface is active.
    if (!online(network)) return "Network error";
    switch (mode) {
        case AdMode::Fill: return "";
        case AdMode::NoFill: return "No fill";
        case AdMode::Fail: return "Internal error";
    }
    return "Internal error";
}

}  // namespace

SimBanner::SimBanner(Clock& clock, const SimNetwork& network) : clock_(clock), network_(network) {}

// alive_ is the only owning pointer, so resetting it expires the weak copies held by pending
// timers, and their callbacks no longer touch this object.
SimBanner::~SimBanner() { alive_.reset(); }

// Common path of the delayed answers. The timer is not cancelled on destruction; it checks the
// weak pointer when it fires. Callers may therefore capture `this`, but holding a strong pointer
// here would defeat the check.
void SimBanner::later(std::function<void()> fn) {
    std::weak_ptr<int> alive = alive_;
    clock_.setTimeout(kSimAdLatencyMs, [alive, fn = std::move(fn)] {
        if (alive.lock()) fn();
    });
}

void SimBanner::init(const std::string&) {}

void SimBanner::showBanner() {
    if (!supported_) return;
    ++bannerShows_;
    int request = ++bannerRequest_;
    later([this, request] {
        // Only the newest request is answered: with calls at 0 and 100 ms, the timer at 500 sees
        // request 1 against 2 and drops out, and the one at 600 answers.
        if (request != bannerRequest_) return;
        std::string reason = refusal(network_, mode_);
        if (reason.empty()) {
            bannerShown_ = true;
            received.emit(AdInfo{false, 320, 50, {}});
        } else {
            // A failed request also takes down a banner shown by an earlier one.
            bannerShown_ = false;
            failedToReceive.emit(AdInfo{false, 0, 0, reason});
        }
    });
}

void SimBanner::destroyBanner() {
    // Makes an answer still on its way stale, so it can't bring the banner back after this call.
    ++bannerRequest_;
    bannerShown_ = false;
}

// True means the request was accepted, not that it will fill. An advert that was ready but not
// shown is given up when a new load starts.
bool SimBanner::loadInterstitial(const std::string&, bool showWhenLoaded) {
    if (!supported_ || loading_ || showing_) return false;
    loading_ = true;
    ready_ = false;
    later([this, showWhenLoaded] {
        // Cleared before the events go out, so a listener may start the next load from inside its
        // callback.
        loading_ = false;
        std::string reason = refusal(network_, mode_);
        if (!reason.empty()) {
            failedToReceive.emit(AdInfo{true, 0, 0, reason});
            return;
        }
        ready_ = true;
        received.emit(AdInfo{true, 1024, 600, {}});
        // showInterstitial checks the flags again, so if a listener of `received` has already
        // shown the advert, this call does nothing.
        if (showWhenLoaded) showInterstitial();
    });
    return true;
}

void SimBanner::showInterstitial() {
    if (!ready_ || showing_) return;
    // One load serves one showing; another needs a new loadInterstitial.
    ready_ = false;
    showing_ = true;
    // Presented and dismissed answers share one latency, so a dismissal always follows its
    // presentation even when close() comes first.
    later([this] { screenPresented.emit(); });
}

// showing_ drops at once, so a new load is accepted before the dismissal event. Shown at 0 and
// closed at 100 ms, the advert is presented at 500 and dismissed at 600.
void SimBanner::close() {
    if (!showing_) return;
    showing_ = false;
    later([this] { screenDismissed.emit(); });
}

SimVideo::SimVideo(Clock& clock, const SimNetwork& network) : clock_(clock), network_(network) {}

// Expires the weak copies in pending timers, as in SimBanner, so late answers are dropped.
SimVideo::~SimVideo() { alive_.reset(); }

void SimVideo::later(std::function<void()> fn) {
    std::weak_ptr<int> alive = alive_;
    clock_.setTimeout(kSimAdLatencyMs, [alive, fn = std::move(fn)] {
        if (alive.lock()) fn();
    });
}

void SimVideo::configure(const VideoConsent& options, const std::string&, const std::string& zoneId) {
    consent_ = options;
    zone_ = zoneId;
}

void SimVideo::request(const std::string& zoneId) {
    // Counted before the support check, so requests() includes those that get no answer.
    ++requests_;
    if (!supported_) return;
    later([this, zoneId] {
        VideoEvent ev;
        // The reason text is not passed on: no fill, failure and a missing network all reach the
        // listener as RequestNotFilled. Each request gets its own answer; a newer one does not
        // cancel an older one.
        if (refusal(network_, mode_).empty()) {
            ev.kind = VideoEventKind::RequestFilled;
            ev.ad = VideoAd{zoneId};
        } else {
            ev.kind = VideoEventKind::RequestNotFilled;
            ev.zone = zoneId;
        }
        events.emit(ev);
    });
}

void SimVideo::show(const VideoAd& ad) {
    // A call while another advert is showing is dropped without an event.
    if (!supported_ || showing_) return;
    showing_ = true;
    shown_ = ad;
    later([this, ad] {
        VideoEvent ev;
        ev.kind = VideoEventKind::Opened;
        ev.ad = ad;
        events.emit(ev);
    });
}

void SimVideo::close() {
    if (!showing_) return;
    showing_ = false;
    // The advert is copied into the callback because a new show() may replace shown_ first: with A
    // closed at 1000 and B shown at 1200, Closed still carries A at 1500, and Opened carries B at
    // 1700.
    later([this, ad = shown_] {
        VideoEvent ev;
        ev.kind = VideoEventKind::Closed;
        ev.ad = ad;
        events.emit(ev);
    });
}

// ---------------------------------------------------------------- rating

void SimRating::openRatingPage() {
    ++pageOpens_;
    // The id comes from the last create() call, so create() has to run first for the address to
    // carry it.
    browser_.open("https://store.invalid/rate?id=" + config_.appId);
}

}  // namespace rt
