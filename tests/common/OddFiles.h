// For tests of reads that must never wait or read without end: files that are not regular
// files, and a guard that turns a read blocked on a FIFO into a failure instead of a hang.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace testutil {

// One kind of file that is not a regular file; `make` puts one at a path.
struct OddFile {
    const char* name;
    std::function<bool(const std::filesystem::path&)> make;
    const char* kind;  // as the app names it: "a FIFO", "a device", "a directory"
};

// A FIFO, a link to a FIFO, a link to a device (/dev/zero, which never ends) and a directory.
inline std::vector<OddFile> oddFiles() {
    namespace fs = std::filesystem;
    return {
        {"fifo", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, "a FIFO"},
        {"linkToFifo",
         [](const fs::path& p) {
             fs::path target = p.string() + ".fifo";
             std::error_code ec;
             fs::create_symlink(target, p, ec);
             return ::mkfifo(target.c_str(), 0600) == 0 && !ec;
         },
         "a FIFO"},
        {"device",
         [](const fs::path& p) {
             std::error_code ec;
             fs::create_symlink("/dev/zero", p, ec);
             return !ec;
         },
         "a device"},
        {"directory",
         [](const fs::path& p) {
             std::error_code ec;
             return fs::create_directories(p, ec) && !ec;
         },
         "a directory"},
    };
}

// Runs `fn` on a thread and waits at most a few seconds for it. When it does not come back
// (an open or read blocked on the FIFO at `path`), a writer is opened on it to release the
// reader, and the result says it blocked.
inline bool returnsPromptly(const std::function<void()>& fn, const std::filesystem::path& path) {
    auto done = std::async(std::launch::async, fn);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
    int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    done.wait();
    return false;
}

}  // namespace testutil
