/*
 * Keeps escaped log lines in memory and copies each one to standard error and to a file while
 * those are switched on; searches run over the kept, escaped form.
 */
#include "runtime/trace.h"

namespace rt {

std::string printable(const std::string& text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    // Unsigned, so bytes from 0x80 up pass through instead of comparing as negative; a newline,
    // 0x0a, becomes \x0a.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

Trace::~Trace() {
    if (file_) std::fclose(file_);
}

bool Trace::toFile(const std::string& path) {
    // The new file is opened, and emptied, before the old one is closed, so a failed call leaves
    // the current log running.
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    if (file_) std::fclose(file_);
    file_ = f;
    return true;
}

void Trace::line(const std::string& text) {
    const std::string& shown = lines_.emplace_back(printable(text));
    if (stderr_) std::fprintf(stderr, "%s\n", shown.c_str());
    if (file_) {
        // Flushed per line so that the log survives a crash of the app.
        std::fprintf(file_, "%s\n", shown.c_str());
        std::fflush(file_);
    }
}

bool Trace::contains(const std::string& text) const {
    std::string shown = printable(text);
    for (auto& l : lines_) {
        if (l.find(shown) != std::string::npos) return true;
    }
    return false;
}

}  // namespace rt
