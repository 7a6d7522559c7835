// Simulated platform services: deterministic, driven by the virtual clock, scriptable by the
// headless runner and the tests. Results of requests always arrive later on the clock,
// never inside the call that asked.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace rt {

class Clock;
class Registry;
class Trace;

// Records every play and stop. A one-shot counts as playing for its sound class's duration
// on the clock; a loop plays until it is stopped.
class SimSound : public SoundService {
public:
    SimSound(const Registry& registry, const Clock& clock, Trace& trace);
    ChannelId play(const std::string& cls, bool loop) override;
    void stop(ChannelId channel) override;
    void stopAll() override;
    bool playing(ChannelId channel) const override;

    struct Entry {
        std::int64_t time;
        std::string cls;
        bool loop;
        bool stopped;
        std::int64_t durationMs = 0;  // length of one play of the class
        std::int64_t stoppedAt = -1;  // clock time of the stop, -1 while not stopped
    };
    bool everPlayed(const std::string& cls) const;  // started at least once so far
    bool nowPlaying(const std::string& cls) const;  // a channel of it plays now (a one-shot plays for its duration)
    int playCount(const std::string& cls) const;
    const std::map<ChannelId, Entry>& log() const { return channels_; }

private:
    const Registry& registry_;
    const Clock& clock_;
    Trace& trace_;
    ChannelId next_ = 1;
    std::map<ChannelId, Entry> channels_;
};

// A store kept in one file, `<dir>/<name>.store`: a JSON object, keys in the order first set.
// With an empty directory every store lives in memory only. Store names are restricted to
// letters, digits, '_' and '-' (at most 100), so that a name can never reach outside the
// directory; another name is refused with a trace line and gets a memory-only store. A damaged
// or unreadable file, or one that is not a regular file (a FIFO, a directory ...), is renamed
// aside to `<name>.store.damaged` (`.damaged.1`, `.2` ... when that exists) and the store opens
// empty. A record the game does not trust is kept aside by `keepAside` as
// `<name>.store.untrusted` (`.untrusted.1` ...). Temporary files of a save that was
// interrupted are removed when the store opens; a save holds a lock on its temporary file
// while it writes, and a locked one (another app's save under way) is left alone. A record
// the next open would refuse (larger than kMaxFileBytes, lists nested deeper than the reader
// takes) is never written: the flush fails. The service ignores SIGXFSZ
// (unless the host handles it), so a save beyond the file-size limit fails as other saves do.
class FileStoreService : public StoreService {
public:
    FileStoreService(std::filesystem::path dir, Trace& trace);
    ~FileStoreService() override;
    Store& open(const std::string& name) override;
    const std::filesystem::path& dir() const { return dir_; }
    // The user's data directory: $XDG_DATA_HOME/escapepack, else ~/.local/share/escapepack
    // (without HOME, the account's home folder from the user database); empty when there is
    // none at all.
    static std::filesystem::path defaultDir();
    // Why no store could be saved in `dir` ("no data folder" for an empty path, a path that is
    // not a folder, a folder that cannot be written), or "" when stores can be saved there.
    static std::string unusableReason(const std::filesystem::path& dir);
    static bool validName(const std::string& name);

    // A store file as it is saved, read as a store reads it when it opens (a file that is not
    // there is an empty record).
    struct SavedFile {
        enum class State { Absent, Read, NotRegular, Unreadable, Damaged } state = State::Absent;
        Record record;
        std::string problem;  // NotRegular, Unreadable: "not a regular file (a FIFO)", the system's reason
    };
    static SavedFile readSaved(const std::filesystem::path& file);
    // The most a store file may hold.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

private:
    class FileStore;
    std::filesystem::path dir_;
    Trace& trace_;
    std::map<std::string, std::unique_ptr<FileStore>> stores_;
};

// Scripted interfaces; starts online with one active interface.
class SimNetwork : public NetworkService {
public:
    bool supported() const override { return supported_; }
    std::vector<NetInterface> interfaces() const override { return interfaces_; }
    void setSupported(bool on) { supported_ = on; }
    // Sets the list and notifies the change; setting the list it already has notifies nothing.
    void setInterfaces(std::vector<NetInterface> list);
    void setOnline(bool online);  // one active interface "sim0", or that one inactive

private:
    bool supported_ = true;
    std::vector<NetInterface> interfaces_{{"sim0", true}};
};

class SimApp : public AppService {
public:
    explicit SimApp(std::string arch);  // an empty name takes machineArch()
    std::string arch() const override { return arch_; }
    void setKeepAwake(bool on) override { keepAwake_ = on; }
    bool keepAwake() const override { return keepAwake_; }
    void exit() override;
    bool exitRequested() const override { return exitRequested_; }
    static std::string machineArch();  // the processor this runs on

private:
    std::string arch_;
    bool keepAwake_ = false;
    bool exitRequested_ = false;
};

class SimBrowser : public BrowserService {
public:
    explicit SimBrowser(Trace& trace) : trace_(trace) {}
    const std::vector<std::string>& links() const { return links_; }

protected:
    bool launch(const std::string& url, const std::string& target) override;
    void refuse(const std::string& url) override;

private:
    Trace& trace_;
    std::vector<std::string> links_;
};

// How the simulated advert services answer requests from now on. The mode and the network
// are looked at when the answer arrives (kSimAdLatencyMs after the request): Fill fills while
// the network is up; NoFill answers "not filled" (banner and interstitial: failedToReceive
// with the reason "No fill"; video: RequestNotFilled carrying the zone); Fail makes requests
// fail (banner and interstitial: failedToReceive with an error reason; video:
// RequestNotFilled). With the network down every request fails.
enum class AdMode { Fill, NoFill, Fail };

// Latency of every simulated advert answer.
inline constexpr std::int64_t kSimAdLatencyMs = 500;

class SimNetwork;

// Banner and interstitial. A shown interstitial presents its screen later and stays showing
// until close(); its dismissal follows later. A service without support shows no banner and
// refuses interstitial loads.
class SimBanner : public BannerAdService {
public:
    SimBanner(Clock& clock, const SimNetwork& network);
    ~SimBanner() override;
    bool supported() const override { return supported_; }
    void init(const std::string& bannerUnitId) override;
    std::string version() const override { return "sim-1.0"; }
    void showBanner() override;
    void destroyBanner() override;
    bool bannerShown() const override { return bannerShown_; }
    bool loadInterstitial(const std::string& unitId, bool showWhenLoaded) override;
    bool interstitialReady() const override { return ready_; }
    void showInterstitial() override;
    bool interstitialShowing() const override { return showing_; }

    void setSupported(bool on) { supported_ = on; }
    void setMode(AdMode m) { mode_ = m; }
    void close();  // closes a shown interstitial (dismissal event follows later)
    int bannerShows() const { return bannerShows_; }

private:
    void later(std::function<void()> fn);
    Clock& clock_;
    const SimNetwork& network_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool supported_ = true;
    AdMode mode_ = AdMode::NoFill;
    bool bannerShown_ = false;
    bool loading_ = false;
    bool ready_ = false;
    bool showing_ = false;
    int bannerShows_ = 0;
    int bannerRequest_ = 0;  // a banner answer for an earlier request (or a destroyed banner) is dropped
    struct Size {
        int w, h;
    };
    static constexpr Size kBannerSize{320, 50}, kInterstitialSize{1024, 600};  // what a fill reports
};

// Video adverts. A shown advert opens later and stays showing until close(); the closed event
// (carrying the advert) follows later. A service without support answers nothing.
class SimVideo : public VideoAdService {
public:
    SimVideo(Clock& clock, const SimNetwork& network);
    ~SimVideo() override;
    bool supported() const override { return supported_; }
    void configure(const VideoConsent& options, const std::string& appId, const std::string& zoneId) override;
    void request(const std::string& zoneId) override;
    void show(const VideoAd& ad) override;
    bool showing() const override { return showing_; }

    void setSupported(bool on) { supported_ = on; }
    void setMode(AdMode m) { mode_ = m; }
    void close();  // closes a shown video advert (closed event follows later)
    const VideoConsent& consent() const { return consent_; }
    int requests() const { return requests_; }

private:
    void later(std::function<void()> fn);
    Clock& clock_;
    const SimNetwork& network_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool supported_ = true;
    AdMode mode_ = AdMode::NoFill;
    VideoConsent consent_;
    std::string zone_;
    bool showing_ = false;
    VideoAd shown_;
    int requests_ = 0;
};

// The rating page opens through the browser as "https://store.invalid/rate?id=<app id>".
class SimRating : public RatingService {
public:
    explicit SimRating(BrowserService& browser) : browser_(browser) {}
    bool supported() const override { return supported_; }
    void create(const RatingPromptConfig& config) override { config_ = config; created_ = true; }
    void reportLaunch() override { ++launches_; }
    void openRatingPage() override;
    std::string version() const override { return "sim-1.0"; }

    void setSupported(bool on) { supported_ = on; }
    const RatingPromptConfig& config() const { return config_; }
    bool created() const { return created_; }
    int launches() const { return launches_; }
    int pageOpens() const { return pageOpens_; }

private:
    BrowserService& browser_;
    bool supported_ = true;
    bool created_ = false;
    RatingPromptConfig config_;
    int launches_ = 0;
    int pageOpens_ = 0;
};

}  // namespace rt
