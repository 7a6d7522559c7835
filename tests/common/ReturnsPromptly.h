// For tests of reads that must never wait on a FIFO: runs the read on a thread and, when it
// does not come back, releases it instead of hanging the test program.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

namespace testutil {

// Runs `fn` on a thread and waits at most a few seconds for it. When it does not come back
// (an open or read blocked on the FIFO `fifo`), a writer is opened on `fifo` to release the
// reader, and the result says it blocked.
inline bool returnsPromptly(const std::function<void()>& fn, const std::filesystem::path& fifo) {
    auto done = std::async(std::launch::async, fn);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
    int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    done.wait();
    return false;
}

}  // namespace testutil
