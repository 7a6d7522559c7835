// The trace log: diagnostics only, never shown to the player. Lines go to standard error or
// a file, and are kept in memory so that the runner can test for them.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace rt {

class Trace {
public:
    Trace() = default;
    ~Trace();
    void toStderr(bool on) { stderr_ = on; }
    bool toFile(const std::string& path);  // false when the file cannot be opened
    void line(const std::string& text);
    const std::vector<std::string>& lines() const { return lines_; }
    // True when some line so far contains `text`.
    bool contains(const std::string& text) const;
    void clearMemory() { lines_.clear(); }

private:
    bool stderr_ = false;
    std::FILE* file_ = nullptr;
    std::vector<std::string> lines_;
};

}  // namespace rt
