/*
 * Checks a game's settings and answers lookups on its tables. problems() gathers one line per
 * unusable setting, and requireValid turns a non-empty list into a single ConfigError, while
 * nameProblems passes the names written in the tables to a NameCheck. The row lookups scan in
 * table order, so the first match wins, and they return pointers into the config's own vectors.
 * The free functions build the frame rows a config is filled with and the how-to-play lines it
 * falls back on.
 */
#include "template/document/DocumentConfig.h"

#include <limits>

#include "template/document/NameCheck.h"

namespace tpl {

// The checks go on after a failure, so one refusal can list several settings at once; the save
// record's own complaints come last.
std::vector<std::string> DocumentConfig::problems() const {
    std::vector<std::string> out;
    if (frames <= 0) out.push_back("frames: the timeline has no frames");
    for (const auto& r : frameRows)
        if (r.frame < 1 || r.frame > frames)
            out.push_back("frameRows: frame " + std::to_string(r.frame) + " lies outside the timeline");
    if (!hasFrame(FrameKind::PlayPage)) out.push_back("frameRows: no play page");
    if (!hasFrame(FrameKind::FinalPage)) out.push_back("frameRows: no final page");
    // The wait is optional so that an unset one differs from 0, which is a usable value; the else
    // keeps it from being read while unset.
    if (!moveWaitMs) out.push_back("moveWaitMs: the input lock's wait before a move is not set (0 moves at once)");
    else if (*moveWaitMs < 0) out.push_back("moveWaitMs: a wait below 0");
    if (!loopSound || loopSound->empty()) out.push_back("loopSound: the background loop's sound class is not set");
    for (const auto& c : counted) {
        // Item numbers start at 1: with a total of 12, rows for 0 and 13 are reported and 12
        // passes.
        if (c.item < 1 || c.item > total)
            out.push_back("counted: item " + std::to_string(c.item) + " is not an item number");
        if (c.counter.empty()) out.push_back("counted: item " + std::to_string(c.item) + " has no counter");
    }
    for (auto& p : SaveRecord::configProblems(*this)) out.push_back(std::move(p));
    return out;
}

// GoFun refuses a saved frame outside this set, so a continue cannot land on the hold, play,
// instructions, final or blank frames.
std::set<int> DocumentConfig::resumableFrames() const {
    std::set<int> out;
    for (const auto& r : frameRows)
        if (r.kind == FrameKind::RoomView || r.kind == FrameKind::CloseUp || r.kind == FrameKind::Escape)
            out.insert(r.frame);
    return out;
}

bool DocumentConfig::resumableIn(const std::set<int>& frames, std::int64_t frame) {
    // The range is tested before the cast, because narrowing could turn a huge number into a frame
    // that exists: 4294967300 would typically become 4 in a 32-bit int.
    if (frame < std::numeric_limits<int>::min() || frame > std::numeric_limits<int>::max()) return false;
    return frames.count(static_cast<int>(frame)) > 0;
}

// The pointer stays good as long as frameRows is not changed. A frame without a row gives nullptr,
// and frameScript then does nothing.
const FrameRow* DocumentConfig::row(int frame) const {
    for (const auto& r : frameRows)
        if (r.frame == frame) return &r;
    return nullptr;
}

const FrameRow* DocumentConfig::row(const std::string& label) const {
    // Unlabelled rows hold "" too, so without this test an empty label would find the first of
    // them, such as frame 1 of documentFrames.
    if (label.empty()) return nullptr;
    for (const auto& r : frameRows)
        if (r.label == label) return &r;
    return nullptr;
}

bool DocumentConfig::hasFrame(FrameKind kind) const {
    for (const auto& r : frameRows)
        if (r.kind == kind) return true;
    return false;
}

std::string DocumentConfig::itemName(int item) const {
    auto it = itemNames.find(item);
    return it == itemNames.end() ? std::string() : it->second;
}

const CountedItem* DocumentConfig::countedRow(int item) const {
    for (const auto& c : counted)
        if (c.item == item) return &c;
    return nullptr;
}

std::set<int> DocumentConfig::countedItems() const {
    std::set<int> out;
    for (const auto& c : counted) out.insert(c.item);
    return out;
}

std::vector<std::string> DocumentConfig::howToPlayLines() const {
    // The game's own lines replace the standard ones as a whole; the two are not mixed.
    return howToPlay.empty() ? standardHowToPlay(itemUse) : howToPlay;
}

std::vector<std::string> standardHowToPlay(ItemUse use) {
    return {
        "Tap a place in a room to look at it closer; the arrows at the sides lead to the next room.",
        use == ItemUse::Drag ? "What you find goes into the bar: drag an item from the bar onto the place where it fits."
                             : "What you find goes into the bar: tap an item in the bar to select it, then tap the place "
                               "where it fits.",
        "In a close-up, the down arrow goes back to the room.",
        "Solve the puzzles and find the way out!",
    };
}

// The frame numbers in `views` and `finalFrame` are taken as given. The three fixed rows use 1 to
// 3, so views have to be numbered from 4, as roomViewFrames does.
std::vector<FrameRow> documentFrames(std::vector<FrameRow> views, int finalFrame) {
    std::vector<FrameRow> out = {{1, "", FrameKind::Hold},
                                 {2, "playpage", FrameKind::PlayPage},
                                 {3, "instrcutionpage", FrameKind::Instructions}};
    for (auto& v : views) out.push_back(std::move(v));
    out.push_back({finalFrame, "finalpages", FrameKind::FinalPage});
    return out;
}

std::vector<FrameRow> roomViewFrames(const std::vector<std::string>& rooms, int closeUps) {
    std::vector<FrameRow> out;
    constexpr int kFirstView = 4;  // after the hold, the play page and the instructions
    int frame = kFirstView;
    for (const auto& r : rooms) out.push_back({frame++, r, FrameKind::RoomView});
    // Close-ups carry on the numbering of the rooms: with rooms "main" and "f1" on frames 4 and 5,
    // two close-ups get frames 6 and 7 and the labels "f2" and "f3".
    for (int k = 0; k < closeUps; ++k, ++frame)
        out.push_back({frame, "f" + std::to_string(frame - kFirstView), FrameKind::CloseUp});
    return out;
}

void DocumentConfig::nameProblems(NameCheck& check) const {
    const std::pair<FrameKind, std::vector<const char*>> pages[] = {
        {FrameKind::PlayPage, {"play_btn", "loadbtn"}},
        {FrameKind::Instructions, {"next_btns"}},
        {FrameKind::FinalPage, {"again_btn", "total_txt"}},
    };
    // A kind may stand on several frames; the clips are then looked for on each of those frames,
    // not just on the first.
    for (const auto& [kind, names] : pages)
        for (const auto& r : frameRows)
            if (r.kind == kind)
                for (const char* name : names) check.path("frameRows: the " + r.label + " page", name, r.frame);
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        const ArrowRow& a = arrows[i];
        const std::string row = "arrows: row " + std::to_string(i + 1) + " (" + a.arrow + " on " + a.from + ")";
        bool known = false;
        for (const char* name : {"Right_btn", "Left_btn", "Up_btn", "Down_btn"}) known = known || a.arrow == name;
        if (!known) check.problem(row, "no arrow \"" + a.arrow + "\"");
        check.label(row, a.from, false);
        check.label(row, a.to);
        for (const auto& t : a.shownWhen) check.flag(row, t.flag);
    }
    // The fields the counted items name are the game's saved keys.
    for (const auto& c : counted) {
        const std::string row = "counted: item " + std::to_string(c.item);
        check.flag(row, c.counter);
        check.flags(row, c.alsoRaise);
    }
}

void requireValid(const DocumentConfig& config) {
    // Throws before anything is registered if there is even one problem; an unnamed game is called
    // "a game" in the message.
    auto problems = config.problems();
    if (problems.empty()) return;
    std::string text = (config.gameName.empty() ? std::string("a game") : config.gameName) +
                       ": settings refused at registration:";
    for (const auto& p : problems) text += "\n  " + p;
    throw ConfigError(text);
}

}  // namespace tpl
