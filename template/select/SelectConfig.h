// The data a select-then-tap game hands to SelectGame, on top of its DocumentConfig: its bar
// (pages, slots), how a press on a bar icon selects, which items open a page of the item
// panel instead, where a used icon goes, and the bookkeeping of its close-ups opened in place
// (its counted items are the document's).
//
// In these games an item is used by selecting it and then tapping a target: a press on its
// bar icon shows the icon's frame 2 (selected), and a target accepts item n while icon md<n>
// shows frame 2. At most one icon is selected at a time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "template/document/BarScroller.h"
#include "template/document/ClipState.h"
#include "template/document/DocumentConfig.h"

namespace tpl {

// A viewable item: a press on its icon opens this page of the item panel.
struct ViewRoute {
    int item = 0;
    int page = 0;
};

enum class ViewPress {
    // The page opens while the panel is closed or shows the item's own page; the icon is left
    // unselected (its name and slot stay lit). Over another page the press only selects.
    WhenClosedOrOwnPage,
    // The page opens unless the panel shows the page of another viewable item; the icon
    // stays selected.
    UnlessAnotherPage,
};

struct SelectParams {
    // A press on the selected icon deselects it (else it selects it again).
    bool pressAgainDeselects = true;
    // The item panel's close button deselects every icon (else the selection stays).
    bool panelCloseDeselects = true;
    // The slot mark nn<k> of the selected item shows frame 2 (frame 1 otherwise).
    bool lightSlots = false;
    // Clip whose frame n shows the name of item n, and its blank label ("" for none).
    std::string nameText;
    std::string nameBlank = "end";
    std::vector<ViewRoute> views;
    ViewPress viewPress = ViewPress::WhenClosedOrOwnPage;
    // Where the icon of a used or removed item goes (y untouched when none).
    double goneX = 1500;
    std::optional<double> goneY;
};

// Close-ups opened in place: a hotspot clip (its instance named `prefix` and its number)
// shows its close-up on top of its container, and the game's globals record which one is
// open, so that it opens again when its view is entered (and after continue).
struct CloseUpParams {
    std::string openFlag = "downPressed";  // Boolean field: a close-up is open
    std::string topCount = "TopCount";     // integer field: number of the open hotspot, 0 none
    std::string viewFrame;                 // integer field: frame of the view it was opened in ("" none)
    std::string prefix = "mv";
    ClipState openState = atFrame(2);
    ClipState closedState = atFrame(1);
    // The close-up counts as open while its clip shows anything but its closed state (a
    // close-up that plays on into frames of its own: an opening, a reward frame); otherwise
    // only while it shows its open state.
    bool openUntilClosed = false;
};

struct SelectConfig : DocumentConfig {
    BarPagerParams bar;  // required parts inside
    SelectParams select;
    CloseUpParams closeUps;

    std::vector<std::string> problems() const override;
    void nameProblems(NameCheck& check) const override;
    // The panel page of a viewable item, 0 for any other item.
    int viewPage(int item) const;
};

}  // namespace tpl
