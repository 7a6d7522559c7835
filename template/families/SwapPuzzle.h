// The swap puzzle family: tiles `m1`..`mN` (SwapTile), each showing a face. A tap selects a
// first tile (it glows); a tap on one of that tile's listed neighbours selects the second,
// and the two glide to each other's places with the game's input off; when both glides end
// the tiles go home and exchange faces, and the goal test runs: every goal tile on its goal
// face and every gate flag set solves the puzzle (solved flag, the member's call into the
// game, tiles unhooked, the clip plays from its solving frame). The neighbour relation is
// read from the first tile's list only.
//
// The tiles are armed (`MoveFun1`) on the member's tile frame: by frame 1's script when it is
// 1, else by that frame's script (0: only when the member calls MoveFun1). The frames around
// (restores, slots to fill, input off and on, the last frame with its rewards) are the
// member's FlagClipDesc.
//
// A sliding member names a blank face: a move is then legal only between a tile and a
// listed neighbour when exactly one of the two shows the blank (the picture slides into the
// blank), and any other second tap drops both choices.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/look.h"
#include "template/families/FlagClip.h"

namespace tpl {

class SwapTile;

struct SwapPuzzleDesc {
    FlagClipDesc clip;
    int tiles = 0;
    std::vector<int> startFaces;               // face of tile k at index k (index 0 unused)
    std::vector<std::vector<int>> neighbours;  // tiles selectable second, by first tile (index 0 unused)
    std::map<int, int> goal;                   // tile -> face it must show
    std::vector<std::string> gates;            // flags that must all be set
    std::string solvedFlag;
    GameAction onSolve;
    int solveFrom = 2;   // the clip plays from here when solved
    int tileFrame = 1;   // frame whose script arms the tiles
    int glideMs = 400;
    std::string tilePrefix = "m";
    // Wait between the solving move and the opening (bound to the puzzle); 0 plays at once.
    int delayMs = 0;
    // The selection highlight; none: swapGlow().
    std::optional<rt::Glow> glow;
    // Path from the puzzle of the clip holding the tiles ("" the puzzle; "MClip1" a
    // close-up's content).
    std::string tileHolder;
    // The blank face of a sliding member (0: every listed neighbour swaps).
    int blankFace = 0;
    // Runs on every tap of a tile, first (a sound).
    GameAction onTap;
};

// The selection highlight of every swap puzzle.
rt::Glow swapGlow();

class SwapPuzzle : public FlagClip {
public:
    explicit SwapPuzzle(std::shared_ptr<const SwapPuzzleDesc> desc);

    void MoveFun1();
    void fun1(SwapTile& tile);
    void endFun();
    void checkFun();

    SwapTile* tile(int k) const;
    const SwapPuzzleDesc& puzzle() const { return *puzzle_; }

    std::weak_ptr<rt::Clip> temp, secondclip, clip;
    int correctCount = 0;
    rt::Glow glow;

protected:
    void unrestored() override;
    void entered(int frame) override;

private:
    void setUp();
    void dropChoices();
    std::shared_ptr<const SwapPuzzleDesc> puzzle_;
};

}  // namespace tpl
