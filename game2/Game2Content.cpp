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

// The clue close-ups: their picture holds the clue of a lock.
const std::vector<std::pair<int, std::string>> kCluePictures = {
    {7, "The clock's hand points at 3"},
    {10, "Circled on the calendar: 5, 8, 6"},
    {12, "7 4 6 9 5"},
    {15, "Under the chair: 1 3 2 0"},
    {23, "The clock shows 9, 5 and 7"},
};

struct RoomPlace {
    std::string cls, name;
    int view;             // frame of the room view
    std::string under;    // a twin stands under the hotspot that opens its close-up ("" for none)
    double x, y, scale;   // without a hotspot: where it stands
};

// Props, doors and the state twins of the room views. Each twin, a thumbnail about 100 x 40,
// stands just under the hotspot of the view that opens its close-up, in the gap between the
// rows of hotspots.
const std::vector<RoomPlace> kRoomPlaces = {
    {"yetdujhe_59", "hh", 4, "", 367, 480, 0.65},
    {"tytru_49", "tytru_49", 4, "", 865, 225, 1},
    {"stfstgdgdfg_115", "stfstgdgdfg_115", 4, "m1", 0, 0, 0.2},
    {"dftdgdfg_92", "dftdgdfg_92", 4, "m4", 0, 0, 0.3},
    {"rtyrt5_68", "rtyrt5_68", 4, "m5", 0, 0, 0.3},
    {"fghfhfj_78", "fghfhfj_78", 4, "m6", 0, 0, 0.3},
    {"tyht_243", "drs2", 5, "", 865, 380, 1},
    {"werwrwer_379", "werwrwer_379", 5, "m8", 0, 0, 0.3},
    {"dsfgdxgdgg_322", "dsfgdxgdgg_322", 5, "m11", 0, 0, 0.27},
    {"fgfhgh_338", "fgfhgh_338", 5, "m12", 0, 0, 0.3},
    {"gfghfghgf_249", "gfghfghgf_249", 5, "m13", 0, 0, 0.1},
    {"_7657_383", "_7657_383", 5, "m14", 0, 0, 0.1},
    {"_8u6ti8_276", "_8u6ti8_276", 5, "m16", 0, 0, 0.17},
    {"qweq43w54ew5_356", "qweq43w54ew5_356", 5, "m17", 0, 0, 0.2},
    {"_74676_377", "_74676_377", 5, "m27", 0, 0, 0.3},
    {"_547u5_292", "_547u5_292", 6, "", 367, 480, 0.65},
    {"hgfjncopy_423", "hgfjncopy_423", 6, "", 637, 480, 0.65},
    {"ardfewrwe_401", "ardfewrwe_401", 6, "m19", 0, 0, 0.2},
    {"sfsfsfsd_426", "sfsfsfsd_426", 6, "m20", 0, 0, 0.2},
    {"rfsffg_431", "rfsffg_431", 6, "m21", 0, 0, 0.18},
    {"erfsdfsg_387", "erfsdfsg_387", 6, "m22", 0, 0, 0.3},
    {"waewrererr_421", "waewrererr_421", 6, "m25", 0, 0, 0.2},
    {"ddsgd_386", "ddsgd_386", 6, "m26", 0, 0, 0.2},
};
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
    for (const auto& [closeUp, text] : kCluePictures)
        pl.push_back(part(true, "clue" + std::to_string(closeUp), closeUpFrame(closeUp), closeUpFrame(closeUp), kCloseUp.x,
                           kCloseUp.y, 380, 160, kClue, text));
    // The pick-ups lying in "main": the shoe and the knife.
    for (const auto& [name, item, column] : {std::tuple<const char*, int, int>{"shoe", 1, 2}, {"kn", 6, 3}}) {
        const rt::Rect at = station(column, 1);
        pl.push_back(part(true, name, 4, 4, at.x + at.w / 2, at.y + at.h / 2, 90, 60, kItem, config().itemName(item), true));
    }
    for (const auto& r : kRoomPlaces) {
        double x = r.x, y = r.y;
        if (!r.under.empty()) {
            for (const auto& p : tl.placements)
                if (p.name == r.under) {
                    // Clear of a hotspot taller than the others.
                    const double half = p.look.empty() ? 0 : p.look.front().h / 2;
                    x = p.x;
                    y = p.y + std::max(kTwinBelow, half + kTwinClear);
                }
        }
        pl.push_back(placed(r.cls, r.name, r.view, r.view, x, y, r.scale));
    }
}

std::vector<std::pair<std::string, std::string>> miniatures() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& r : kRoomPlaces)
        if (!r.under.empty()) out.emplace_back(r.name, r.under);
    return out;
}

}  // namespace game2
