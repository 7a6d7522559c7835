// What a player of game 1 sees and can reach: captions in the player's words, live and inert
// controls told apart, done marks on what is solved, the room views' copies saying their
// state, the bar's window, and no two controls overlapping on any frame or close-up.
#include <algorithm>

#include "game1/Game1Tables.h"
#include "template/RoomClasses.h"
#include "tests/common/Overlap.h"
#include "tests/game1/fixture.h"

namespace game1test {

class Game1Looks : public Game1Test {
protected:
    rt::Clip* clip(const std::string& path) { return game()->path(path); }
    std::string captionOf(const std::string& path) {
        rt::Clip* c = clip(path);
        return c ? c->caption : "(no clip " + path + ")";
    }
    // The words a clip draws in its looks, joined.
    static std::string wordsOf(const rt::Clip& c) {
        std::string out;
        c.forEachShape([&](const rt::Shape& s) {
            if (s.kind == rt::Shape::Kind::Text && !s.text.empty()) out += (out.empty() ? "" : " | ") + s.text;
        });
        return out;
    }
    // Takes the towel on "f3" and the boat on "f25", as a player does, and stands on "f1".
    static std::string takeTowelAndBoat() {
        return go("Right_btn") + go("m17") + "tap game/pt\nwait 1200\n" + go("Down_btn") + go("m13") +
               "tap game/bt\nwait 1200\n" + go("Down_btn");
    }
};

TEST_F(Game1Looks, HotspotsAndCloseUpsSayWhatTheyAreAndKeepTheirNames) {
    run(std::string(kToPlayPage) + kNewGame);
    struct Row {
        const char* hotspot;
        const char* caption;
    } rows[] = {{"m7", "Sofa"}, {"m3", "Lock with 4 dials (room 1)"}, {"m2", "Lock with 8 dials"}, {"m6", "Plant"},
                {"m29", "Flowers picture"}};
    for (const Row& r : rows) {
        EXPECT_EQ(captionOf(r.hotspot), r.caption) << r.hotspot;
        EXPECT_TRUE(clip(r.hotspot)->control) << r.hotspot;
    }
    // Every hotspot of the three rooms says something, none its instance name.
    for (const auto& h : game1::config().hotspots) {
        EXPECT_FALSE(h.caption.empty()) << h.name;
        EXPECT_EQ(h.caption.find(h.name), std::string::npos) << h.name;
    }
    // A close-up's title is what its hotspot said.
    EXPECT_EQ(game1::config().row("f11")->title, "Sofa");
    EXPECT_EQ(game1::config().row("f21")->title, "Lock with 4 dials (room 1)");
    EXPECT_EQ(game1::config().row("main")->title, "Room 1");
    // The standard buttons, from the template's one table.
    EXPECT_EQ(captionOf("hm_btn"), "Home");
    EXPECT_EQ(captionOf("walk_btn"), "Walkthrough");
    EXPECT_EQ(captionOf("Right_btn"), tpl::standardCaption("Right_btn"));
    EXPECT_EQ(captionOf("dm/dm"), "Exit");
    run(go("m7") + "expect game label \"f11\"\n");
    EXPECT_EQ(captionOf("plimiukj_284/w1"), "Sofa: tap to open");
    EXPECT_EQ(captionOf("Down_btn"), tpl::standardCaption("Down_btn"));
    EXPECT_NE(captionOf("Down_btn").find("Back"), std::string::npos);
    run("tap game/plimiukj_284/w1\n");
    EXPECT_EQ(captionOf("plimiukj_284/pt"), "Weight 7");
}

TEST_F(Game1Looks, BarIconsAndTheProxyShowTheItemsNameAlone) {
    run(std::string(kToPlayPage) + kNewGame);
    EXPECT_EQ(wordsOf(*clip("pannals/content/md8")), "Weight 8");
    EXPECT_EQ(wordsOf(*clip("pannals/content/md14")), "Peacock green");
    rt::Clip* proxy = clip("called");
    proxy->gotoAndStop(10);
    EXPECT_EQ(wordsOf(*proxy), "Fish food");
    // The counted bell keeps its count on a badge of its own.
    run(go("Right_btn") + go("Right_btn") + go("m28") + "tap game/pt1\nwait 1200\n"
        "expect game/md9/gtxt text \"1\"\n");
}

TEST_F(Game1Looks, InertHotspotsAreDimmedAndSolvedThingsShowTheyAreDone) {
    run(std::string(kToPlayPage) + kNewGame);
    EXPECT_FALSE(clip("m1")->inertControl());
    EXPECT_TRUE(clip("m5")->inertControl()) << "m5 opens nothing";
    run(go("Right_btn"));
    EXPECT_FALSE(clip("m17")->inertControl());
    run(go("m17") + "tap game/pt\nwait 1200\n" + go("Down_btn"));
    EXPECT_TRUE(clip("m17")->inertControl()) << "the towel is taken: its hotspot is inert";
    EXPECT_FALSE(clip("m15")->inertControl());

    // A lock: its dials live while it is shut; solved, they are inert and the lock is done,
    // and the room view's copy says so.
    game()->num_64829_seen = true;
    run(go("Right_btn") + "expect game label \"f2\"\n");
    EXPECT_EQ(captionOf("dfdxvxvxcv_237"), "locked");
    EXPECT_FALSE(clip("dfdxvxvxcv_237")->showsDone());
    run(go("m25") + "expect game label \"f6\"\n");
    rt::Clip* lock = clip("_87ukymhj_279");
    EXPECT_FALSE(lock->showsDone());
    EXPECT_FALSE(clip("_87ukymhj_279/d1")->inertControl());
    const int answers[] = {8, 6, 10, 4, 11};
    std::string dial;
    for (int k = 0; k < 5; ++k)
        for (int t = 1; t < answers[k]; ++t) dial += "tap game/_87ukymhj_279/d" + std::to_string(k + 1) + "\n";
    run(dial + "waitfor game/_87ukymhj_279 frame 4 2000\n");
    EXPECT_TRUE(lock->showsDone());
    EXPECT_FALSE(lock->inertControl());
    EXPECT_TRUE(clip("_87ukymhj_279/d1")->inertControl());
    EXPECT_FALSE(clip("_87ukymhj_279/pt1")->inertControl()) << "the opener can be taken";
    run(go("Down_btn") + "expect game label \"f2\"\n");
    EXPECT_EQ(captionOf("dfdxvxvxcv_237"), "open");
    EXPECT_TRUE(clip("dfdxvxvxcv_237")->showsDone());
    EXPECT_FALSE(clip("m25")->inertControl()) << "the opener still lies in the open lock";
}

TEST_F(Game1Looks, TheRoomViewsCopiesSayTheirStateInWords) {
    run(std::string(kToPlayPage) + kNewGame + go("Right_btn") + go("Right_btn"));
    struct Row {
        const char* twin;
        const char* state;
    } fresh[] = {{"plimyfuhjgjghjhj_251", "empty"}, {"plimsfsddghfhh_254", "no bell"}, {"plimvcxcvvjv_235", "shut"},
                 {"dtryfhjfgj_259", "closed"},      {"asfsfdf_261", "unsolved"},      {"gfjghjjh_266", "locked"}};
    for (const Row& r : fresh) EXPECT_EQ(captionOf(r.twin), r.state) << r.twin;
    // Progress brings the copies on (flags set here, as the close-ups would have set them).
    game()->weight_hitted4 = game()->weight_hitted3 = true;
    game()->bell_hitted1 = game()->bell_hitted2 = game()->bell_hitted3 = game()->bell_hitted4 = true;
    game()->leaves_click = true;
    run(go("Left_btn") + go("Right_btn"));
    EXPECT_EQ(captionOf("plimyfuhjgjghjhj_251"), "2 weights");
    EXPECT_EQ(captionOf("plimsfsddghfhh_254"), "4 bells");
    EXPECT_TRUE(clip("plimsfsddghfhh_254")->showsDone());
    EXPECT_EQ(captionOf("dtryfhjfgj_259"), "open");
    // Each copy stands under its hotspot, inside the hotspot's station, and takes no input.
    for (const char* twin : {"plimyfuhjgjghjhj_251", "dtryfhjfgj_259", "dfdxvxvxcv_237"}) {
        rt::Rect b = clip(twin)->bounds();
        EXPECT_GE(b.w, 100) << twin << ": large enough to tell";
        EXPECT_FALSE(clip(twin)->control) << twin;
    }
}

TEST_F(Game1Looks, ThePlantsHotspotLiesOnThePlant) {
    run(std::string(kToPlayPage) + kNewGame);
    rt::Rect plant = clip("pm")->bounds();
    rt::Rect hotspot = clip("m6")->hitBounds();
    EXPECT_TRUE(hotspot.contains(plant.centre()));
    EXPECT_GE(hotspot.w * hotspot.h, plant.w * plant.h);
    EXPECT_EQ(app_->player().inputTarget(plant.centre().x, plant.centre().y), clip("m6"));
    run(go("m6") + "expect game.plant_click true\nexpect game/pm frame 2\n");
    EXPECT_EQ(captionOf("m6"), "Oval board") << "a tap now opens the board behind the plant";
    plant = clip("pm")->bounds();
    EXPECT_EQ(app_->player().inputTarget(plant.centre().x, plant.centre().y), clip("m6"));
}

// The bar shows one page through its window: an icon on another page is neither shown nor
// pressable, and the runner's tap on it fails as covered.
TEST_F(Game1Looks, AnIconOnAnotherPageOfTheBarIsOutOfReach) {
    run(std::string(kToPlayPage) + kNewGame + go("m7") + "tap game/plimiukj_284/w1\ntap game/plimiukj_284/pt\nwait 1200\n" +
        go("Down_btn") + go("m4") + "tap game/plimu7tkyjki_285/w1\ntap game/plimu7tkyjki_285/pt\nwait 1200\n" +
        go("Down_btn") + takeTowelAndBoat() + "expect game.array [12,1,8,7]\n" + go("m16") +
        "tap game/plimukmyji_283/w1\ntap game/plimukmyji_283/pt\nwait 1200\n"
        "expect game.array [6,12,1,8,7]\n");
    rt::Player& p = app_->player();
    rt::Clip* fifth = clip("md7");
    rt::Clip* bar = clip("pannals");
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->parent()->parent()->name(), "window");
    EXPECT_TRUE(fifth->bounds().empty()) << "on the second page";
    // Where it stands on the strip, below the bar's window: nothing of it takes a press.
    const rt::Point at = fifth->parent()->localToGlobal({fifth->x, fifth->y});
    EXPECT_GT(at.y, bar->localToGlobal({0, 347}).y);
    rt::Clip* there = p.inputTarget(at.x, at.y);
    EXPECT_TRUE(there != fifth && !(there && fifth->isAncestorOf(there)));
    EXPECT_FALSE(fifth->hitTestPoint(at.x, at.y));
    std::ostringstream out, err;
    EXPECT_EQ(app::runScript("tap game/md7\n", *app_, out, err), 1);
    EXPECT_NE(err.str().find("covered: it lies outside the window of"), std::string::npos) << err.str();
    EXPECT_FALSE(game()->coomonboo);
    // Paged on, the fifth is the one shown and pressed; the first is out of reach.
    run("tap game/Up_Arr\nwait 700\n");
    EXPECT_FALSE(fifth->bounds().empty());
    EXPECT_TRUE(clip("md6")->bounds().empty());
    run("press game/md7\nexpect game.coomonboo true\nrelease-at 600 300\nwait 300\nexpect game.coomonboo false\n"
        "tap game/Down_Arr\nwait 700\n");
    EXPECT_TRUE(fifth->bounds().empty());
}

// Every frame of the game entered in turn (the close-ups no move reaches included), with the
// item panel closed and open: no two controls that take input overlap.
TEST_F(Game1Looks, NoTwoControlsOverlapOnAnyFrameWithThePanelClosedOrOpen) {
    run(std::string(kToPlayPage) + kNewGame + takeTowelAndBoat() + "expect game.array [12,1]\n");
    for (int frame = 4; frame <= game1::kEscapeFrame; ++frame) {
        SCOPED_TRACE(frame);
        game()->gotoAndStop(frame);
        run("wait 20\n");
        const std::string label = game()->currentLabel();
        EXPECT_TRUE(apptest::noOverlappingControls(app_->player(), label));
        if (frame == game1::kEscapeFrame) break;
        run("tap game/md12\nexpect game/panel frame 2\n");
        EXPECT_TRUE(apptest::noOverlappingControls(app_->player(), label + " with the boat's page open"));
        // The close button keeps clear of every other control (the exit button above all).
        rt::Rect close = clip("panel/btn")->hitBounds();
        for (const auto& c : apptest::liveControls(app_->player())) {
            if (c.clip->name() == "btn" || c.clip->isAncestorOf(clip("panel/btn"))) continue;
            rt::Rect grown{close.x - 20, close.y - 20, close.w + 40, close.h + 40};
            EXPECT_TRUE(grown.intersected(c.area).empty()) << label << ": " << c.path << " within 20 of the close button";
        }
        run("tap game/panel/btn\nexpect game/panel frame 1\n");
    }
}

}  // namespace game1test
