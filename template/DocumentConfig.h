// The data a game hands to the document base (DocumentGame): its timeline frames, the
// settings in which the games differ, its progress flags and its save keys. The behaviour
// that reads them is written once, in DocumentGame.
//
// Settings marked "required" have no value that would suit every game; a game that leaves one
// unset is refused at registration (`requireValid`) with a message that names it.
#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "template/SaveRecord.h"

namespace tpl {

// What a frame of the document timeline is.
enum class FrameKind {
    Hold,          // frame 1: only stops
    PlayPage,      // "playpage"
    Instructions,  // "instrcutionpage"
    RoomView,      // "main", "f1", ...
    CloseUp,       // opened by a hotspot, left by the down arrow (room games)
    Escape,        // the exit animation of a room game
    FinalPage,     // "finalpages"
    Blank,         // a frame without a script
};

struct FrameRow {
    int frame = 0;
    std::string label;  // "" for an unlabelled frame
    FrameKind kind = FrameKind::Blank;
};

// A game's settings refused at registration; the message names the game and each setting.
class ConfigError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct DocumentConfig {
    virtual ~DocumentConfig() = default;

    std::string gameName;     // for trace lines; the store is named by the globals class
    int total = 0;            // item numbers 1..total
    int frames = 0;           // timeline length
    std::vector<FrameRow> frameRows;  // every scripted frame, with its label

    // Moves (moveTo). Required: the input lock's wait before a move, in ms; 0 moves at once
    // without the lock.
    std::optional<int> moveWaitMs;

    // First view of a run. Required: the class of the background loop the first view starts.
    std::optional<std::string> loopSound;
    bool firstViewResetsScore = false;  // the first view sets `score` to 0

    // Clean-up and reset
    bool cleanupRunsFinReset = false;      // allremovedfuns starts with FinResetFun
    bool resetClearsSoundSwitches = false; // resetvaribl also clears bg_mut, ef_mut, mutStart
    bool againOutOfTab = false;            // the final page takes again_btn out of tab focus

    // The bar: layout makes the laid-out icons opaque.
    bool layoutSetsAlpha = true;

    // The play-page value of the header's `min` and `sec` (shown by games with a clock text).
    std::string clockText;

    // Names of the document's progress flags: resetvaribl sets them all false.
    std::vector<std::string> progressFlags;

    // Save record: the game's keys written before the common header (`clueArr`), and after it.
    std::vector<SaveKey> keysBeforeHeader;
    std::vector<SaveKey> keysAfterHeader;
    // Each item tied to the save key (flag or 0/1 marker) that records its taking, one row per
    // flag: a record holding the item while all its flags are false is not trusted, and a key
    // that counts an item's pieces (SaveKey::countsPiecesOf) is bounded by its number of rows.
    // Items without rows (handed out without a flag of their own) are not checked.
    std::vector<ItemFlag> itemFlags;

    // What is missing or contradictory, one line per setting; empty when the config is usable.
    virtual std::vector<std::string> problems() const;
    // Frames whose number may stand in the record's lastFrame (views, close-ups, escape).
    std::set<int> resumableFrames() const;
    // Whether `frame` (an exact integer, as a record holds it) is one of `frames`.
    static bool resumableIn(const std::set<int>& frames, std::int64_t frame);
    const FrameRow* row(int frame) const;
    const FrameRow* row(const std::string& label) const;
    bool hasFrame(FrameKind kind) const;
};

// The frame rows every game's timeline has around its views: frame 1 holds, 2 "playpage",
// 3 "instrcutionpage", then `views` (room views, close-ups, escape, blank frames), and the
// final page "finalpages" on `finalFrame`.
std::vector<FrameRow> documentFrames(std::vector<FrameRow> views, int finalFrame);

// The views of a room game from frame 4 on: the room views labelled `rooms` ("main", "f1",
// ...), then `closeUps` close-ups, each labelled "f" followed by its frame number minus 4.
std::vector<FrameRow> roomViewFrames(const std::vector<std::string>& rooms, int closeUps);

// Throws ConfigError listing every problem of `config`; registration calls it before it adds
// the game's classes.
void requireValid(const DocumentConfig& config);

}  // namespace tpl
