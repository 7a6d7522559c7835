// The room game's drag and drop: the drag from the bar, the drag box, the drop table and its
// endings, the fly-back of a missed drop and the drop guard.
#include <algorithm>

#include "runtime/player.h"
#include "template/document/ItemProxy.h"
#include "template/room/RoomGame.h"

namespace tpl {

namespace {

constexpr int kDropGuardMs = 100;  // how long the drop guard holds after a drop

void changeClip(rt::Clip& c, TargetChange change, const ClipState& to) {
    if (change == TargetChange::PlayFrom) playState(c, to);
    else if (change == TargetChange::ShowFrame) showState(c, to);
}

}  // namespace

rt::Clip* RoomGame::handlerHost() {
    if (!player()) return nullptr;
    return config_.drag.releaseOnStage ? &player()->stage() : this;
}

void RoomGame::unhookRelease() {
    if (auto* h = handlerHost()) h->off(rt::Event::Release, "hitfunscheck");
}

void RoomGame::unhookWatch() {
    if (auto* h = handlerHost()) h->off(rt::Event::EnterFrame, "hit_move");
}

void RoomGame::unhookDrops() { HitFun_RemFun(); }

void RoomGame::HitFun_RemFun() { unhookRelease(); }

void RoomGame::startItemDrag() {
    auto* i = icon(ans);
    countedInHand_ = false;
    if (ans == countedItem() && countedItem() > 0 && IconCount1 >= 1) {
        IconCountFun11();
        countedInHand_ = true;
        if (i) i->visible = IconCount1 > 0;
    } else if (i) {
        i->visible = false;
    }
    auto* p = proxy();
    auto* h = handlerHost();
    if (!p || !h) return;
    player()->hidePointer();
    player()->startDrag(p, true);
    dragging_ = true;
    // Bound to the game: a game dropped mid-drag leaves no handler on the stage that runs.
    h->on(rt::Event::Release, "hitfunscheck", [this](const rt::PointerEvent&) { hitfunscheck(); }, this);
    h->on(rt::Event::EnterFrame, "hit_move", [this](const rt::PointerEvent&) { hit_move(); }, this);
}

void RoomGame::endDrag() { dragging_ = false; }

void RoomGame::hit_move() {
    if (!dragging_) {
        unhookWatch();
        return;
    }
    auto* v1 = child("v1");
    auto* v2 = child("v2");
    auto* v3 = child("v3");
    if (!v1 || !v2 || !v3) return;
    auto at = pointerInGame();
    if (at.x >= v1->x && at.x <= v2->x && at.y >= v2->y && at.y <= v3->y) return;
    unhookRelease();
    unhookWatch();
    if (countedInHand_) IconCountFun12();
    countedInHand_ = false;
    if (config_.drag.watchUnlocksInput) EnabledFunc();
    allhidefun();
    guardDrop();
}

void RoomGame::hitfunscheck() {
    if (abcdefgh) return;
    unhookWatch();
    if (!dragging_) {
        unhookRelease();
        return;
    }
    for (const auto& row : config_.drops) {
        if (rowMatches(row)) {
            applyRow(row);
            return;
        }
    }
    if (countedInHand_) IconCountFun12();
    countedInHand_ = false;
    allhidefun();
    guardDrop();
}

bool RoomGame::rowMatches(const DropRow& row) const {
    auto* p = proxy();
    if (!p) return false;
    auto* ip = dynamic_cast<const ItemProxy*>(p);
    const int item = ip ? ip->id : ans;
    if (row.item != item) return false;
    if (row.panelPage > 0) {
        if (panelPage() != row.panelPage) return false;
    } else {
        if (currentLabel() != row.where) return false;
        if (DragClip) return false;
    }
    for (const auto& t : row.flags)
        if (flag(t.flag) != t.value) return false;
    // The target is looked up only once the label test passed; a missing target is no match.
    rt::Clip* target = path(row.hits);
    if (!target) return false;
    rt::Clip* stateClip = row.stateOf.empty() ? target : path(row.stateOf);
    if (!stateClip || !showsState(*stateClip, row.state)) return false;
    return p->hitTestObject(target);
}

void RoomGame::applyRow(const DropRow& row) {
    unhookRelease();
    const int item = ans;
    endDrag();
    countedInHand_ = false;
    setFlag(row.sets, true);
    if (row.change != TargetChange::None) {
        const std::string& which = !row.changeOf.empty() ? row.changeOf : !row.stateOf.empty() ? row.stateOf : row.hits;
        if (auto* c = path(which)) changeClip(*c, row.change, row.to);
    }
    switch (row.end) {
        case DropEnd::UseUp:
            abcdefgh = true;
            coomonremo();
            cleartimer = setTimeout(kDropGuardMs, [this] { boolabcdstru(); });
            break;
        case DropEnd::CountedOne:
            if (player()) player()->showPointer();
            if (auto* p = proxy()) p->alpha = 0;
            abcdefgh = true;
            allhidefun();
            IconTakeFun1();
            cleartimer = setTimeout(kDropGuardMs, [this] { boolabcdstru(); });
            break;
        case DropEnd::Reusable:
            // The press lock stays set until the tool's return, so the bar ignores presses.
            if (player()) {
                player()->showPointer();
                player()->stopDrag();
            }
            if (auto* p = proxy()) p->alpha = 0;
            guardDrop();
            setTimeout(row.reuseDelayMs, [this, &row, item] { reuseEnd(row, item); });
            break;
        case DropEnd::Custom:
            if (row.custom) row.custom(*this);
            break;
    }
    if (row.after) row.after(*this);
}

void RoomGame::reuseEnd(const DropRow& row, int item) {
    const bool spent = std::all_of(row.leavesWhenAll.begin(), row.leavesWhenAll.end(),
                                   [&](const std::string& f) { return flag(f); });
    if (!spent) {
        allhidefun();  // the see-through proxy flies back; its end shows the tool again
        return;
    }
    coomonboo = false;
    if (auto* p = proxy()) {
        p->x = kOffRight;
        p->alpha = 1;
    }
    removeFromBar(item);
}

void RoomGame::allhidefun() {
    if (player()) {
        player()->showPointer();
        player()->stopDrag();
    }
    unhookRelease();
    endDrag();
    auto* p = proxy();
    if (!p || !player()) {
        showobjects();
        coomonboo = false;
        return;
    }
    rt::TweenDesc desc;
    desc.durationMs = config_.drag.flyBackMs;
    desc.x = valx;
    desc.y = valy;
    desc.ease = {rt::Transition::Sine, rt::EaseDir::In};
    // The press lock ends with the fly-back, so a press meanwhile cannot grab the moving proxy.
    desc.onComplete = [this] {
        showobjects();
        coomonboo = false;
    };
    player()->tweens().to(p, desc);
}

void RoomGame::coomonremo() {
    unhookRelease();
    playSound("Button");
    auto* p = proxy();
    if (player()) {
        player()->showPointer();
        player()->stopDrag();
    }
    if (p) {
        p->x = kOffRight;
        p->alpha = 1;
    }
    endDrag();
    coomonboo = false;
    const int item = ans;
    array.erase(std::remove(array.begin(), array.end(), item), array.end());
    if (auto* i = icon(item)) i->x = kOffLeft;
    funloop();
}

void RoomGame::boolabcdstru() {
    // The guard's end unhooks the release of the drop it guarded; a drag started during the
    // guard keeps its own release handler, so its drop is not lost.
    if (config_.drag.guardEndUnhooksRelease && !dragging_) unhookRelease();
    abcdefgh = false;
}

void RoomGame::guardDrop() {
    abcdefgh = true;
    cleartimer = setTimeout(kDropGuardMs, [this] { boolabcdstru(); });
}

}  // namespace tpl
