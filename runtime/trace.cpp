#include "runtime/trace.h"

namespace rt {

Trace::~Trace() {
    if (file_) std::fclose(file_);
}

bool Trace::toFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    if (file_) std::fclose(file_);
    file_ = f;
    return true;
}

void Trace::line(const std::string& text) {
    lines_.push_back(text);
    if (stderr_) std::fprintf(stderr, "%s\n", text.c_str());
    if (file_) {
        // Flushed per line so that the log survives a crash of the app.
        std::fprintf(file_, "%s\n", text.c_str());
        std::fflush(file_);
    }
}

bool Trace::contains(const std::string& text) const {
    for (auto& l : lines_) {
        if (l.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace rt
