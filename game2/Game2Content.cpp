// Game 2's content: what each close-up and room view places (the close-up clips, the clue
// pictures, the pick-ups of "main", the props, doors and state twins of the views). The clips
// themselves are registered by their files: Game2Locks, Game2Props and Game2Panel.
#include "game2/Game2Content.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "game2/Game2Looks.h"
#include "game2/Game2Tables.h"
#include "template/families/FamilyLooks.h"

namespace game2 {

namespace {

// The clue close-ups: their picture `clue` N holds the clue of a lock.
const int kCluePictures[] = {7, 10, 12, 15, 23};

struct RoomPlace {
    std::string cls, name;
    int view;             // frame of the room view
    double x, y, scale;
};

// The props and doors of the room views; the state twins stand under their hotspots after
// the props of their view.
const std::vector<RoomPlace> kRoomPlaces = {
    {.cls = "yetdujhe_59", .name = "hh", .view = 4, .x = 367, .y = 480, .scale = 0.65},
    {.cls = "tytru_49", .name = "tytru_49", .view = 4, .x = 865, .y = 225, .scale = 1},
    {.cls = "tyht_243", .name = "drs2", .view = 5, .x = 865, .y = 380, .scale = 1},
    {.cls = "_547u5_292", .name = "_547u5_292", .view = 6, .x = 367, .y = 480, .scale = 0.65},
    {.cls = "hgfjncopy_423", .name = "hgfjncopy_423", .view = 6, .x = 637, .y = 480, .scale = 0.65},
};
// Each twin, a thumbnail about 100 x 40, stands just under the hotspot of the view that opens
// its close-up, in the gap between the rows of hotspots.
// How far under its hotspot's centre a twin stands.
constexpr double kTwinBelow = 62;
// At least this far under its hotspot's lower edge (about half a twin's height).
constexpr double kTwinClear = 24;

// The close-up clips, by label number, with their instance names.
const std::vector<std::pair<int, std::pair<std::string, std::string>>> kCloseUpClips = {
    {6, {"_46tg46t4_445", "drs1"}}, {9, {"_4tyerfv_447", "_4tyerfv_447"}}, {14, {"_64T_450", "spx"}},
    {17, {"Symbol1copy14_453", "Symbol1copy14_453"}}, {18, {"wt_460", "wt_460"}}, {19, {"dfghjn_461", "dfghjn_461"}},
    {20, {"et_462", "pbx"}}, {21, {"_4y45r_463", "sst"}}, {22, {"_46t4_464", "wbx"}}, {26, {"fghgfhh_286", "bgx"}},
    {28, {"rtfe3tgf_474", "pzx"}}, {29, {"grdh_407", "drs3"}},
};

}  // namespace

void registerContentClasses(rt::Registry& registry) {
    // The dials, tiles and places first: the clips that hold them name their classes.
    for (auto part : {registerDials, registerPlaces, registerLocks, registerProps, registerTargets, registerBoard,
                      registerDoors, registerDotPath, registerPages})
        part(registry);
}

void addContentPlacements(rt::Timeline& tl) {
    auto& pl = tl.placements;
    auto at = [&](const std::string& cls, const std::string& name, int closeUp) {
        pl.push_back(rt::place(cls, name, closeUpFrame(closeUp), closeUpFrame(closeUp), kCloseUp.x, kCloseUp.y));
    };
    for (const auto& c : lockClips()) at(c.cls, c.instance, c.closeUp);
    for (const auto& [closeUp, clip] : kCloseUpClips) at(clip.first, clip.second, closeUp);
    for (int closeUp : kCluePictures) {
        const std::string name = "clue" + std::to_string(closeUp);
        pl.push_back(part(true, name, closeUpFrame(closeUp), closeUpFrame(closeUp), kCloseUp.x, kCloseUp.y, 380, 160, kClue,
                          wordsOf(name)));
    }
    // The pick-ups lying in "main": the shoe and the knife.
    for (const auto& [name, item, column] : {std::tuple<const char*, int, int>{"shoe", 1, 2}, {"kn", 6, 3}}) {
        const rt::Rect at = station(column, 1);
        pl.push_back(part(true, name, 4, 4, at.x + at.w / 2, at.y + at.h / 2, 90, 60, kItem, config().itemName(item), true));
    }
    for (int view = 4; view <= 6; ++view) {
        for (const auto& r : kRoomPlaces)
            if (r.view == view) pl.push_back(placed(r.cls, r.name, r.view, r.view, r.x, r.y, r.scale));
        for (const auto& lock : lockRows()) {
            if (config().row(lock.view)->frame != view) continue;
            for (const auto& t : lock.twins) {
                double x = 0, y = 0;
                for (const auto& p : tl.placements)
                    if (p.name == lock.hotspot) {
                        // Clear of a hotspot taller than the others.
                        const double half = p.look.empty() ? 0 : p.look.front().h / 2;
                        x = p.x;
                        y = p.y + std::max(kTwinBelow, half + kTwinClear);
                    }
                pl.push_back(placed(t.name, t.name, view, view, x, y, t.scale));
            }
        }
    }
}

}  // namespace game2
