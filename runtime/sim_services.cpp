#include "runtime/sim_services.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include "runtime/clock.h"
#include "runtime/registry.h"
#include "runtime/trace.h"

namespace fs = std::filesystem;

namespace rt {

namespace {

// Copies the text straight away, because a later strerror call may reuse its buffer.
std::string errnoText(int err) { return std::strerror(err); }

// A store's temporary file is `<file>.tmp.` and six random characters (mkostemp's XXXXXX).
constexpr const char* kTempInfix = ".tmp.";
constexpr std::size_t kTempRandomChars = 6;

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

namespace {

// What tells one state of a store file from another: the file (device and inode), its size
// and the time it was last written. A file written over or replaced since has another.
struct FileStamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    std::int64_t mtimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const struct stat& st) {
    return FileStamp{st.st_dev, st.st_ino, st.st_size,
                     static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// The stamp of the regular file at `path` (not followed through a link), or nothing.
std::optional<FileStamp> stampAt(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return stampOf(st);
}

// Whether a value at `depth` (1 for a value of the record) reads back from a store file: the
// reader takes lists nested to kMaxListDepth, values inside them included.
bool readsBack(const Value& v, int depth) {
    if (depth >= kMaxListDepth) return false;
    if (!v.isList()) return true;
    for (const auto& e : v.asList())
        if (!readsBack(e, depth + 1)) return false;
    return true;
}

// A temporary file of a save, open and locked (flock) for as long as this holds it: an app
// opening the same store removes only temporaries it can lock, so it never takes the file a
// live save is writing. Closing it releases the lock; `discard` removes it first.
class TempFile {
public:
    TempFile() = default;
    TempFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
    TempFile(TempFile&& o) noexcept : path_(std::move(o.path_)), fd_(std::exchange(o.fd_, -1)) {}
    TempFile& operator=(TempFile&& o) noexcept {
        if (this != &o) {
            close();
            path_ = std::move(o.path_);
            fd_ = std::exchange(o.fd_, -1);
        }
        return *this;
    }
    ~TempFile() { close(); }
    bool ok() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    void discard() {
        if (fd_ >= 0) ::unlink(path_.c_str());
        close();
    }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace

class FileStoreService::FileStore : public Store {
public:
    // `path` empty: memory only.
    FileStore(std::string name, fs::path path, Trace& trace)
        : name_(std::move(name)), path_(std::move(path)), trace_(trace) {
        if (!path_.empty()) load();
    }

    const std::string& name() const override { return name_; }
    // Removed keys leave gaps in the data until there are more than this many and they are
    // half of it; then the data is packed again.
    static constexpr std::size_t kGapsKept = 64;

    std::optional<Value> get(const std::string& key) const override {
        auto it = index_.find(key);
        if (it == index_.end()) return std::nullopt;
        return data_[it->second].second;
    }

    void set(const std::string& key, Value value) override {
        saved_.reset();
        auto it = index_.find(key);
        if (it != index_.end()) {
            data_[it->second].second = std::move(value);
            return;
        }
        index_.emplace(key, data_.size());
        data_.emplace_back(key, std::move(value));
        gone_.push_back(false);
    }

    // The entry is marked gone and dropped from the index; the record closes its gaps once
    // they are as many as the keys it holds, so that removing every key costs as much as
    // setting them did.
    void remove(const std::string& key) override {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        saved_.reset();
        const std::size_t i = it->second;
        index_.erase(it);
        data_[i].second = Value();
        gone_[i] = true;
        if (++removed_ > kGapsKept && removed_ * 2 > data_.size()) compact();
    }

    bool has(const std::string& key) const override { return index_.count(key) != 0; }

    std::vector<std::string> keys() const override {
        std::vector<std::string> out;
        out.reserve(index_.size());
        for (std::size_t i = 0; i < data_.size(); ++i)
            if (!gone_[i]) out.push_back(data_[i].first);
        return out;
    }

    bool empty() const override { return index_.empty(); }
    std::size_t size() const override { return recordToJson(record()).size(); }

    bool flush() override {
        if (path_.empty()) return true;
        std::string error;
        std::string json = recordToJson(record()) + "\n";
        // The next start refuses a larger file, or lists nested deeper than it reads (setting
        // the file aside), so none is ever written: the store file keeps the record saved before.
        auto deep = std::find_if(data_.begin(), data_.end(), [](const auto& kv) { return !readsBack(kv.second, 1); });
        if (deep != data_.end()) {
            error = "key " + deep->first + " holds lists nested deeper than a store file holds (" +
                    std::to_string(kMaxListDepth) + ")";
        } else if (json.size() > kMaxFileBytes) {
            error = "the record takes " + std::to_string(json.size()) + " bytes, more than the " +
                    std::to_string(kMaxFileBytes >> 20) + " MiB a store file may hold";
        } else if (heldFile_ && !keepHeldFileAside(error)) {
            error = "the record there could not be kept aside (" + error + ")";
        } else if (std::optional<FileStamp> stamp = writeAtomically(json, error)) {
            saved_ = stamp;
            return true;
        }
        trace_.line("store " + name_ + ": flush to " + path_.string() + " failed: " + error);
        return false;
    }

    void clear() override {
        data_.clear();
        gone_.clear();
        index_.clear();
        removed_ = 0;
        saved_.reset();
        if (path_.empty()) return;
        if (heldFile_) {
            std::string error;
            if (!keepHeldFileAside(error)) {
                trace_.line("store " + name_ + ": clearing " + path_.string() + ": the record there could not be kept aside (" +
                            error + "); left as it is");
                return;
            }
        }
        if (::unlink(path_.c_str()) == 0) {
            syncDir();
            return;
        }
        if (errno == ENOENT) return;
        // The file could not be removed; an empty store written in its place does as well.
        std::string error;
        if (!writeAtomically("{}\n", error)) {
            trace_.line("store " + name_ + ": clearing " + path_.string() + " failed: " + error);
        }
    }

    // The file itself is moved aside when it holds what the store holds (as read or last
    // flushed): a rename needs no room on a full disk. A store changed since is copied; when
    // even the copy cannot be written, the record last saved is moved aside in its place.
    bool keepAside(const std::string& why) override {
        const std::string msg = "store " + name_ + ": record " + why;
        if (path_.empty()) {
            trace_.line(msg + "; a store in memory only, so nothing kept; emptied");
            clear();
            return true;
        }
        std::string error;
        fs::path kept;
        bool lastSaved = false;  // kept: the file, not the store as it is now
        if (saved_ && stampAt(path_) == saved_) {
            kept = moveAside(".untrusted", error);
        } else {
            kept = writeAside(recordToJson(record()) + "\n", error);
            if (kept.empty() && stampAt(path_)) {
                std::string moveError;
                kept = moveAside(".untrusted", moveError);
                lastSaved = !kept.empty();
                if (kept.empty()) error += "; " + moveError;
            }
        }
        if (kept.empty()) {
            // Whatever the store does next, a file it could not keep aside is not deleted.
            heldFile_ = stampAt(path_).has_value();
            trace_.line(msg + "; could not be kept aside (" + error + "); left as it is");
            return false;
        }
        if (lastSaved) {
            trace_.line(msg + "; could not be copied (" + error + "); the record last saved kept as " + kept.string() +
                        "; emptied");
        } else {
            trace_.line(msg + "; kept as " + kept.string() + "; emptied");
        }
        clear();
        return true;
    }

private:
    void load() {
        removeLeftovers();
        std::error_code ec;
        auto st = fs::symlink_status(path_, ec);
        if (ec || st.type() == fs::file_type::not_found) return;  // a new store

        SavedFile saved = readSaved(path_);
        switch (saved.state) {
            case SavedFile::State::Absent: return;
            case SavedFile::State::Read:
                adopt(std::move(saved.record));
                saved_ = stampAt(path_);
                return;
            case SavedFile::State::NotRegular: setAside("is " + saved.problem); return;
            case SavedFile::State::Unreadable: setAside("cannot be read (" + saved.problem + ")"); return;
            case SavedFile::State::Damaged: setAside("is damaged"); return;
        }
    }

    void adopt(Record record) {
        data_ = std::move(record);
        gone_.assign(data_.size(), false);
        removed_ = 0;
        index_.clear();
        index_.reserve(data_.size());
        for (std::size_t i = 0; i < data_.size(); ++i) index_.emplace(data_[i].first, i);
    }

    // The record without the gaps removed keys leave.
    const Record& record() const {
        if (removed_ > 0) compact();
        return data_;
    }
    void compact() const {
        Record kept;
        kept.reserve(index_.size());
        for (std::size_t i = 0; i < data_.size(); ++i)
            if (!gone_[i]) kept.push_back(std::move(data_[i]));
        data_ = std::move(kept);
        gone_.assign(data_.size(), false);
        removed_ = 0;
        for (std::size_t i = 0; i < data_.size(); ++i) index_[data_[i].first] = i;
    }

    // A save killed between writing its temporary file and renaming it leaves that file
    // behind (`<name>.store.tmp.XXXXXX`, six letters or digits as mkstemp makes them). Another
    // app on the same directory may be saving this store at this moment: its temporary file
    // is locked while it is written, so only those that can be locked are leftovers.
    void removeLeftovers() const {
        std::string prefix = path_.filename().string() + kTempInfix;
        std::error_code ec;
        int removed = 0;
        for (auto it = fs::directory_iterator(path_.parent_path(), ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
            std::string file = it->path().filename().string();
            if (file.size() != prefix.size() + kTempRandomChars || file.compare(0, prefix.size(), prefix) != 0) continue;
            bool made = std::all_of(file.begin() + static_cast<std::ptrdiff_t>(prefix.size()), file.end(),
                                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
            std::error_code typeError;
            if (!made || it->symlink_status(typeError).type() != fs::file_type::regular) continue;
            if (removeUnlocked(it->path())) ++removed;
        }
        if (removed > 0) {
            syncDir();
            trace_.line("store " + name_ + ": removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
                        " left by an interrupted save");
        }
    }

    // Removes the temporary file at `path` when no save holds its lock, and only while the
    // name still names the file that was locked.
    static bool removeUnlocked(const fs::path& path) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) return false;
        bool removed = false;
        struct stat locked {}, named {};
        if (::fstat(fd, &locked) == 0 && S_ISREG(locked.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(path.c_str(), &named) == 0 && named.st_dev == locked.st_dev && named.st_ino == locked.st_ino) {
            removed = ::unlink(path.c_str()) == 0;
        }
        ::close(fd);
        return removed;
    }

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

    // Renames the store file to the first free name of `<name>.store<suffix>`, `.1` ..., never
    // over an existing file; a rename needs no room on the disk. The new path, or "" (and
    // `error`).
    fs::path moveAside(const std::string& suffix, std::string& error) const {
        for (int i = 0; i < kAsideNames; ++i) {
            fs::path candidate = asideName(suffix, i);
            int rc = ::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE);
            if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
                // A file system without the no-replace rename: look first.
                std::error_code ec;
                if (fs::exists(fs::symlink_status(candidate, ec))) continue;
                rc = ::rename(path_.c_str(), candidate.c_str());
            }
            if (rc == 0) {
                syncDir();
                return candidate;
            }
            if (errno != EEXIST) {
                error = "rename: " + errnoText(errno);
                return {};
            }
        }
        error = "every name for it is taken";
        return {};
    }

    // A record the store could not keep aside is not deleted by a clear or written over by a
    // flush until it is: each tries again first.
    bool keepHeldFileAside(std::string& error) {
        if (!stampAt(path_)) {
            heldFile_ = false;  // gone by other hands
            return true;
        }
        fs::path kept = moveAside(".untrusted", error);
        if (kept.empty()) return false;
        heldFile_ = false;
        trace_.line("store " + name_ + ": the record that could not be kept aside is kept as " + kept.string());
        return true;
    }

    // Moves the file out of the way without overwriting an earlier damaged copy, so that it
    // can be looked at later; the store itself opens empty.
    void setAside(const std::string& why) {
        std::string msg = "store " + name_ + ": file " + path_.string() + " " + why;
        std::string error;
        fs::path aside = moveAside(".damaged", error);
        if (!aside.empty()) {
            trace_.line(msg + "; kept as " + aside.string() + "; opened empty");
        } else {
            trace_.line(msg + "; could not be kept aside; opened empty");
        }
    }

    // A temporary file in the store's directory holding `data`, written and synced, still
    // open and locked; not ok() (and `error`) when it could not be made. A write beyond the
    // file-size limit fails here (EFBIG) rather than ending the app: the service ignores
    // SIGXFSZ.
    TempFile writeTemporary(const std::string& data, std::string& error) const {
        fs::path dir = path_.parent_path();
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) {
            error = "cannot create " + dir.string() + ": " + ec.message();
            return {};
        }
        TempFile tmp;
        // An app opening this store may take a new file for a leftover in the moment before
        // it is locked: it is then locked by that app or gone, and another name is taken.
        constexpr int kAttempts = 8;
        for (int attempt = 0; attempt < kAttempts && !tmp.ok(); ++attempt) {
            std::string tmpl = path_.string() + kTempInfix + std::string(kTempRandomChars, 'X');
            std::vector<char> name(tmpl.begin(), tmpl.end());
            name.push_back('\0');
            int fd = ::mkostemp(name.data(), O_CLOEXEC);
            if (fd < 0) {
                error = "cannot create a temporary file: " + errnoText(errno);
                return {};
            }
            struct stat st {};
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) {
                tmp = TempFile(name.data(), fd);
            } else {
                ::close(fd);
            }
        }
        if (!tmp.ok()) {
            error = "cannot create a temporary file: another app kept taking it";
            return {};
        }
        auto fail = [&](const std::string& what) {
            error = what + ": " + errnoText(errno);
            tmp.discard();
            return std::move(tmp);
        };
        std::size_t done = 0;
        while (done < data.size()) {
            ssize_t n = ::write(tmp.fd(), data.data() + done, data.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                return fail("write");
            }
            done += static_cast<std::size_t>(n);
        }
        if (::fsync(tmp.fd()) != 0) return fail("fsync");
        return tmp;
    }

    // Temporary file in the same directory, written and synced, then renamed over the store
    // file and the directory synced: a crash leaves either the old or the new file whole. The
    // stamp of the file written, or nothing (and `error`).
    std::optional<FileStamp> writeAtomically(const std::string& data, std::string& error) const {
        TempFile tmp = writeTemporary(data, error);
        if (!tmp.ok()) return std::nullopt;
        struct stat st {};
        if (::fstat(tmp.fd(), &st) != 0) {
            error = "fstat: " + errnoText(errno);
            tmp.discard();
            return std::nullopt;
        }
        if (::rename(tmp.path().c_str(), path_.c_str()) != 0) {
            error = "rename: " + errnoText(errno);
            tmp.discard();
            return std::nullopt;
        }
        tmp.close();
        syncDir();
        return stampOf(st);
    }

    // Writes `data` whole under the first free name of `<name>.store.untrusted`, `.1` ...,
    // never over an existing file (a link fails where the name is taken); the path, or "".
    fs::path writeAside(const std::string& data, std::string& error) const {
        TempFile tmp = writeTemporary(data, error);
        if (!tmp.ok()) return {};
        fs::path kept;
        for (int i = 0; i < kAsideNames && kept.empty(); ++i) {
            fs::path candidate = asideName(".untrusted", i);
            if (::link(tmp.path().c_str(), candidate.c_str()) == 0) {
                kept = candidate;
            } else if (errno != EEXIST) {
                error = "link: " + errnoText(errno);
                break;
            }
        }
        if (kept.empty() && error.empty()) error = "every name for it is taken";
        tmp.discard();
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
    // The record in the order keys were first set, with the index of each key's entry.
    // Removed keys leave gaps (gone_) until compact() closes them; that may happen in a const
    // read of the whole record, hence mutable.
    mutable Record data_;
    mutable std::vector<bool> gone_;
    mutable std::size_t removed_ = 0;
    mutable std::unordered_map<std::string, std::size_t> index_;
    // The stamp of the store file while it holds just what the store holds (as read, or as
    // last flushed); nothing once the store changed since.
    std::optional<FileStamp> saved_;
    // The store file holds a record that keepAside could not keep aside.
    bool heldFile_ = false;
};

// A write beyond the file-size limit (ulimit -f) raises SIGXFSZ, which ends the process
// unless it is ignored; ignored, the write fails with EFBIG and the save reports it. A
// handler the host installed is left in place.
FileStoreService::FileStoreService(fs::path dir, Trace& trace) : dir_(std::move(dir)), trace_(trace) {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current {};
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL &&
            !(current.sa_flags & SA_SIGINFO)) {
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            sigemptyset(&ignore.sa_mask);
            ::sigaction(SIGXFSZ, &ignore, nullptr);
        }
    });
}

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

bool FileStoreService::validName(const std::string& name) {
    constexpr std::size_t kLongest = 100;
    if (name.empty() || name.size() > kLongest) return false;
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

fs::path FileStoreService::defaultDir() {
    // Relative values of these variables are ignored, as the XDG rules ask.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return fs::path(xdg) / "escapepack";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return fs::path(home) / ".local" / "share" / "escapepack";
    // Without HOME (a service, `env -i`, some launchers): the account's home folder from the
    // user database.
    if (const struct passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return fs::path(pw->pw_dir) / ".local" / "share" / "escapepack";
    return {};
}

std::string FileStoreService::unusableReason(const fs::path& dir) {
    if (dir.empty()) return "no data folder (HOME is not set and the account has no home folder)";
    // The folder is made by the first save; until then the nearest folder above it that is
    // there must let it be made.
    fs::path there = dir;
    std::error_code ec;
    while (!fs::exists(there, ec) && there.has_relative_path() && there != there.parent_path()) there = there.parent_path();
    if (there.empty()) there = ".";
    if (!fs::is_directory(there, ec)) return there.string() + " is not a folder";
    if (::access(there.c_str(), W_OK | X_OK) != 0) return "the folder " + there.string() + " cannot be written (" + errnoText(errno) + ")";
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
        if (request != bannerRequest_) return;
        std::string reason = refusal(network_, mode_);
        if (reason.empty()) {
            bannerShown_ = true;
            received.emit(AdInfo{false, kBannerSize.w, kBannerSize.h, {}});
        } else {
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

bool SimBanner::loadInterstitial(const std::string&, bool showWhenLoaded) {
    if (!supported_ || loading_ || showing_) return false;
    loading_ = true;
    ready_ = false;
    later([this, showWhenLoaded] {
        loading_ = false;
        std::string reason = refusal(network_, mode_);
        if (!reason.empty()) {
            failedToReceive.emit(AdInfo{true, 0, 0, reason});
            return;
        }
        ready_ = true;
        received.emit(AdInfo{true, kInterstitialSize.w, kInterstitialSize.h, {}});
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
