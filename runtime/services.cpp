#include "runtime/services.h"

#include <cctype>

namespace rt {

void AppService::deliverKey(const std::string& key) {
    KeyEvent event{key, false};
    keyDown.emit(event);
    if (!event.consumed && key == "back") exit();
}

bool BrowserService::open(const std::string& url, const std::string& target) {
    if (!acceptable(url)) {
        refuse(url);
        return false;
    }
    return launch(url, target);
}

bool BrowserService::acceptable(const std::string& url) {
    // Spaces and control characters never belong in a link, and would let one argument to
    // the desktop's opener read as more than a link.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    auto startsWithNoCase = [&](const char* prefix) {
        std::size_t n = std::char_traits<char>::length(prefix);
        if (url.size() < n) return false;
        for (std::size_t i = 0; i < n; ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        }
        return true;
    };
    std::size_t start;
    if (startsWithNoCase("http://")) start = 7;
    else if (startsWithNoCase("https://")) start = 8;
    else return false;

    std::size_t end = url.find_first_of("/?#", start);
    if (end == std::string::npos) end = url.size();
    std::string authority = url.substr(start, end - start);
    std::size_t at = authority.rfind('@');
    std::string hostPort = at == std::string::npos ? authority : authority.substr(at + 1);
    std::string host = hostPort;
    std::string port;
    if (!hostPort.empty() && hostPort.front() == '[') {
        std::size_t close = hostPort.find(']');
        if (close == std::string::npos || close == 1) return false;
        host = hostPort.substr(0, close + 1);
        std::string rest = hostPort.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return false;
            port = rest.substr(1);
        }
    } else {
        std::size_t colon = hostPort.find(':');
        if (colon != std::string::npos) {
            host = hostPort.substr(0, colon);
            port = hostPort.substr(colon + 1);
        }
    }
    if (host.empty()) return false;
    for (char c : port) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace rt
