// Platform services behind interfaces. Each has a simulated implementation (sim_services.h)
// that the headless runner and the tests use; the window runner replaces some of them with
// desktop ones. The runtime knows no game: these are the phone platform's calls and events.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/signal.h"
#include "runtime/value.h"

namespace rt {

// ---------------------------------------------------------------- files
enum class FileRead { Read, Missing, NotRegular, TooLarge, Failed };

// Reads a whole regular file (or a link to one) of at most `maxBytes` into `text`. Anything
// else (a directory, a FIFO, a device, a socket) is refused before it is opened and the open
// itself never waits, so a path that names a data file (a store, a script, the settings) can
// never hang the app or make it read without end. Anything but Read sets `problem`: "not a
// regular file (a FIFO)", "larger than 1 MiB", or the system's reason.
FileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& text, std::string& problem);

// ---------------------------------------------------------------- sound
using ChannelId = int;  // 0 is "no channel"

class SoundService {
public:
    virtual ~SoundService() = default;
    // Plays a sound class from its start, once or looping endlessly. An unknown class is a
    // no-op with a trace line and returns 0.
    virtual ChannelId play(const std::string& cls, bool loop) = 0;
    virtual void stop(ChannelId channel) = 0;  // an unknown or stopped channel is harmless
    virtual void stopAll() = 0;
    virtual bool playing(ChannelId channel) const = 0;
};

// ---------------------------------------------------------------- local store
// One named store of plain values. Changes live in memory until `flush`, which writes the
// whole store atomically; changes never flushed are never written. `clear` empties the
// store in memory and on disk at once.
class Store {
public:
    virtual ~Store() = default;
    virtual const std::string& name() const = 0;
    virtual std::optional<Value> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, Value value) = 0;
    virtual void remove(const std::string& key) = 0;
    virtual bool has(const std::string& key) const = 0;
    virtual std::vector<std::string> keys() const = 0;  // in the order first set
    virtual bool empty() const = 0;
    virtual std::size_t size() const = 0;  // bytes of the stored form
    virtual bool flush() = 0;  // false (and a trace line) when the write failed
    virtual void clear() = 0;
    // Keeps what the store holds beside its file, under a name no store ever reads
    // (`<name>.store.untrusted`, then `.untrusted.1` ...), with a trace line giving `why`, then
    // empties the store as clear() does. A store that holds what its file holds (as read or
    // last flushed) has the file itself renamed, which needs no room on the disk; one changed
    // since is copied, and where the copy cannot be written the file (the record last saved)
    // is renamed in its place. A store in memory only just empties. When nothing can be kept
    // the store is left as it is (and a trace line says so); false then, and until the file
    // is kept aside neither clear() nor flush() deletes or overwrites it.
    virtual bool keepAside(const std::string& why) = 0;
};

class StoreService {
public:
    virtual ~StoreService() = default;
    // Opens (first use) or returns the store of that name. A damaged or unreadable file
    // opens as an empty store; the file is kept aside and a trace line says so.
    virtual Store& open(const std::string& name) = 0;
};

// ---------------------------------------------------------------- network
struct NetInterface {
    std::string name;
    bool active = false;
};

class NetworkService {
public:
    virtual ~NetworkService() = default;
    virtual bool supported() const = 0;
    virtual std::vector<NetInterface> interfaces() const = 0;  // loopback excluded
    Signal<> changed;  // the interface list or a state changed
};

// ---------------------------------------------------------------- application
struct KeyEvent {
    std::string key;  // "back", "escape", "a", "enter", ...
    bool consumed = false;  // a listener that handles the key sets this to skip the default
};

class AppService {
public:
    virtual ~AppService() = default;
    virtual std::string arch() const = 0;  // "x86_64", "arm", "arm64", ...
    bool isArm() const { return isArmArch(arch()); }
    // Whether a processor name is an ARM one ("arm...", "aarch64"), in any case.
    static bool isArmArch(const std::string& arch);
    // The processor names a user may give in place of this machine's, in lower case.
    static const std::vector<std::string>& knownArchs();
    virtual void setKeepAwake(bool on) = 0;
    virtual bool keepAwake() const = 0;
    // Asks the application to exit: `exiting` is emitted first, then the platform ends the
    // app (the headless runner records it and stops reading its script).
    virtual void exit() = 0;
    virtual bool exitRequested() const = 0;

    Signal<> activated;
    Signal<> deactivated;
    Signal<const std::vector<std::string>&> invoked;  // start-up included
    Signal<KeyEvent&> keyDown;  // the back key's default (not consumed) is exit()
    Signal<> exiting;

    // Delivers a key press: listeners first, then the default when no listener consumed it.
    void deliverKey(const std::string& key);
};

// ---------------------------------------------------------------- browser
class BrowserService {
public:
    virtual ~BrowserService() = default;
    // Opens an http or https link in the external browser; anything else is refused with a
    // trace line. Returns whether it was handed on.
    bool open(const std::string& url, const std::string& target = "_blank");
    static bool acceptable(const std::string& url);

protected:
    virtual bool launch(const std::string& url, const std::string& target) = 0;
    virtual void refuse(const std::string& url) = 0;
};

// ---------------------------------------------------------------- banner and interstitial
struct AdInfo {
    bool interstitial = false;
    int width = 0, height = 0;
    std::string reason;  // for failures
};

class BannerAdService {
public:
    virtual ~BannerAdService() = default;
    virtual bool supported() const = 0;
    virtual void init(const std::string& bannerUnitId) = 0;
    virtual std::string version() const = 0;
    virtual void showBanner() = 0;     // smart banner, bottom centre
    virtual void destroyBanner() = 0;
    virtual bool bannerShown() const = 0;
    // Loads an interstitial, showing it once loaded when `showWhenLoaded`. Returns false
    // when the service refuses (an earlier one is still loading or showing).
    virtual bool loadInterstitial(const std::string& unitId, bool showWhenLoaded) = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    virtual bool interstitialShowing() const = 0;

    Signal<const AdInfo&> failedToReceive;
    Signal<const AdInfo&> received;
    Signal<> screenPresented;
    Signal<> screenDismissed;
    Signal<> leftApplication;
};

// ---------------------------------------------------------------- video adverts
struct VideoConsent {
    bool required = false;
    std::string consent;
};

struct VideoAd {
    std::string zoneId;
};

enum class VideoEventKind { Clicked, Closed, Expiring, InAppPurchase, LeftApplication, Opened, RequestFilled, RequestNotFilled };

struct VideoEvent {
    VideoEventKind kind = VideoEventKind::Opened;
    std::optional<VideoAd> ad;      // the advert the event is about, when it carries one
    std::optional<std::string> zone;  // the zone, when it carries one without an advert
};

class VideoAdService {
public:
    virtual ~VideoAdService() = default;
    virtual bool supported() const = 0;
    virtual void configure(const VideoConsent& options, const std::string& appId, const std::string& zoneId) = 0;
    virtual void request(const std::string& zoneId) = 0;
    virtual void show(const VideoAd& ad) = 0;
    virtual bool showing() const = 0;
    Signal<const VideoEvent&> events;
};

// ---------------------------------------------------------------- rating prompt
struct RatingPromptConfig {
    std::string appId, title, message, rateButton, laterButton, neverButton;
    int condition1 = 0, condition2 = 0, condition3 = 0;
};

class RatingService {
public:
    virtual ~RatingService() = default;
    virtual bool supported() const = 0;
    virtual void create(const RatingPromptConfig& config) = 0;
    virtual void reportLaunch() = 0;
    virtual void openRatingPage() = 0;
    virtual std::string version() const = 0;
    Signal<> rateSelected, laterSelected, neverSelected, networkUnavailable, promptDisplayed;
};

// ---------------------------------------------------------------- the set
struct Services {
    std::unique_ptr<SoundService> sound;
    std::unique_ptr<StoreService> store;
    std::unique_ptr<NetworkService> network;
    std::unique_ptr<AppService> app;
    std::unique_ptr<BrowserService> browser;
    std::unique_ptr<BannerAdService> banner;
    std::unique_ptr<VideoAdService> video;
    std::unique_ptr<RatingService> rating;
};

}  // namespace rt
