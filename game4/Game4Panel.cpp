// Layout of a page (panel coordinates; the open panel stands at 595, 181): the page from
// (-285, -115) to (285, 285), its title at the top, the close button `btn` at its top right,
// the viewed item on the left (its rewards inside it), the lock on the right.
#include "game4/Game4Looks.h"
#include "game4/Game4Panel.h"

#include "game4/Game4Stages.h"
#include "game4/Game4Tables.h"
#include "game4/ItemPanel.h"
#include "game4/NHouseMc4.h"
#include "game4/PanelItem.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"
#include "template/families/StageClip.h"
#include "template/select/SelectGame.h"

namespace game4 {

namespace {

using tpl::atFrame;
using tpl::atLabel;

constexpr double kItemX = -90, kItemY = 80, kLockX = 170, kLockY = 80;

const char* const kLockClass = "Game4PanelLock";
const char* const kLockLightClass = "Game4PanelLockLight";

// Sets the state art of item n's bar icon.
tpl::GameAction marksIcon(int item, int frame) {
    return [item, frame](tpl::SelectGame& g) {
        if (rt::Clip* i = g.icon(item))
            if (rt::Clip* bb = i->child("bb")) bb->gotoAndStop(frame);
    };
}

void registerLocks(rt::Registry& registry) {
    rt::Timeline light;
    light.frames = 2;
    light.autoplay = false;
    light.labels = {{"a2", 2}};
    light.frameLooks[2] = {rt::ellipse(-14, -44, 28, 12, kLockLight, kLockLightRim)};
    registry.addPlain(kLockLightClass, light);
    rt::Timeline lock;
    lock.frames = 2;
    lock.autoplay = false;
    lock.doneFrom = 2;
    lock.frameLooks[1] = tpl::labelledBox(100, 100, kLock, "Lock");
    lock.frameLooks[2] = tpl::labelledBox(100, 100, kPanelLockOpen, "Open");
    lock.placements.push_back(rt::place(kLockLightClass, "bb", 1, 2));
    registry.addPlain(kLockClass, lock);
}

std::shared_ptr<PanelItemDesc> itemDesc(int lock, int viewed, const std::string& opened, std::vector<PanelReward> rewards,
                                        int iconFrame = 2) {
    auto s = std::make_shared<PanelItemDesc>();
    s->lock = lock;
    s->viewed = viewed;
    s->opened = atLabel(opened);
    s->iconFrame = iconFrame;
    s->rewards = std::move(rewards);
    return s;
}

rt::Placement reward(const std::string& name, int from, int to, double x, double y, const std::string& what) {
    return asControl(tpl::placeBox(name, from, to, x, y, 64, 50, kPickup, what));
}

void registerItems(rt::Registry& registry) {
    // Page 2: paper 2 takes the tape piece; taped, it holds the fingerprint.
    tpl::addMember<tpl::StageClip>(registry, "quor742_101", holderDesc(kTapePiece, "cellotapepiece_hitted", "a2", false, "a2", true),
                             holding("quor659_102"));
    {
        rt::Timeline tl = stoppedFrames(2, {{"a2", 2}});
        tl.frameLooks[1] = tpl::labelledBox(220, 170, kPanelItem, "Paper 2 (torn)");
        tl.frameLooks[2] = tpl::labelledBox(220, 170, kPanelItem, "Paper 2 (taped)");
        tl.placements.push_back(reward("fingerprint1", 2, 2, 0, 40, "Fingerprint"));
        tpl::addMember<PanelItem>(registry, "quor659_102", itemDesc(1, kPaper2, "a2", {{"fingerprint1", "fingerprint1Num", kFingerprint}}),
                            tl);
    }
    // Page 3: the cellotape's door opens by a tap; inside lies the tape piece.
    {
        auto s = itemDesc(2, kCellotape, "a2", {{"cellotapepiece", "cellotapepieceNum", kTapePiece}});
        s->stages.stages = {tpl::stageAt(atFrame(1), "open2door", 0, "open2", atLabel("a2"))};
        rt::Timeline tl = stoppedFrames(2, {{"a2", 2}});
        tl.frameLooks[1] = tpl::labelledBox(220, 170, kPanelItem, "Cellotape");
        tl.frameLooks[2] = tpl::labelledBox(220, 170, kPanelItem, "Cellotape (open)");
        tl.placements.push_back(asControl(tpl::placeBox("open2door", 1, 1, 0, 40, 120, 60, kDoor, "Lid")));
        tl.placements.push_back(reward("cellotapepiece", 2, 2, 0, 40, "Tape"));
        tpl::addMember<PanelItem>(registry, "quor743_108", s, tl);
    }
    // Page 5: the toy key opens the toy; inside lie symbols 3 and 4.
    tpl::addMember<tpl::StageClip>(registry, "quor744_114", holderDesc(kToyKey, "toykey_hitted", "a2", true, "a3"),
                             holding("quor665_115"));
    {
        auto s = itemDesc(4, kToy, "a3", {{"symbolicon3", "symbolicon3Num", kSymbol3}, {"symbolicon4", "symbolicon4Num", kSymbol4}});
        s->oneLeftFrame = 3;
        animates(s->stages.clip, 2, 19, true);
        rt::Timeline tl = stoppedFrames(20, {{"a2", 2}, {"a3", 20}});
        tl.frameLooks[1] = tpl::labelledBox(220, 170, kPanelItem, "Toy");
        tl.frameLooks[2] = tpl::labelledBox(220, 170, kPanelItem, "Toy (opening)");
        tl.frameLooks[20] = tpl::labelledBox(220, 170, kPanelItem, "Toy (open)");
        tl.placements.push_back(reward("symbolicon3", 20, 20, -50, 40, "Symbol 3"));
        tl.placements.push_back(reward("symbolicon4", 20, 20, 50, 40, "Symbol 4"));
        tpl::addMember<PanelItem>(registry, "quor665_115", s, tl);
    }
    // Page 8: the knife cuts the ball open; inside lies symbol 1.
    {
        auto holder = holderDesc(kKnife, "knife1_hitted", "a2", true, "a3");
        holder->clip.frames[1].call = marksIcon(kBall, 2);
        tpl::addMember<tpl::StageClip>(registry, "quor746_122", holder, holding("quor897_123"));
        auto s = itemDesc(3, kBall, "a3", {{"symbolicon1", "symbolicon1Num", kSymbol1}}, 3);
        animates(s->stages.clip, 2, 15, true);
        rt::Timeline tl = stoppedFrames(16, {{"a2", 2}, {"a3", 16}});
        tl.frameLooks[1] = {rt::ellipse(-100, -80, 200, 160, kPanelItem), rt::label("Ball", -100, -80, 200, 160, 16)};
        tl.frameLooks[2] = {rt::ellipse(-100, -80, 200, 160, kPanelItem), rt::label("Ball (cutting)", -100, -80, 200, 160, 16)};
        tl.frameLooks[16] = {rt::ellipse(-100, -80, 200, 160, kPanelItem), rt::label("Ball (cut open)", -100, -80, 200, 60, 16)};
        tl.placements.push_back(reward("symbolicon1", 16, 16, 0, 40, "Symbol 1"));
        tpl::addMember<PanelItem>(registry, "quor897_123", s, tl);
    }
}

struct CluePage {
    const char* cls;
    const char* flag;
    int icon;  // 0: the icon keeps its look
    const char* text;
};

// What each clue page shows: the answer of the puzzle it unlocks.
const CluePage kCluePages[] = {
    {"quor663_113", "LineClue", kPaper3, "Lines: 8 8 8 5"},
    {"quor666_120", "WoodClue", 0, "Press the wood: 5, 3, 8, 10"},
    {"quor745_121", "BookClue", kBook, "Book: 4 3 1 2"},
    {"quor747_128", "DotClue", kWood2, "Dots: 11 4 2 6"},
    {"quor748_129", "PaperClue", kPaper1, "Paper: 6 10 4 2 9"},
};

void registerCluePages(rt::Registry& registry) {
    for (const auto& c : kCluePages) {
        auto s = std::make_shared<tpl::FlagClipDesc>();
        s->frames[1].setFlags = {c.flag};
        if (c.icon) s->frames[1].call = marksIcon(c.icon, 2);
        rt::Timeline tl;
        tl.look = tpl::labelledBox(420, 200, kClue, c.text, 20);
        tpl::addMember<tpl::StageClip>(registry, c.cls, std::make_shared<tpl::StageClipDesc>(tpl::StageClipDesc{*s, {}}), tl);
    }
}

}  // namespace

void registerPanel(rt::Registry& registry) {
    registerLocks(registry);
    registerItems(registry);
    registerCluePages(registry);

    const std::pair<int, const char*> titles[] = {{2, "Paper 2"}, {3, "Cellotape"}, {4, "Paper 3"}, {5, "Toy"}, {6, "Wood 1"},
                                                  {7, "Book"},    {8, "Ball"},      {9, "Wood 2"},  {10, "Paper 1"}};
    rt::Timeline tl = stoppedFrames(10);
    for (const auto& [page, title] : titles)
        tl.frameLooks[page] = {rt::box(-285, -115, 570, 400, kPage), rt::label(title, -285, -108, 570, 28, 20)};
    rt::Placement btn = asControl(tpl::placeBox("btn", 1, 10, 252, -84, 44, 44, kButton, "X"));
    tl.placements.push_back(btn);
    auto lock = [&](int n, int page) {
        tl.placements.push_back(asControl(rt::place(kLockClass, "lock" + std::to_string(n), page, page, kLockX, kLockY)));
    };
    tl.placements.push_back(rt::place("quor742_101", "box", 2, 2, kItemX, kItemY));
    lock(1, 2);
    tl.placements.push_back(rt::place("quor743_108", "box1", 3, 3, kItemX, kItemY));
    lock(2, 3);
    tl.placements.push_back(rt::place("quor663_113", "quor663_113", 4, 4, 0, 80));
    tl.placements.push_back(rt::place("quor744_114", "box", 5, 5, kItemX, kItemY));
    lock(4, 5);
    tl.placements.push_back(rt::place("quor666_120", "quor666_120", 6, 6, 0, 80));
    tl.placements.push_back(rt::place("quor745_121", "quor745_121", 7, 7, 0, 80));
    tl.placements.push_back(rt::place("quor746_122", "box", 8, 8, kItemX, kItemY));
    lock(3, 8);
    tl.placements.push_back(rt::place("quor747_128", "quor747_128", 9, 9, 0, 80));
    tl.placements.push_back(rt::place("quor748_129", "quor748_129", 10, 10, 0, 80));
    registry.add<quor370_97>(kPanelClass, tl);
}

}  // namespace game4
