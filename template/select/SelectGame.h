// The select-then-tap game: the document base with an inventory bar whose icons are selected
// by a press and used by tapping a target, for games whose close-ups open in place (see
// InPlaceCloseUps). It adds to DocumentGame, reading everything from the game's SelectConfig:
//  - selection: a press on icon md<n> selects item n (frame 2; its name shown and its slot lit
//    when the config says so), a second press deselects it when the config says so; a press
//    on a viewable item's icon opens its page of the item panel instead (ViewPress);
//  - use: a target accepts item n while md<n> shows frame 2 (isSelected); coomonremo uses the
//    selected item up; a counted item's piece is used with usePiece;
//  - takes: takeItem applies the counted items' rule (the first piece brings the icon in
//    through the game's subtakeInv, further pieces raise the counter through onePieceMore),
//    and holdItem puts a new item first in the held list and stores the list at once;
//  - removal of an item by number, the item panel's pages and its closing steps;
//  - the bookkeeping of the open close-up (closeUps()).
// The take animation (subtakeInv) and the counter's animation for a further piece are the
// game's; the arrows of the views follow the config's arrow table (showArrows, arrowPress).
#pragma once

#include <string>

#include "runtime/clip.h"
#include "template/document/DocumentGame.h"
#include "template/document/FamilyHost.h"
#include "template/select/InPlaceCloseUps.h"
#include "template/select/SelectConfig.h"

namespace tpl {

class SelectGame : public DocumentGame {
public:
    // `config` must outlive every game instance.
    explicit SelectGame(const SelectConfig& config);
    ~SelectGame() override;

    const SelectConfig& selectConfig() const { return config_; }
    // The running select game as the shell holds it, or the nearest one above `clip`.
    static SelectGame* of(const rt::Clip& clip);

    // ------------------------------------------------------------ selection
    // Item n is the selected item: its icon shows frame 2.
    bool isSelected(int item) const;
    // The selected item, 0 when none.
    int selectedItem() const;
    // The press on a bar icon (hooked by inventrys).
    void pannalscontentclicks(rt::Clip& icon);
    // Deselects everything: every icon and the held items' slot marks to frame 1, the name blank.
    void RemFun();
    // Arms the bar (armBarIcons), the icons as buttons.
    void inventrys();

    // ------------------------------------------------------------ use and removal
    // Uses up the selected item (the icon pressed last): "Button", deselected, out of the held
    // list, its icon gone, the bar laid out again. The store is not written.
    void coomonremo();
    // Removes item n: deselects everything, its icon gone, out of the held list, layout.
    void removeItem(int item);
    void removeFromBar(int item) override { removeItem(item); }
    // The selection as the families see it.
    bool itemSelected(int item) const override { return isSelected(item); }
    bool useSelectedPiece(int item) override { return usePiece(item); }
    void deselectItems() override { RemFun(); }
    void useUpSelected() override { coomonremo(); }
    bool holds(int item) const;

    // ------------------------------------------------------------ takes
    // The take of item n by a pick-up: a counted item follows its rule, any other item goes
    // to subtakeInv.
    void takeItem(int item) override;
    // The game's take of item n into the bar, with its animation.
    virtual void subtakeInv(int item) = 0;
    // Puts n first in the held list and, once the run's first view is shown, writes the whole
    // record of that moment and flushes it (writeRecord), so that a run that ends without a
    // save keeps the take with everything done before it. False (and nothing) when n is held
    // already.
    bool holdItem(int item);

    // ------------------------------------------------------------ counted items
    const CountedItem* countedItem(int item) const { return config_.countedRow(item); }
    int countOf(int item) const;
    void setCount(int item, int count);
    // Input on; the icon's counter text shown with the count.
    virtual void showCount(int item);
    // A further piece of an item whose icon is in the bar; the counter is already raised. The
    // base shows the count at once; games animate.
    virtual void onePieceMore(int item) { showCount(item); }
    // A target uses one piece: only while the item is selected and one or more are in hand.
    // Deselects everything, one less in hand; the count is shown while any are left, else the
    // item leaves the bar. False (and nothing) when no piece can be used.
    bool usePiece(int item);

    // ------------------------------------------------------------ item panel
    // The close button: the game's closing step, deselection, the panel closed.
    void btncloserfuns() override;
    // After a take on a page: deselection with input off, and 500 ms later the panel closed.
    void panel_close();
    void reset_close();

    // A read while the first view is shown (the shell's second read on continue) leaves the
    // open close-up as the view shows it.
    void loadFun() override;

    // ------------------------------------------------------------ close-ups in place
    InPlaceCloseUps& closeUps() { return closeUps_; }
    const InPlaceCloseUps& closeUps() const { return closeUps_; }


protected:
    void armBar() override { inventrys(); }
    void barPress(const rt::PointerEvent& e) override;
    // After a bar press has selected, deselected or opened a page (counters redrawn...).
    virtual void iconPressed(int item) { (void)item; }
    // The arrows of the view shown, after the open close-up changed.
    virtual void arrowsChanged() {}

    void lightSlotOf(int item, bool lit);

private:
    const SelectConfig& config_;
    InPlaceCloseUps closeUps_;
};

// Actions for the family tables of a select game (nothing in another game).
// Uses up the selected item (coomonremo).
GameAction consumesSelected();
// The open close-up ended by itself (its finishing animation began).
GameAction endsCloseUp();

}  // namespace tpl
