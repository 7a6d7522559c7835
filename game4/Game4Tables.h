// Game 4's data: its twelve frames, the eight room views with their containers, hotspots and
// arrow targets, the hotspots' finished looks, the thirty items' names, the viewable items'
// panel pages, the counted items, the save keys, and where things stand on the stage.
#pragma once

#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "template/select/SelectClasses.h"
#include "template/select/SelectConfig.h"

namespace game4 {

inline constexpr int kFinalFrame = 12;
inline constexpr int kItemCount = 30;
inline constexpr int kHotspots = 34;
// Items by number.
inline constexpr int kRounds = 1, kWood1 = 2, kBall = 5, kPaper1 = 6, kBook = 7, kCellotape = 8, kPaper2 = 9,
                     kTapePiece = 10, kFingerprint = 11, kGoldencups = 12, kWood2 = 13, kArrowsItem = 14, kPipe = 16,
                     kIcon1 = 18, kIcon2 = 19, kKnife = 20, kPaper3 = 21, kSymbol1 = 22, kToyKey = 23, kToy = 24,
                     kKey2 = 27, kSymbol3 = 29, kSymbol4 = 30;

// A room view: its frame and label, its container (instance and class), its hotspots
// first..last, and where its right and left arrows lead ("" hidden).
struct ViewRow {
    int frame = 0;
    std::string label;
    std::string title;           // what the view shows, in the player's words
    std::string container;       // "Clip1" .. "Clip8"
    std::string containerClass;
    int first = 0, last = 0;
    std::string right, left;
};
const std::vector<ViewRow>& views();
const ViewRow* viewAt(int frame);
const ViewRow* viewOf(const std::string& label);
const ViewRow* viewOfHotspot(int n);

// A hotspot that shows its finished look ("a4") on entry to its view while its flag is set.
struct FinishedLook {
    int hotspot = 0;
    std::string flag;
};
const std::vector<FinishedLook>& finishedLooks();

// The 34 hotspots: what each is, in the player's words, and its clip class.
struct HotspotRow {
    int n = 0;
    std::string what;
    std::string cls;
};
const std::vector<HotspotRow>& hotspots();
const HotspotRow* hotspot(int n);

// Item n's name at n - 1.
const std::vector<std::string>& itemNames();

// Built once, on first use; lives for the app.
const tpl::SelectConfig& config();
const tpl::SelectBarLayout& barLayout();

// ---- the stage (game units, 1024 x 600)
// Where hotspot n's clip stands in its container (the containers stand at 0, 0).
rt::Point hotspotPosition(int n);
// The close-up of a hotspot covers the views' area above the bar; its content stands at its
// centre, and the content's Down_btn near its bottom edge.
inline constexpr double kCloseUpLeft = 80, kCloseUpTop = 70, kCloseUpWidth = 864, kCloseUpHeight = 400;
inline constexpr double kContentX = 512, kContentY = 262;
inline constexpr double kDownY = 172;  // the content's Down_btn, below the content's centre
// The bar, its scale, the item-name text and the item panel when open.
inline constexpr double kBarX = 30, kBarY = 478, kBarScale = 1.4;
inline constexpr double kPanelX = 595, kPanelY = 181;
// Off the stage's right edge: the closed panel, the item proxy, items gone from the bar.
inline constexpr double kOffStageX = 1500, kPanelClosedY = 230;

}  // namespace game4
