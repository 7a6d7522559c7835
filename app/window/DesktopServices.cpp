/*
 * Ties the network, browser and application services to the desktop. Interfaces are read from the
 * system and compared on each poll, links are handed to a separate opener process, and the screen
 * saver is switched through SDL. The browser keeps the process id of each opener it starts until
 * reap collects it, which is tried at every launch and at destruction.
 */
#include "app/window/DesktopServices.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace app {

// ------------------------------------------------------------------ network

DesktopNetwork::DesktopNetwork(Source source) : source_(std::move(source)), list_(source_()) {}

std::vector<rt::NetInterface> DesktopNetwork::read() {
    std::vector<rt::NetInterface> out;
    ifaddrs* all = nullptr;
    // A failed call gives an empty list, which poll cannot tell from having no interfaces.
    if (::getifaddrs(&all) != 0) return out;
    // getifaddrs lists an interface once per address family; keep one entry per name.
    for (ifaddrs* a = all; a; a = a->ifa_next) {
        if (!a->ifa_name || (a->ifa_flags & IFF_LOOPBACK)) continue;
        bool active = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        auto it = std::find_if(out.begin(), out.end(), [&](const rt::NetInterface& i) { return i.name == a->ifa_name; });
        if (it == out.end())
            out.push_back({a->ifa_name, active});
        else
            it->active = it->active || active;
    }
    ::freeifaddrs(all);
    // poll compares the lists position by position, so a fixed order keeps a mere reordering from
    // counting as a change.
    std::sort(out.begin(), out.end(), [](const rt::NetInterface& x, const rt::NetInterface& y) { return x.name < y.name; });
    return out;
}

bool DesktopNetwork::poll() {
    auto now = source_();
    // The sizes go first because std::equal reads as many entries from list_ as `now` holds.
    bool same = now.size() == list_.size() &&
                std::equal(now.begin(), now.end(), list_.begin(), [](const rt::NetInterface& x, const rt::NetInterface& y) {
                    return x.name == y.name && x.active == y.active;
                });
    if (same) return false;
    // Stored before the signal, so listeners that read the list see the new state.
    list_ = std::move(now);
    changed.emit();
    return true;
}

// ------------------------------------------------------------------ browser

DesktopBrowser::DesktopBrowser(rt::Trace& trace, std::string opener) : trace_(trace), opener_(std::move(opener)) {}

DesktopBrowser::~DesktopBrowser() { reap(); }

void DesktopBrowser::reap() {
    for (auto it = children_.begin(); it != children_.end();) {
        int status = 0;
        // WNOHANG keeps this from blocking: an opener still running stays in the list for a later
        // call. ECHILD means there is no such child left to wait for, so its id is dropped too.
        pid_t r = ::waitpid(*it, &status, WNOHANG);
        if (r == *it || (r < 0 && errno == ECHILD))
            it = children_.erase(it);
        else
            ++it;
    }
}

bool DesktopBrowser::launch(const std::string& url, const std::string& target) {
    (void)target;  // the desktop opener always uses a new browser window or tab
    reap();
    // Recorded before the start is tried, so a link stays listed even when the opener cannot be
    // started.
    links_.push_back(url);
    // The link goes as one argument straight to the opener: no shell ever sees it.
    std::vector<char> prog(opener_.begin(), opener_.end());
    prog.push_back('\0');
    std::vector<char> arg(url.begin(), url.end());
    arg.push_back('\0');
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, prog.data(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so strerror gets rc and not errno.
    if (rc != 0) {
        trace_.line("browser: cannot start " + opener_ + " for " + url + ": " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    trace_.line("browser: opening " + url);
    return true;
}

void DesktopBrowser::refuse(const std::string& url) {
    trace_.line("browser: refused '" + url + "': only http and https links are opened");
}

// ------------------------------------------------------------------ application

void DesktopApp::setKeepAwake(bool on) {
    keepAwake_ = on;
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void DesktopApp::exit() {
    if (exitRequested_) return;
    // Set before the signal, so a listener that calls exit again returns at once.
    exitRequested_ = true;
    exiting.emit();
}

}  // namespace app
