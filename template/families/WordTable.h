// The words a game's placeholder looks say, in one table per game (its looks file): captions
// of boxes, controls and pictures, keyed by the clip that shows them (a class or an instance
// name) and, where a clip says different things on different frames, by frame. Rewording a
// game, or putting art in place of its boxes, replaces that one table and touches no puzzle.
//
// A lookup of a clip the table has no row for throws ConfigError naming the clip and frame;
// lookups run while a game registers its classes, so a missing row fails at start-up.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tpl {

struct WordRow {
    std::string clip;   // class or instance name ("quor601_494", "open1door")
    int frame = 0;      // 0: every frame of the clip without a row of its own
    std::string words;  // in the player's words ("Golden cup")
};

class WordTable {
public:
    WordTable(std::string game, std::initializer_list<WordRow> rows);

    // The words of `clip` on `frame`: its row for that frame, else its row for every frame.
    const std::string& operator()(std::string_view clip, int frame = 0) const;
    bool has(std::string_view clip, int frame = 0) const;
    // The same with "{}" in the words standing for `what` ("{} goes here": "Knife goes here").
    std::string fill(std::string_view clip, int frame, const std::string& what) const;
    // The rows `clip` has for frames of their own, by frame: the words it says from each
    // frame on (a state twin's captions, a clip's state along its frames).
    std::map<int, std::string> frames(std::string_view clip) const;
    // The rows no lookup has given so far, as "clip on frame N": once a game has registered,
    // a row left over from a look that says something else now.
    std::vector<std::string> unused() const;

private:
    struct Row {
        std::string words;
        mutable bool used = false;  // given by a lookup
    };
    const Row* find(std::string_view clip, int frame) const;

    std::string game_;
    std::map<std::pair<std::string, int>, Row, std::less<>> rows_;
};

}  // namespace tpl
