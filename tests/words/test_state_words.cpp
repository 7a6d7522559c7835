// The words and marks of a thing follow its state as a player sees it along the play
// scripts: a target stops asking for its item once it has it, an opened box no longer asks for its
// tool, the tile swap marks each place with the number that belongs there, the colour board
// shows the cell the next tap paints, the ball-path marker is never over two cells, and the
// button holder that does nothing is not drawn as a control.
#include <filesystem>
#include <functional>
#include <string>

#include "tests/common/Overlap.h"
#include "tests/common/PlayScript.h"

namespace {

namespace fs = std::filesystem;

using Check = std::function<void(rt::Clip& game)>;

// Runs a play script line by line; after each line that reads `at` (every occurrence, in
// order), runs the next check of `checks` on the game. Every check must have run.
void checkAt(const std::string& script, const std::vector<std::pair<std::string, Check>>& checks) {
    // A script may have a saved record beside it: for win.script that is win.store in the same
    // folder. When it exists it is handed to the run under the name tollimer.store; otherwise the
    // run gets an empty list of stores.
    const fs::path path = fs::path(TESTS_DIR) / script;
    std::vector<std::pair<fs::path, std::string>> stores;
    fs::path store = path;
    store.replace_extension(".store");
    if (fs::exists(store)) stores.emplace_back(store, "tollimer.store");
    // Index of the check being waited for. The callback captures it by reference, so it carries
    // over from line to line and is compared with the number of checks after the run.
    std::size_t next = 0;
    auto r = apptest::runPlayScript(path, stores, [&](app::HeadlessApp& host, int number, const std::string& line) {
        // The whole line must match, and it is compared with the awaited check alone, so checks
        // run in list order. One line advances the list by at most one step, which lets two equal
        // entries in a row match two successive occurrences of that line.
        if (next >= checks.size() || line != checks[next].first) return;
        SCOPED_TRACE(script + " line " + std::to_string(number) + ": " + line);
        rt::Clip* game = host.player().anchor("game");
        // A missing game leaves just this callback, before the index moves on, so the check stays
        // pending and the count at the end reports it if it never runs.
        ASSERT_NE(game, nullptr);
        // The index moves on before the check is called, so a check that leaves early through an
        // ASSERT still counts as having run.
        checks[next++].second(*game);
    });
    EXPECT_EQ(r.code, 0) << r.err;
    // The index now stands at the first check that did not run, so the message quotes the script
    // line that check was waiting for.
    EXPECT_EQ(next, checks.size()) << script << ": the check after \"" << (next < checks.size() ? checks[next].first : "")
                                   << "\" never ran";
}

// Follows a slash-separated path down from the game, one find per name: "tbx/tb" looks up tbx in
// the game, then tb in tbx. The walk stops at the first name that is not found.
rt::Clip& at(rt::Clip& game, const std::string& path) {
    rt::Clip* c = &game;
    std::size_t from = 0;
    while (c && from <= path.size()) {
        const std::size_t slash = path.find('/', from);
        c = c->find(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    if (c) return *c;
    ADD_FAILURE() << "no clip " << path << " under " << game.path();
    // The failure above does not end the test, so the caller still needs a clip to read. This
    // empty one is shared by all failed lookups; checks should read it and not change it.
    static rt::Clip none;
    return none;
}

// Every text the clip draws itself, joined by " | ".
std::string drawnWords(const rt::Clip& c) {
    std::string out;
    c.forEachShape([&](const rt::Shape& s) {
        // The separator keeps neighbouring texts apart: "Wet" and "towel" drawn as two shapes give
        // "Wet | towel", in which a search for "Wet towel" finds nothing.
        if (s.kind == rt::Shape::Kind::Text && !s.text.empty()) out += (out.empty() ? "" : " | ") + s.text;
    });
    return out;
}

TEST(StateWords, ATargetAsksForItsItemOnlyUntilItHasIt) {
    // Builds a check that the words are drawn, or with shown false that they are not. A mistyped
    // path cannot pass as absent words, because at() records its own failure.
    auto says = [](const char* path, const char* words, bool shown) {
        return [=](rt::Clip& g) {
            const std::string w = drawnWords(at(g, path));
            EXPECT_EQ(w.find(words) != std::string::npos, shown) << path << " draws: " << w;
        };
    };
    checkAt("game1_play/win.script", {{"expect game label f5", says("tbx/tb", "Wet towel goes here", true)},
                                      {"waitfor game/tbx frame 5 2000", says("tbx/tb", "Wet towel put here", true)},
                                      {"expect game label f7", says("btx", "Opener opens it", true)},
                                      {"waitfor game/btx frame 35 3000", says("btx", "opens it", false)},
                                      {"waitfor game/bbx frame 18 1000", says("bbx", "go here", false)}});
}

TEST(StateWords, AnOpenedBoxNoLongerAsksForItsTool) {
    auto asks = [](const char* box, const char* words) {
        return [=](rt::Clip& g) { EXPECT_NE(drawnWords(at(g, box)).find(words), std::string::npos) << drawnWords(at(g, box)); };
    };
    // Absence of the old words is not enough: the box must also say "open", so one that draws
    // nothing does not pass.
    auto open = [](const char* box, const char* words) {
        return [=](rt::Clip& g) {
            const std::string w = drawnWords(at(g, box));
            EXPECT_EQ(w.find(words), std::string::npos) << w;
            EXPECT_NE(w.find("open"), std::string::npos) << w;
        };
    };
    checkAt("game3_play/win.script", {{"expect game label f24", asks("sbx", "needs a screwdriver")},
                                      {"waitfor game/sbx frame 30 3000", open("sbx", "needs")},
                                      {"expect game label f21", asks("kbx", "needs the key")},
                                      {"waitfor game/kbx frame 27 3000", open("kbx", "needs")}});
}

TEST(StateWords, EachPlaceOfTheTileSwapShowsTheNumberThatBelongsThere) {
    checkAt("game3_play/win.script", {{"expect game label f22", [](rt::Clip& g) {
                                           rt::Clip& board = at(g, "Symbol82_427");
                                           for (int k = 1; k <= 9; ++k) {
                                               rt::Clip& tile = at(board, "m" + std::to_string(k));
                                               bool marked = false;
                                               board.forEachShape([&](const rt::Shape& s) {
                                                   if (s.text != "place " + std::to_string(k)) return;
                                                   // The shapes belong to the board and the tile is its
                                                   // child, so both positions are in the board's
                                                   // coordinates. For a tile at x 100, y 200, a text
                                                   // with x 92 and width 16 has its middle at 100 and
                                                   // matches if its y lies between 200 and 260.
                                                   const double mid = s.x + s.w / 2;
                                                   marked = std::abs(mid - tile.x) < 1 && s.y > tile.y &&
                                                            s.y < tile.y + 60;
                                               });
                                               EXPECT_TRUE(marked) << "place " << k << " is marked under m" << k;
                                           }
                                       }}});
}

TEST(StateWords, TheColourBoardMarksTheCellTheNextTapPaints) {
    auto nextIs = [](int cell) {
        return [=](rt::Clip& g) {
            rt::Clip& next = at(g, "mv26/MClip1/nx");
            EXPECT_TRUE(next.visible);
            EXPECT_DOUBLE_EQ(next.x, at(g, "mv26/MClip1/c" + std::to_string(cell)).x) << "next: cell " << cell;
        };
    };
    // The first tap opens the board with cell 1 next, and each colour tap moves the marker on by
    // one. The sixth colour tap fills the last cell, after which the marker must be hidden.
    checkAt("game4_play/puzzles.script", {{"tap game/mv26", nextIs(1)},
                                          {"tap game/mv26/MClip1/d1", nextIs(2)},
                                          {"tap game/mv26/MClip1/d3", nextIs(3)},
                                          {"tap game/mv26/MClip1/d3", nextIs(4)},
                                          {"tap game/mv26/MClip1/d2", nextIs(5)},
                                          {"tap game/mv26/MClip1/d2", nextIs(6)},
                                          {"tap game/mv26/MClip1/d2", [](rt::Clip& g) {
                                               EXPECT_FALSE(at(g, "mv26/MClip1/nx").visible) << "solved: no next cell";
                                           }}});
}

TEST(StateWords, TheBallPathMarkerIsNeverOverTwoCells) {
    checkAt("game4_play/home_continue.script", {{"expect game/mv7 frame 2", [](rt::Clip& g) {
                                                     rt::Clip& face = at(g, "mv7/MClip1");
                                                     // All three boxes are measured in the space of the
                                                     // face, so their edges can be compared directly.
                                                     const rt::Rect ball = at(face, "ball").bounds(&face);
                                                     const rt::Rect b1 = at(face, "b1").bounds(&face);
                                                     const rt::Rect b2 = at(face, "b2").bounds(&face);
                                                     // With the bottom of b2 at 100 and the top of b1 at
                                                     // 130 the gap is 30, and a ball 24 wide and high
                                                     // passes. A ball smaller than the gap cannot reach
                                                     // both cells at once.
                                                     const double gap = b1.y - b2.bottom();  // b2 above b1
                                                     EXPECT_GT(gap, 0);
                                                     EXPECT_LT(ball.w, gap);
                                                     EXPECT_LT(ball.h, gap);
                                                 }}});
}

TEST(StateWords, TheButtonHolderIsNotDrawnAsAControl) {
    checkAt("game4_play/win.script", {{"expect game label \"main\"", [](rt::Clip& g) {
                                           rt::Clip* holder = g.find("quor425_92");
                                           // The clip is looked up by instance name first, then by
                                           // class name among the direct children of the game.
                                           if (!holder)
                                               for (auto& k : g.children())
                                                   if (k->className() == "quor425_92") holder = k.get();
                                           ASSERT_NE(holder, nullptr);
                                           rt::Clip& button = at(*holder, "aa");
                                           EXPECT_FALSE(button.control);
                                           EXPECT_FALSE(button.buttonMode);
                                           EXPECT_NE(drawnWords(*holder).find("Button holder"), std::string::npos);
                                           EXPECT_NE(drawnWords(button).find("does nothing"), std::string::npos);
                                       }}});
}

}  // namespace
