// The trace log: diagnostics only, never shown to the player. Lines go to standard error or
// a file, and are kept in memory so that the runner can test for them. Lines carry texts from
// outside (links, store names, script words, paths), so every line is written with its
// control characters escaped: one entry is always one readable line.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace rt {

// The text with control characters (below 0x20, and 0x7f) written as \xNN.
std::string printable(const std::string& text);

class Trace {
public:
    Trace() = default;
    ~Trace();
    void toStderr(bool on) { stderr_ = on; }
    bool toFile(const std::string& path);  // false when the file cannot be opened
    void line(const std::string& text);  // kept and written as printable(text)
    const std::vector<std::string>& lines() const { return lines_; }
    // True when some line so far contains `text` (as the line writes it: printable(text)).
    bool contains(const std::string& text) const;
    void clearMemory() { lines_.clear(); }

private:
    bool stderr_ = false;
    std::FILE* file_ = nullptr;
    std::vector<std::string> lines_;
};

}  // namespace rt
