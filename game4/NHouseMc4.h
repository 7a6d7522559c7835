// Game 4's document class: the select-then-tap base with game 4's config (Game4Tables) and
// its globals MyVar4. It runs the room views (arrows, the hotspots of each view's container
// opened in place, finished looks, the open close-up reopened on entry), the take with its
// in-bar zoom (deferred while the bar shows a later page), the counted items' counters and
// their animations, the knife's return between its two uses, the arrows given back, and the
// first view's extras. Clips of the game reach it as the shell's currentSWF (NHouseMc4::of)
// and call its operations by name.
#pragma once

#include <functional>
#include <string>

#include "game4/Game4Tables.h"
#include "game4/MyVar4.h"
#include "template/select/SelectGame.h"

namespace game4 {

class NHouseMc4 : public tpl::SelectGame {
public:
    NHouseMc4();

    tpl::GameGlobals& globals() const override;
    MyVar4& myVar() const;
    static NHouseMc4* of(const rt::Clip& clip);

    // ------------------------------------------------------------ run fields
    bool DragClip = false;  // the item panel shows a page
    double num = 1;         // counter of the hotspot loops

    // ------------------------------------------------------------ room views and close-ups
    // The arrows of the view shown (showArrows): none while a close-up is open.
    void BtnVisible_Fun() { showArrows(currentLabel()); }
    // Arms the hotspots of a view and sends the finished ones to their finished look.
    void BgFun(const ViewRow& view);
    // A tap on hotspot n of the view shown.
    void bgFun(rt::Clip& hotspot, int n);
    // The down button of every close-up; nothing while no close-up is open.
    void Down_btnFun();
    // The hotspot whose close-up is open, or was tapped last (none after an arrow).
    rt::Clip* MClip() const { return closeUps().current(); }
    // A close-up just shown (opened, or opened again on entry) and set up: its content's
    // Down_btn closes it, and a puzzle whose opening runs with input off switches it off again
    // (the opening of a close-up switches input on after the close-up's own frame script).
    void closeUpShown(rt::Clip& hotspot);
    // The container of the view shown, or null.
    rt::Clip* container() const;
    const ViewRow* view() const;
    // The hotspot clip mv<n> of the view shown, or null.
    rt::Clip* hotspotClip(int n) const;

    // ------------------------------------------------------------ bar
    void subtakeInv(int item) override;
    void zoomfun1(rt::Clip& icon);
    void funloop1();
    void Arrowzoomfun(rt::Clip& icon);
    void Arrowfunloop();
    // The knife's return after its first or second use, or its leaving after both.
    void KnifeFun();
    void RoundTakeFun() { removeItem(kRounds); }
    void Wood1TakeFun() { removeItem(kWood1); }
    void Ball1TakeFun() { removeItem(kBall); }
    void Paper1TakeFun() { removeItem(kPaper1); }
    void Paper2TakeFun() { removeItem(kPaper2); }
    void Paper3TakeFun() { removeItem(kPaper3); }
    void Book1TakeFun() { removeItem(kBook); }
    void CellotapeTakeFun() { removeItem(kCellotape); }
    void GoldencupTakeFun() { removeItem(kGoldencups); }
    void Wood2TakeFun() { removeItem(kWood2); }
    void ArrowsTakeFun() { removeItem(kArrowsItem); }
    void KnifeTakeFun() { removeItem(kKnife); }
    void Toy1TakeFun() { removeItem(kToy); }

    // ------------------------------------------------------------ counted items
    void RtextFun() { showCount(kRounds); }
    void GtextFun() { showCount(kGoldencups); }
    void AtextFun() { showCount(kArrowsItem); }
    // The arrows' counter shown with every arrow taken: ArrowCount = ArrowTakeCount.
    void MtextFun();
    void RoundStartFun1() { onePieceMore(kRounds); }
    void GoldencupStartFun1() { onePieceMore(kGoldencups); }
    void ArrowStartFun1() { onePieceMore(kArrowsItem); }
    // Gives the arrows back: taken again when not held, else the counter reset.
    void SUBTAKE_14_FUN();
    void ArrowVisFun() { SUBTAKE_14_FUN(); }
    void onePieceMore(int item) override;

    void frameScript(int frame) override;
    // A read over the view already shown (the shell's second read on continue) keeps an
    // escape that the view started, and what the close-up it opened again moved on to: the
    // record's older flags do not undo them.
    void loadFun() override;

protected:
    void enterView(const tpl::FrameRow& row) override;
    void arrowPress(const std::string& arrow) override;
    void arrowsChanged() override { BtnVisible_Fun(); }
    void firstViewExtras() override;
    void firstViewCatchUps() override;
    void panelClosing(int page) override;
    void iconPressed(int item) override;

private:
    void startZoom(int item);
    void zoom(rt::Clip& icon, int ms, bool arrows);
    void applyFinishedLooks(const ViewRow& view);
    // Times a counted item's highlight on the item proxy (or by a timeout without one).
    void timeOnProxy(int ms, std::function<void()> done);
};

}  // namespace game4
