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

// The item stands left of the page's centre and the lock right of it: the ball, 200 wide, spans x
// -190 to 10, well clear of the lock's centre at 170.
constexpr double kItemX = -90, kItemY = 80, kLockX = 170, kLockY = 80;

const char* const kLockClass = "Game4PanelLock";
const char* const kLockLightClass = "Game4PanelLockLight";

// Sets the state art of item n's bar icon.
tpl::GameAction marksIcon(int item, int frame) {
    // The item and frame are captured by value because the action runs long after this call
    // returns. If the host is not a SelectGame, or the icon or its "bb" child is absent, the
    // action does nothing.
    return [item, frame](tpl::FamilyHost& h) {
        if (auto* g = dynamic_cast<tpl::SelectGame*>(&h))
            if (rt::Clip* i = g->icon(item))
                if (rt::Clip* bb = i->child("bb")) bb->gotoAndStop(frame);
    };
}

void registerLocks(rt::Registry& registry) {
    rt::Timeline light;
    light.frames = 2;
    light.autoplay = false;
    light.labels = {{"a2", 2}};
    // Frame 1 is given no look, so the light stays unseen until the clip goes to "a2".
    light.frameLooks[2] = {rt::ellipse(-14, -44, 28, 12, kLockLight, kLockLightRim)};
    registry.addPlain(kLockLightClass, light);
    rt::Timeline lock;
    lock.frames = 2;
    lock.autoplay = false;
    lock.doneFrom = 2;
    lock.frameLooks[1] = tpl::labelledBox(100, 100, kLock, say(kLockClass, 1));
    lock.frameLooks[2] = tpl::labelledBox(100, 100, kPanelLockOpen, say(kLockClass, 2));
    // The light lies on both frames of the lock, so it can show on the shut lock as well as on the
    // open one.
    lock.placements.push_back(rt::place(kLockLightClass, "bb", 1, 2));
    registry.addPlain(kLockClass, lock);
}

// Gathers what sets one item apart. The lock number is not the page number and does not follow
// page order: the toy on page 5 has lock 4, the ball on page 8 lock 3. It must agree with the lock
// that registerPanel places on the item's page.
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

// The instance name is also the key of its words, so a new reward needs a row in the word table
// under the same name.
rt::Placement reward(const std::string& name, int from, int to, double x, double y) {
    return asControl(tpl::placeBox(name, from, to, x, y, 64, 50, kPickup, say(name)));
}

// Each item rests on frame 1 and ends on the frame of its opened label, the only one its rewards
// are placed on, so they can't be taken early. On pages 2, 5 and 8 a holder around the item takes
// the tool; the cellotape on page 3 has none and opens through its own door.
void registerItems(rt::Registry& registry) {
    // Page 2: paper 2 takes the tape piece; taped, it holds the fingerprint.
    tpl::addMember<tpl::StageClip>(registry, "quor742_101", holderDesc(kTapePiece, "cellotapepiece_hitted", "a2", false, "a2", true),
                             holding("quor659_102"));
    {
        rt::Timeline tl = stoppedFrames(2, {{"a2", 2}});
        tl.frameLooks[1] = tpl::labelledBox(220, 170, kPanelItem, say("quor659_102", 1));
        tl.frameLooks[2] = tpl::labelledBox(220, 170, kPanelItem, say("quor659_102", 2));
        tl.placements.push_back(reward("fingerprint1", 2, 2, 0, 40));
        tpl::addMember<PanelItem>(registry, "quor659_102", itemDesc(1, kPaper2, "a2", {{"fingerprint1", "fingerprint1Num", kFingerprint}}),
                            tl);
    }
    // Page 3: the cellotape's door opens by a tap; inside lies the tape piece.
    {
        auto s = itemDesc(2, kCellotape, "a2", {{"cellotapepiece", "cellotapepieceNum", kTapePiece}});
        // The 0 stands where a tool's item number would go: this door needs nothing from the bar.
        s->stages.stages = {tpl::stageAt(atFrame(1), "open2door", 0, "open2", atLabel("a2"))};
        rt::Timeline tl = stoppedFrames(2, {{"a2", 2}});
        tl.frameLooks[1] = tpl::labelledBox(220, 170, kPanelItem, say("quor743_108", 1));
        tl.frameLooks[2] = tpl::labelledBox(220, 170, kPanelItem, say("quor743_108", 2));
        // The door exists on frame 1 only, so it is gone once the cellotape is at "a2" and its
        // place is free for the tape piece.
        tl.placements.push_back(asControl(tpl::placeBox("open2door", 1, 1, 0, 40, 120, 60, kDoor, say("open2door"))));
        tl.placements.push_back(reward("cellotapepiece", 2, 2, 0, 40));
        tpl::addMember<PanelItem>(registry, "quor743_108", s, tl);
    }
    // Page 5: the toy key opens the toy; inside lie symbols 3 and 4.
    tpl::addMember<tpl::StageClip>(registry, "quor744_114", holderDesc(kToyKey, "toykey_hitted", "a2", true, "a3"),
                             holding("quor665_115"));
    {
        auto s = itemDesc(4, kToy, "a3", {{"symbolicon3", "symbolicon3Num", kSymbol3}, {"symbolicon4", "symbolicon4Num", kSymbol4}});
        // This is the one item here with two rewards, and the one that sets a frame for when a
        // single reward is left.
        s->oneLeftFrame = 3;
        // The opening plays over frames 2 to 19 and arrives at "a3" on 20. The timeline's length,
        // the label, the last look and both symbols' placements repeat that 20, so a longer
        // animation means changing them all.
        animates(s->stages.clip, 2, 19, true);
        rt::Timeline tl = stoppedFrames(20, {{"a2", 2}, {"a3", 20}});
        for (int f : {1, 2, 20}) tl.frameLooks[f] = tpl::labelledBox(220, 170, kPanelItem, say("quor665_115", f));
        tl.placements.push_back(reward("symbolicon3", 20, 20, -50, 40));
        tl.placements.push_back(reward("symbolicon4", 20, 20, 50, 40));
        tpl::addMember<PanelItem>(registry, "quor665_115", s, tl);
    }
    // Page 8: the knife cuts the ball open; inside lies symbol 1.
    {
        auto holder = holderDesc(kKnife, "knife1_hitted", "a2", true, "a3");
        // Opening the page already puts the ball's icon on frame 2, before any cut. That is why
        // the ball's description below passes 3 as its icon frame instead of the default 2.
        holder->clip.frames[1].call = marksIcon(kBall, 2);
        tpl::addMember<tpl::StageClip>(registry, "quor746_122", holder, holding("quor897_123"));
        auto s = itemDesc(3, kBall, "a3", {{"symbolicon1", "symbolicon1Num", kSymbol1}}, 3);
        // Same pattern as the toy, but shorter: frames 2 to 15 play and 16 is "a3".
        animates(s->stages.clip, 2, 15, true);
        rt::Timeline tl = stoppedFrames(16, {{"a2", 2}, {"a3", 16}});
        tl.frameLooks[1] = {rt::ellipse(-100, -80, 200, 160, kPanelItem), rt::label(say("quor897_123", 1), -100, -80, 200, 160, 16)};
        tl.frameLooks[2] = {rt::ellipse(-100, -80, 200, 160, kPanelItem), rt::label(say("quor897_123", 2), -100, -80, 200, 160, 16)};
        // The words keep to the top 60 units instead of the full 160, ending at y -20, so that
        // they don't run under the symbol at y 40.
        tl.frameLooks[16] = {rt::ellipse(-100, -80, 200, 160, kPanelItem), rt::label(say("quor897_123", 16), -100, -80, 200, 60, 16)};
        tl.placements.push_back(reward("symbolicon1", 16, 16, 0, 40));
        tpl::addMember<PanelItem>(registry, "quor897_123", s, tl);
    }
}

// A clue page shows the answer of the puzzle it unlocks (its words) and sets its flag.
struct CluePage {
    const char* cls;
    // Must match the flag its puzzle waits for, letter by letter. For the Line, Book, Dot and
    // Paper locks that is the stem in Game4Locks.cpp followed by "Clue".
    const char* flag;
    int icon;  // 0: the icon keeps its look
};

const CluePage kCluePages[] = {
    {"quor663_113", "LineClue", kPaper3},
    {"quor666_120", "WoodClue", 0},
    {"quor745_121", "BookClue", kBook},
    {"quor747_128", "DotClue", kWood2},
    {"quor748_129", "PaperClue", kPaper1},
};

void registerCluePages(rt::Registry& registry) {
    for (const auto& c : kCluePages) {
        auto s = std::make_shared<tpl::FlagClipDesc>();
        // Set on the page's first frame, so seeing the page is enough and no tap is needed.
        s->frames[1].setFlags = {c.flag};
        if (c.icon) s->frames[1].call = marksIcon(c.icon, 2);
        rt::Timeline tl;
        tl.look = tpl::labelledBox(420, 200, kClue, say(c.cls), 20);
        // The description is copied in with an empty list of stages: a clue page has no tool or
        // door to react to.
        tpl::addMember<tpl::StageClip>(registry, c.cls, std::make_shared<tpl::StageClipDesc>(tpl::StageClipDesc{*s, {}}), tl);
    }
}

}  // namespace

void registerPanel(rt::Registry& registry) {
    registerLocks(registry);
    registerItems(registry);
    registerCluePages(registry);

    // Pages 2 to 10, each titled with its words.
    rt::Timeline tl = stoppedFrames(10);
    // Frame numbers are page numbers. Frame 1 belongs to no page and is left without a look.
    for (int page = 2; page <= 10; ++page)
        tl.frameLooks[page] = {rt::box(-285, -115, 570, 400, kPage), rt::label(say(kPanelClass, page), -285, -108, 570, 28, 20)};
    rt::Placement btn = asControl(tpl::placeBox("btn", 1, 10, 252, -84, 44, 44, kButton, say("btn")));
    tl.placements.push_back(btn);
    // Takes the lock number first, then the page: lock(3, 8) places "lock3" on page 8 alone. The
    // number has to be the one given to itemDesc for the item on that page.
    auto lock = [&](int n, int page) {
        tl.placements.push_back(asControl(rt::place(kLockClass, "lock" + std::to_string(n), page, page, kLockX, kLockY)));
    };
    tl.placements.push_back(rt::place("quor742_101", "box", 2, 2, kItemX, kItemY));
    lock(1, 2);
    // The cellotape is placed directly, as "box1", while the pages with a holder name the holder
    // "box".
    tl.placements.push_back(rt::place("quor743_108", "box1", 3, 3, kItemX, kItemY));
    lock(2, 3);
    // Clue pages have no lock beside them, so they stand centred at x 0, each under its class name
    // as instance name.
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
