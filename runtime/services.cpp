/*
 * Holds the parts of the platform services that do not depend on an implementation: bounded file
 * reading, processor names, the default action of the back key and the check on links. Key presses
 * and links pass through a fixed step here before a virtual call does the platform's work:
 * deliverKey asks the listeners before exit, and open checks the link before launch or refuse.
 */
#include "runtime/services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace rt {

namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

std::string sizeText(std::size_t bytes) {
    // Only whole multiples are shown in MiB, so the text is exact: 1048576 gives "1 MiB", 1572864
    // gives "1572864 bytes".
    constexpr std::size_t kMiB = 1u << 20;
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

FileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& text, std::string& problem) {
    text.clear();
    struct stat st {};
    // Looked at before it is opened: opening some devices does something, and opening a FIFO
    // for reading waits for a writer.
    if (::stat(path.c_str(), &st) != 0) {
        problem = std::strerror(errno);
        return errno == ENOENT ? FileRead::Missing : FileRead::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        problem = "not a regular file (" + kindOf(st.st_mode) + ")";
        return FileRead::NotRegular;
    }
    // Without waiting, in case the path was swapped for something else since.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        problem = std::strerror(errno);
        return errno == ENOENT ? FileRead::Missing : FileRead::Failed;
    }
    // Every way out after the open goes through here, so the descriptor is closed once and no
    // partial text is left. The reason is already a string by then, so close cannot change the
    // errno it came from.
    auto done = [&](FileRead result, std::string why) {
        ::close(fd);
        problem = std::move(why);
        if (result != FileRead::Read) text.clear();
        return result;
    };
    // Type and size are taken again from the descriptor, which stays with the opened file whatever
    // happens to the path.
    if (::fstat(fd, &st) != 0) return done(FileRead::Failed, std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return done(FileRead::NotRegular, "not a regular file (" + kindOf(st.st_mode) + ")");
    std::string tooLarge = "larger than " + sizeText(maxBytes);
    // Refuses a large file before reading any of it; a file of exactly maxBytes passes.
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return done(FileRead::TooLarge, tooLarge);
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return done(FileRead::Failed, std::strerror(errno));
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        // A file that grows while it is read is held to the bound as well.
        if (text.size() > maxBytes) return done(FileRead::TooLarge, tooLarge);
    }
    return done(FileRead::Read, {});
}

bool AppService::isArmArch(const std::string& arch) {
    std::string a;
    for (char c : arch) a += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The prefix covers names such as "armv7l" and "arm64", while "aarch64" must match whole.
    return a.rfind("arm", 0) == 0 || a == "aarch64";
}

const std::vector<std::string>& AppService::knownArchs() {
    static const std::vector<std::string> names = {"arm",  "armv6l", "armv7l", "armv8l", "arm64",   "aarch64", "x86",
                                                   "i386", "i686",   "x86_64", "amd64",  "riscv64", "ppc64le", "s390x"};
    return names;
}

void AppService::deliverKey(const std::string& key) {
    KeyEvent event{key, false};
    // The event goes out by reference, so a listener's change to consumed is seen on the next
    // line. Keys other than "back" have no default.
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
    // Only the link's letters are lowered, so the prefix must be given in lower case.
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
    // Whatever stands before the last @ is user information, not host: "a@b:80" leaves host "b"
    // and port "80".
    std::size_t at = authority.rfind('@');
    std::string hostPort = at == std::string::npos ? authority : authority.substr(at + 1);
    std::string host = hostPort;
    std::string port;
    if (!hostPort.empty() && hostPort.front() == '[') {
        // A bracketed host may hold colons itself, so the port is looked for only after the
        // closing bracket. A missing bracket or an empty pair is refused.
        std::size_t close = hostPort.find(']');
        if (close == std::string::npos || close == 1) return false;
        host = hostPort.substr(0, close + 1);
        std::string rest = hostPort.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return false;
            port = rest.substr(1);
        }
    } else {
        // Splits at the first colon, so a second one lands in the port and fails the digit test:
        // "a:b:80" gives port "b:80".
        std::size_t colon = hostPort.find(':');
        if (colon != std::string::npos) {
            host = hostPort.substr(0, colon);
            port = hostPort.substr(colon + 1);
        }
    }
    if (host.empty()) return false;
    // An empty port passes, since there is no character to refuse.
    for (char c : port) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace rt
