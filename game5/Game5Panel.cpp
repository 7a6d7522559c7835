// Game 5's item panel with its two pages (the kite and the box), the bar, the item proxy and
// the time.
#include <memory>
#include <string>

#include "game5/Game5Content.h"
#include "game5/Game5Looks.h"
#include "game5/Game5SpotParts.h"
#include "game5/Game5Tables.h"
#include "game5/NHouseMc5.h"
#include "template/document/ItemProxy.h"
#include "template/document/DocumentClasses.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"
#include "template/families/StageClip.h"
#include "template/select/SelectClasses.h"

namespace game5 {

namespace {

using tpl::addMember;
using tpl::atFrame;
using tpl::FamilyHost;

tpl::GameAction closesPanel(int leaving) {
    return [leaving](FamilyHost& h) {
        NHouseMc5* g = NHouseMc5::of(h);
        if (!g) return;
        g->PanelSpliceFun(leaving);
        g->closePanelAfterTake();
    };
}

// A page of the item panel: the item's close-up, whose tap area `area` (with `item` selected,
// 0 none) plays its opening from frame 2 with input off to its last frame, where its
// rewards lie; reopened with `flag` set, it shows its last frame at once. What the page says
// before, during and after is its words on frames 1, 2 and `last`.
struct PageRow {
    std::string cls;
    int last;
    std::string area;
    int item;
    std::string flag;
};

std::shared_ptr<tpl::StageClipDesc> addPageLooks(const PageRow& r, rt::Timeline& tl) {
    tl.frames = r.last;
    tl.autoplay = false;
    tl.doneFrom = r.last;
    const auto title = [](const std::string& t) { return rt::Look{tpl::words(t, kRoomArea.x, kRoomArea.y + 40, kRoomArea.w, 24, 16)}; };
    for (int f : {1, 2, r.last}) tl.frameLooks[f] = title(words()(r.cls, f));
    tl.placements.push_back(tpl::placeControl(r.area, 1, 1, kCX, kCY, 260, 140, kAreaFill, words()(r.cls + "/" + r.area)));
    auto s = std::make_shared<tpl::StageClipDesc>();
    s->clip.frames[2].inputOff = true;
    s->clip.frames[r.last - 1].inputOn = true;
    s->clip.frames[r.last].stop = true;
    s->stages = {stage(atFrame(1), r.area, r.item, r.flag, atFrame(2), true, atFrame(r.last))};
    return s;
}

}  // namespace

void registerPanel(rt::Registry& registry) {
    // The kite's page: the chocolate opens its pocket, where doll 5 is stuck.
    {
        const PageRow kite{
            .cls = "Symbol117_162",
            .last = 16,
            .area = "mc1",
            .item = kChocolate,
            .flag = "choco_hitted"
        };
        rt::Timeline tl;
        auto s = addPageLooks(kite, tl);
        tl.placements.push_back(itemBox("pt1", 16, 16, kCX, kCY, 6));
        s->clip.frames[16].rewards = {{"pt1", "kite2_taken", 6, closesPanel(kKite)}};
        addMember<tpl::StageClip>(registry, kite.cls, s, std::move(tl));
    }
    // The box's page: its lid opens on three gold coins; the last one taken takes the box away.
    {
        const PageRow box{
            .cls = "Symbol88_166",
            .last = 36,
            .area = "mc",
            .item = 0,
            .flag = "open5"
        };
        rt::Timeline tl;
        auto s = addPageLooks(box, tl);
        const char* const coins[] = {"pt1", "pt2", "pt3"};
        for (int k = 0; k < 3; ++k) tl.placements.push_back(itemBox(coins[k], 36, 36, kCX + (k - 1) * 160, kCY, kGold));
        tpl::GameAction lastCoin = [](FamilyHost& h) {
            for (const char* f : {"gold2_taken", "gold3_taken", "gold4_taken"})
                if (!h.flag(f)) return;
            closesPanel(kBox)(h);
        };
        s->clip.frames[36].rewards = {{"pt3", "gold2_taken", kGold, lastCoin},
                                      {"pt2", "gold3_taken", kGold, lastCoin},
                                      {"pt1", "gold4_taken", kGold, lastCoin}};
        addMember<tpl::StageClip>(registry, box.cls, s, std::move(tl));
    }
    rt::Timeline panel;
    panel.frames = 3;
    panel.autoplay = false;
    for (int f = 2; f <= 3; ++f)
        panel.frameLooks[f] = {rt::box(kRoomArea.x, kRoomArea.y, kRoomArea.w, kRoomArea.h, kPageFill, kInk, 2)};
    panel.placements.push_back(tpl::placeControl("btn", 1, 3, kRoomArea.x + kRoomArea.w - 40, kRoomArea.y + 28, 64, 40, kButtonFill,
                                                 tpl::standardCaption("btn")));
    panel.placements.push_back(rt::place("Symbol117_162", "Symbol117_162", 2, 2, 0, 0));
    panel.placements.push_back(rt::place("Symbol88_166", "Symbol88_166", 3, 3, 0, 0));
    registry.addPlain("G5Panel", panel);
}

void registerBarAndProxy(rt::Registry& registry) {
    // Five wide, low icons a page between the arrows at the page's ends.
    const tpl::SelectBarLayout layout{.perPage = 5, .inset = 48, .spacing = 44, .across = 42, .iconAlong = 40,
                                      .iconAcross = 76, .depth = 84, .arrowAlong = 26};
    tpl::registerSelectBar(registry, "Symbol47_184", "G5BarContent", config(), layout, false);

    rt::Timeline proxy;
    proxy.frames = kItemCount;
    proxy.autoplay = false;
    for (int n = 1; n <= kItemCount; ++n)
        proxy.frameLooks[n] = tpl::labelledBox(80, 56, kItemFill, itemNames()[static_cast<std::size_t>(n - 1)], 12);
    registry.add<tpl::ItemProxy>("G5Proxy", proxy);

    rt::Timeline clock;
    rt::Placement text = rt::place("TextField", "timer_txt", 1, 1, -30, -12);
    text.look = {decoration(rt::box(0, 0, 60, 24, kTimeField, kNoteInk))};
    clock.placements.push_back(text);
    registry.addPlain("G5Clock", clock);
}

}  // namespace game5
