// No two controls of game 2 overlap: every room view and close-up, shut and with every
// reward lying ready, and every page of the item panel.
#include "tests/game2/fixture.h"

namespace game2test {

using Game2Screens = Game2Test;

namespace {

// Everything opened, solved and played, nothing taken: every pick-up lies armed.
const std::vector<std::string> kOpened = {
    "key_hitted1", "key_hitted2", "shoe_stars_used", "symbols_used", "arrow_hitted", "colored_arrow_used",
    "clock_angle_used", "trash_click", "calender_used", "num_74695_used", "knife_hitted1", "chair_clue_used",
    "paper_clue_used", "lamp_click", "stull_click", "cap_click", "wall_click", "key_hitted3", "clock_num_used",
    "books_click", "knife_hitted2", "all_stars_hit", "alpha_welcome_used", "tool_hitted", "tool_colors_used",
    "all_balls_hit", "puzzle_solved"};

}  // namespace

TEST_F(Game2Screens, NoControlsOverlapOnAnyViewOrCloseUp) {
    for (bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "opened" : "shut");
        if (app_) {
            app_.reset();
            std::filesystem::remove_all(dir_);
            std::filesystem::create_directories(dir_);
        }
        newGame();
        give({1, 2, 6, 7, 8, 9});
        if (opened)
            for (const auto& f : kOpened) game()->setFlag(f, true);
        for (int frame = 4; frame <= 33; ++frame) {
            game()->gotoAndStop(frame);
            run("wait 250\n");
            EXPECT_TRUE(noOverlaps(game()->currentLabel()));
        }
    }
}

TEST_F(Game2Screens, NoControlsOverlapOnAnyPanelPage) {
    standOn("f1", {6, 7, 2, 4, 10}, {"key_hitted1", "mobile_click", "mobile_back_click", "battery_hitted1",
                                  "battery_hitted2"});
    for (int item : {2, 4, 10}) {
        SCOPED_TRACE(item);
        run("tap game/md" + std::to_string(item) + "\n");
        EXPECT_TRUE(noOverlaps("panel page " + std::to_string(game()->panelPage())));
        run("tap game/panel/btn\n");
    }
    // The phone on each of its tap frames.
    give({17});
    for (const char* step : {"", "tap game/ph/w3\n", "tap game/ph/w4\n"}) {
        run(std::string("tap game/md17\n") + step);
        EXPECT_TRUE(noOverlaps("phone at frame " + std::to_string(game()->find("ph")->currentFrame())));
        run("tap game/panel/btn\n");
    }
}

}  // namespace game2test
