// Game 1's content: what each close-up and room view places (the close-up clips, the pictures
// and pick-ups of the views and close-ups, the state twins under their hotspots, the plant and
// the exit button), and what a view or close-up does on entry. The clips themselves are
// registered by their files: Game1Locks, Game1Props, Game1Puzzles and Game1Panel.
#include "game1/Game1Content.h"

#include <algorithm>
#include <stdexcept>

#include "game1/Game1Looks.h"
#include "game1/Game1Tables.h"
#include "game1/NHouseMc1.h"
#include "template/room/RoomClasses.h"
#include "template/families/FamilyLooks.h"

namespace game1 {

namespace {

// The pictures of items lying in a room view, under the hotspot of the close-up they lie in.
struct PicturePlace {
    std::string name, hotspot;
    int item;
};
const std::vector<PicturePlace> kPictures = {{"tw", "m17", 1}, {"ts", "m13", 12}, {"dp", "m28", kBell}};

const tpl::HotspotRow& hotspotRow(const std::string& name) {
    for (const auto& h : config().hotspots)
        if (h.name == name) return h;
    throw std::logic_error("game 1 has no hotspot " + name);
}

// The middle of the part of a hotspot's station under its strip.
rt::Point underStrip(const std::string& hotspot) {
    const rt::Rect& strip = *hotspotRow(hotspot).area;
    const double bottom = strip.y >= stationArea(0, 2).y ? stationArea(0, 2).bottom() : strip.y + stationArea(0, 0).h;
    return {strip.x + strip.w / 2, (strip.bottom() + bottom) / 2};
}

int viewFrame(const std::string& view) { return view == "main" ? 4 : view == "f1" ? 5 : 6; }

}  // namespace

void registerContentClasses(rt::Registry& registry) {
    registerLocks(registry);
    registerProps(registry);
    registerPuzzles(registry);
    registerPanelPages(registry);
}

void addContentPlacements(rt::Timeline& tl) {
    auto& pl = tl.placements;
    auto at = [&](const std::string& cls, const std::string& name, int frame) {
        pl.push_back(rt::place(cls, name, frame, frame, kCloseUpX, kCloseUpY));
    };
    // Close-up clips (frame = label number + 4), each at the middle of its close-up.
    at("Timeline_277", "tap", closeUp(4));
    at("dfgfdhhgh_81", "tbx", closeUp(5));
    at("plimSymbol48_280", "btx", closeUp(7));
    at("plimfxdxgfh_245", "ctx", closeUp(8));
    at("_8kjil_286", "bbx", closeUp(13));
    at("_8ikl_290", "ebx", closeUp(18));
    at("fjgjghjgh_225", "fbx", closeUp(20));
    at("fghgfhfg_110", "kbx", closeUp(22));
    at("plimythnkjm_294", "plimythnkjm_294", closeUp(24));
    at("plim87ikj_298", "rrx", closeUp(27));
    at("rfeghtbn_302", "pzx", closeUp(31));
    for (const auto& c : lockClips()) at(c.cls, c.instance, closeUp(c.closeUp));
    // The document's pick-ups: the towel on "f3", the fourth bell on "f17", the boat on "f25".
    pl.push_back(tpl::placeControl("pt", closeUp(3), closeUp(3), kCloseUpX, kCloseUpY, 120, 80, kItem, config().itemName(1)));
    pl.push_back(tpl::placeControl("pt1", closeUp(17), closeUp(17), kCloseUpX, kCloseUpY, 80, 80, kItem, config().itemName(kBell)));
    pl.push_back(tpl::placeControl("bt", closeUp(25), closeUp(25), kCloseUpX, kCloseUpY, 140, 80, kItem, config().itemName(kBoat)));
    // The flowers clue picture of "f23"; "f19" is reached by no move.
    {
        rt::Placement clue = rt::place("", "flowers_clue", closeUp(23), closeUp(23), kCloseUpX, kCloseUpY);
        clue.look = {rt::box(-160, -80, 320, 160, kClue), words(wordsOf("flowers_clue/a"), -160, -50, 320, 40, 20),
                     words(wordsOf("flowers_clue/b"), -160, 10, 320, 40, 20)};
        pl.push_back(clue);
    }
    // The escape door.
    pl.push_back(rt::place("plimgbfm_44", "drs", kEscapeFrame, kEscapeFrame, kCloseUpX, kCloseUpY));
    // Room views: the pictures of items still lying there and the state twins, each under
    // its hotspot.
    for (const auto& p : kPictures) {
        const tpl::HotspotRow& h = hotspotRow(p.hotspot);
        const rt::Point c = underStrip(p.hotspot);
        pl.push_back(tpl::placeCaptioned(p.name, viewFrame(h.view), viewFrame(h.view), c.x, c.y, 110, 60, kItem,
                                         config().itemName(p.item)));
    }
    // Each twin stands in the station of the hotspot that opens its close-up, scaled to fit
    // under the hotspot.
    for (const auto& lock : lockRows())
        for (const auto& t : lock.twins) {
            const rt::Point c = underStrip(lock.hotspot);
            rt::Placement p = rt::place(t.name, t.name, viewFrame(lock.view), viewFrame(lock.view), c.x, c.y);
            p.scaleX = p.scaleY = t.scale;
            pl.push_back(p);
        }
    // The plant lies under its hotspot m6, which covers it whole: it goes beneath the hotspot.
    {
        const tpl::HotspotRow& m6 = hotspotRow("m6");
        const rt::Point c = m6.area->centre();
        auto hotspot = std::find_if(pl.begin(), pl.end(), [](const rt::Placement& p) { return p.name == "m6"; });
        // Its small copy of the board behind it draws no numbers, too small to read.
        rt::Placement pm = rt::place("plimi7hukjmi_55", "pm", 4, 4, c.x, c.y + 10);
        pm.wordless = true;
        pl.insert(hotspot, pm);
    }
    // The exit button, on every room view and close-up (not on the escape frame), at the
    // bottom left under the bar.
    pl.push_back(rt::place("Symbol224copy_170", "dm", 4, 35, 50, 525));
}

void plantWords(NHouseMc1& game) {
    if (rt::Clip* m6 = game.child("m6")) m6->caption = game.plant_click ? title("f31") : hotspotRow("m6").caption;
}

void viewEntered(NHouseMc1& game, const std::string& label) {
    auto hideIf = [&](const char* name, bool taken) {
        if (rt::Clip* c = game.child(name)) c->visible = !taken;
    };
    if (label == "main") {
        plantWords(game);
    } else if (label == "f1") {
        hideIf("ts", game.boat_taken);
        hideIf("tw", game.towel_taken);
    } else if (label == "f2") {
        hideIf("dp", game.bell_taken4);
    }
}

void closeupEntered(NHouseMc1& game, const std::string& label) {
    if (label == "f3") {
        game.armPickup(game.child("pt"), "towel_taken", 1);       // pt_fun_1
    } else if (label == "f17") {
        game.armPickup(game.child("pt1"), "bell_taken4", kBell);  // pt1_fun_2, counted
    } else if (label == "f25") {
        game.armPickup(game.child("bt"), "boat_taken", kBoat);    // bt_fun_1
    } else if (label == "f23") {
        game.flowers_count_seen = true;
    }
}

}  // namespace game1
