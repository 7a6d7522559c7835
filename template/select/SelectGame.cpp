/*
 * Runs an inventory bar in which an icon's current frame is the selection state: no separate flag
 * is kept, so isSelected reads the icon itself. A bar press goes from barPress to
 * pannalscontentclicks, which records the icon in anothermov and its number in ans, may open a
 * panel page and ends in iconPressed. Slot k belongs to array[k], so slot marks have to be cleared
 * before the held list changes. Removals finish with funloop, once the list has changed.
 */
#include "template/select/SelectGame.h"

#include <algorithm>

#include "runtime/button.h"
#include "runtime/player.h"
#include "template/select/GameFields.h"

namespace tpl {

namespace {

constexpr int kPlain = 1, kSelected = 2;  // an icon's frames (a slot's: plain and lit)
constexpr int kPanelCloseMs = 500;        // the panel's close, input off meanwhile

}  // namespace

SelectGame::SelectGame(const SelectConfig& config)
    : DocumentGame(config), config_(config), closeUps_(*this, config.closeUps, [this] { arrowsChanged(); }) {}

SelectGame::~SelectGame() = default;

SelectGame* SelectGame::of(const rt::Clip& clip) { return dynamic_cast<SelectGame*>(DocumentGame::of(clip)); }

// ------------------------------------------------------------------ selection

bool SelectGame::isSelected(int item) const {
    rt::Clip* i = icon(item);
    return i && i->currentFrame() == kSelected;
}

int SelectGame::selectedItem() const {
    for (int n = 1; n <= total; ++n)
        if (isSelected(n)) return n;
    return 0;
}

// An item outside the held list has no slot, so nothing changes for it. With array {4, 7, 2}, item
// 7 is found at index 1 and slot(1) gets the frame.
void SelectGame::lightSlotOf(int item, bool lit) {
    if (!config_.select.lightSlots) return;
    auto at = std::find(array.begin(), array.end(), item);
    if (at == array.end()) return;
    if (rt::Clip* s = slot(static_cast<int>(at - array.begin()))) s->gotoAndStop(lit ? kSelected : kPlain);
}

void SelectGame::RemFun() {
    for (int n = 1; n <= total; ++n)
        if (rt::Clip* i = icon(n)) i->gotoAndStop(kPlain);
    if (config_.select.lightSlots)
        for (std::size_t k = 0; k < array.size(); ++k)
            if (rt::Clip* s = slot(static_cast<int>(k))) s->gotoAndStop(kPlain);
    if (rt::Clip* name = child(config_.select.nameText)) name->gotoAndStop(std::string_view(config_.select.nameBlank));
}

void SelectGame::pannalscontentclicks(rt::Clip& pressed) {
    playSound("Button");
    const int n = itemOfIcon(pressed);
    anothermov = pressed.weak_from_this();
    ans = n;
    rt::Clip* name = child(config_.select.nameText);
    if (pressed.currentFrame() == kSelected && config_.select.pressAgainDeselects) {
        pressed.gotoAndStop(kPlain);
        if (name) name->gotoAndStop(std::string_view(config_.select.nameBlank));
        lightSlotOf(n, false);
        for (int k = 1; k <= total; ++k)
            if (rt::Clip* i = icon(k)) i->gotoAndStop(kPlain);
    } else {
        // Clearing comes first: run after the next line, it would put the pressed icon back to
        // frame 1 too.
        RemFun();
        pressed.gotoAndStop(kSelected);
        if (name) name->gotoAndStop(n);
        lightSlotOf(n, true);
    }
    if (const int page = config_.viewPage(n)) {
        const int shown = panelPage();
        bool opens = false;
        if (config_.select.viewPress == ViewPress::WhenClosedOrOwnPage) {
            opens = shown == kPanelClosed || shown == page;
            // The page stands for the item: its icon is left unselected.
            if (opens) pressed.gotoAndStop(kPlain);
        } else {
            // Only a page named by some view row blocks the opening. With rows for pages 3 and 4
            // and a press for page 3, page 4 on show prevents it, while page 9, which has no row,
            // does not.
            const bool another = shown != kPanelClosed && shown != page &&
                                 std::any_of(config_.select.views.begin(), config_.select.views.end(),
                                             [shown](const ViewRoute& r) { return r.page == shown; });
            opens = !another;
        }
        if (opens) openPanelPage(page);
    }
    iconPressed(n);
}

void SelectGame::inventrys() { armBarIcons(true); }

void SelectGame::barPress(const rt::PointerEvent& e) {
    if (e.currentTarget) pannalscontentclicks(*e.currentTarget);
}

// ------------------------------------------------------------------ use and removal

bool SelectGame::holds(int item) const { return std::find(array.begin(), array.end(), item) != array.end(); }

namespace {

void sendAway(rt::Clip* icon, const SelectParams& p) {
    if (!icon) return;
    icon->x = p.goneX;
    if (p.goneY) icon->y = *p.goneY;
}

}  // namespace

// RemFun walks the held list to reset slots, hence the erase after it: with {4, 7, 2} and item 2
// lit, erasing first would leave two entries and slot 2 would stay lit. If the icon pressed last
// no longer exists, the call ends after the deselection.
void SelectGame::coomonremo() {
    playSound("Button");
    auto used = anothermov.lock();
    if (used) used->gotoAndStop(kPlain);
    RemFun();
    if (!used) return;
    const int n = itemOfIcon(*used);
    array.erase(std::remove(array.begin(), array.end(), n), array.end());
    sendAway(used.get(), config_.select);
    funloop();
}

void SelectGame::removeItem(int item) {
    RemFun();
    sendAway(icon(item), config_.select);
    array.erase(std::remove(array.begin(), array.end(), item), array.end());
    funloop();
}

// ------------------------------------------------------------------ takes

bool SelectGame::holdItem(int item) {
    if (holds(item)) return false;
    array.insert(array.begin(), item);
    if (once) writeRecord(true);
    return true;
}

void SelectGame::takeItem(int item) {
    const CountedItem* c = countedItem(item);
    if (!c) {
        subtakeInv(item);
        return;
    }
    for (const auto& f : c->alsoRaise) writeNumber(*this, f, readNumber(*this, f) + 1);
    // The old count picks the branch, so it is read before the raise. From 0 the counter becomes 1
    // and the icon is brought in; from 2 it becomes 3 and onePieceMore runs.
    const int had = countOf(item);
    setCount(item, had + 1);
    if (had <= 0) {
        showCount(item);
        subtakeInv(item);
    } else {
        onePieceMore(item);
    }
}

// ------------------------------------------------------------------ counted items

int SelectGame::countOf(int item) const {
    const CountedItem* c = countedItem(item);
    return c ? readNumber(*this, c->counter) : 0;
}

void SelectGame::setCount(int item, int count) {
    if (const CountedItem* c = countedItem(item)) writeNumber(*this, c->counter, count);
}

void SelectGame::showCount(int item) {
    // Runs ahead of the early returns, so input comes back even for an item with no counter or no
    // text clip.
    EnabledFunc();
    const CountedItem* c = countedItem(item);
    if (!c) return;
    rt::Clip* ic = icon(item);
    rt::Clip* text = ic ? ic->childPath(c->text) : nullptr;
    if (!text) return;
    // Ancestors are shown along with the text, since a hidden parent would hide it; the walk stops
    // short of the icon, whose own visibility is left alone.
    for (rt::Clip* p = text; p && p != icon(item); p = p->parent()) p->visible = true;
    if (auto* t = dynamic_cast<rt::TextField*>(text)) t->text = std::to_string(countOf(item));
}

bool SelectGame::usePiece(int item) {
    if (!countedItem(item) || !isSelected(item) || countOf(item) < 1) return false;
    if (rt::Clip* i = icon(item)) i->gotoAndStop(kPlain);
    RemFun();
    // The counter drops before it is tested: 3 becomes 2 and the text is redrawn, 1 becomes 0 and
    // the item goes.
    setCount(item, countOf(item) - 1);
    if (countOf(item) >= 1) showCount(item);
    else removeItem(item);
    return true;
}

void SelectGame::loadFun() {
    // Taken before the base call, so the choice rests on the state at entry even if the load
    // changes it.
    const bool shown = once;
    DocumentGame::loadFun();
    if (shown) closeUps_.settle();
}

// ------------------------------------------------------------------ item panel

void SelectGame::btncloserfuns() {
    // The closing step gets the page number while the panel still shows it, so it has to precede
    // closePanel.
    panelClosing(panelPage());
    if (config_.select.panelCloseDeselects) RemFun();
    closePanel();
}

void SelectGame::panel_close() {
    RemFun();
    DisabledFunc();
    // Bound to the game: a game dropped meanwhile closes nothing.
    setTimeout(kPanelCloseMs, [this] { reset_close(); });
}

void SelectGame::reset_close() {
    panelClosing(panelPage());
    closePanel();
    EnabledFunc();
}

// ------------------------------------------------------------------ actions

GameAction consumesSelected() {
    return [](SelectGame& g) { g.coomonremo(); };
}

GameAction endsCloseUp() {
    return [](SelectGame& g) { g.closeUps().ended(); };
}

}  // namespace tpl
