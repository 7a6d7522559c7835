// Platform services of the desktop: the network list from the operating system, links in
// the desktop's browser, keep-awake as the screen saver switch, and the application's exit.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/services.h"
#include "runtime/trace.h"

namespace app {

// The machine's network interfaces (loopback excluded); an interface counts as active while
// it is up and running. The list is read again on every poll(), which emits `changed` when
// it differs from the last one.
class DesktopNetwork : public rt::NetworkService {
public:
    using Source = std::function<std::vector<rt::NetInterface>()>;
    // `source` lists the interfaces; the operating system's list unless a test gives another.
    explicit DesktopNetwork(Source source = &DesktopNetwork::read);
    bool supported() const override { return true; }
    std::vector<rt::NetInterface> interfaces() const override { return list_; }
    // True when the list changed (and `changed` was emitted).
    bool poll();
    // The interfaces as the operating system reports them now.
    static std::vector<rt::NetInterface> read();

private:
    Source source_;
    std::vector<rt::NetInterface> list_;
};

// Opens links with `xdg-open`, started directly (no shell) with the link as its one
// argument; BrowserService::open lets only http and https links through.
class DesktopBrowser : public rt::BrowserService {
public:
    explicit DesktopBrowser(rt::Trace& trace, std::string opener = "xdg-open");
    ~DesktopBrowser() override;
    // Collects openers that have finished.
    void reap();
    const std::vector<std::string>& links() const { return links_; }

protected:
    bool launch(const std::string& url, const std::string& target) override;
    void refuse(const std::string& url) override;

private:
    rt::Trace& trace_;
    std::string opener_;
    std::vector<pid_t> children_;
    std::vector<std::string> links_;
};

// Keep-awake turns the desktop's screen saver off while it is on.
class DesktopApp : public rt::AppService {
public:
    explicit DesktopApp(std::string arch) : arch_(std::move(arch)) {}
    std::string arch() const override { return arch_; }
    void setKeepAwake(bool on) override;
    bool keepAwake() const override { return keepAwake_; }
    void exit() override;
    bool exitRequested() const override { return exitRequested_; }

private:
    std::string arch_;
    bool keepAwake_ = false;
    bool exitRequested_ = false;
};

}  // namespace app
