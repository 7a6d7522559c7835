// Game 1's props: the tap (Timeline_277) with its knob and handle, the drop targets (the
// opener box, the scale, the bell holder, the four passive targets), the flowers count
// (plimythnkjm_294), the plant on "main", the escape door (plimgbfm_44) and the exit button,
// each close-up clip with its state twin drawn in its room view.
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game1/EscapeDoor.h"
#include "game1/FlowersCount.h"
#include "game1/Game1Content.h"
#include "game1/Game1Looks.h"
#include "game1/Game1Tables.h"
#include "game1/Tap.h"
#include "template/families/DropTarget.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"
#include "template/families/PlayOnce.h"
#include "template/families/StateTwin.h"
#include "template/families/Symbol224copy_170.h"

namespace game1 {

namespace {

using tpl::addMember;
using tpl::addTwin;
using tpl::atFrame;
using tpl::atLabel;
using tpl::FlagClipDesc;
using tpl::FrameScript;
using tpl::twinOf;

const char* const kKnobClass = "G1TapKnob";      // the tap's knob w1: 1 off, 2..4 turning on
const char* const kHandleClass = "G1TapHandle";  // the tap's handle w2: 1 on, 2..5 turning off

// The tap: knob w1 and water ww over the basin, the handle w2 and the wet towel pt on the
// soaked frame 35.
rt::Timeline tapTimeline(Form form) {
    rt::Timeline tl;
    tl.frames = 35;
    tl.autoplay = false;
    tl.labels = {{"s1", 6}, {"s2", 7}, {"s3", 35}};
    tl.look = {rt::box(-160, -110, 320, 220, kProp)};
    for (const auto& [f, text] : wordTable().frames("Timeline_277"))
        tl.frameLooks[f] = {words(text, -160, 86, 320, 22, 14)};
    rt::Placement knob = rt::place(kKnobClass, "w1", 1, 35, -90, -50);
    rt::Placement handle = rt::place(kHandleClass, "w2", 35, 35, 90, -50);
    if (form == Form::Live) {
        knob.caption = wordsOf("Timeline_277/w1");
        handle.caption = wordsOf("Timeline_277/w2");
        knob.control = handle.control = true;
    }
    tl.placements.push_back(knob);
    tl.placements.push_back(tpl::placeBox("ww", 2, 35, 0, 0, 60, 100, kWater, wordsOf("Timeline_277/ww")));
    tl.placements.push_back(handle);
    tl.placements.push_back(reward(form, "pt", 35, 35, 0, 60, 90, 50, 2));
    return tl;
}

// A drop target's timeline: `frames` frames, `labels`, what goes on it along its top, the
// state in words along its bottom from each listed frame on; done from `doneFrom` (0: never).
rt::Timeline targetTimeline(int frames, double w, double h, std::vector<std::pair<std::string, int>> labels = {},
                            std::map<int, std::string> frameTexts = {}, int doneFrom = 0, const std::string& hint = "") {
    rt::Timeline tl;
    tl.frames = frames;
    tl.autoplay = false;
    tl.doneFrom = doneFrom;
    tl.labels = std::move(labels);
    tl.look = {rt::box(-w / 2, -h / 2, w, h, kProp)};
    for (auto& [f, text] : frameTexts) tl.frameLooks[f] = {words(text, -w / 2, h / 2 - 40, w, 36, 18)};
    // The hint asks for what the target takes only until the target is done.
    if (!hint.empty()) {
        tl.frameLooks.try_emplace(1);
        if (doneFrom > 1 && !tl.frameLooks.count(doneFrom))
            tl.frameLooks[doneFrom] = std::prev(tl.frameLooks.upper_bound(doneFrom))->second;
        for (auto& [f, look] : tl.frameLooks)
            if (doneFrom <= 0 || f < doneFrom) look.push_back(words(hint, -w / 2, -h / 2 + 4, w, 28, 18));
    }
    return tl;
}

std::shared_ptr<FlagClipDesc> openerBoxDesc() {
    auto s = std::make_shared<FlagClipDesc>();
    s->restores = {{{"opener_hitted"}, atFrame(35)}};
    s->frames[2].inputOff = true;
    s->frames[34].inputOn = true;
    s->frames[35].stop = true;
    s->frames[35].rewards = {{"pt1", "green_taken", 4}};
    return s;
}

// The scale takes the weights 8, 7, 6, 5 in turn; its still labels after each move are
// w2, w4, w6 and w8 (the bell).
const std::vector<std::pair<std::string, int>> kScaleLabels = {{"w1", 2}, {"w2", 5},  {"w3", 6},  {"w4", 9},
                                                               {"w5", 10}, {"w6", 13}, {"w7", 14}, {"w8", 18}};

std::shared_ptr<FlagClipDesc> scaleDesc(bool twin) {
    auto s = std::make_shared<FlagClipDesc>();
    s->restores = {{{"weight_hitted1"}, atLabel("w8")},
                   {{"weight_hitted2"}, atLabel("w6")},
                   {{"weight_hitted3"}, atLabel("w4")},
                   {{"weight_hitted4"}, atLabel("w2")}};
    if (!twin) {
        s->frames[5].stop = true;
        s->frames[9].stop = true;
        s->frames[13].stop = true;
    }
    s->frames[18].stop = true;
    s->frames[18].rewards = {{"pt1", "bell_taken1", 9}};
    return s;
}

std::shared_ptr<FlagClipDesc> holderDesc(bool twin) {
    auto s = std::make_shared<FlagClipDesc>();
    s->restores = {{{"bell_hitted4"}, atFrame(12)},
                   {{"bell_hitted3"}, atFrame(4)},
                   {{"bell_hitted2"}, atFrame(3)},
                   {{"bell_hitted1"}, atFrame(2)}};
    if (!twin) {
        s->frames[5].inputOff = true;
        s->frames[11].inputOn = true;
    }
    s->frames[12].stop = true;
    s->frames[12].setFlags = {"bell_angle_seen"};
    s->frames[12].rewards = {{"pt", "fishfood_taken", 10}};
    return s;
}

struct PassiveRow {
    std::string instance, cls;
    int closeUp;
    int frames;
    std::string hitFlag, clueFlag;
    int offAt, onAt;  // 0: none
    int restoreTo;
    std::string zone;  // child serving as the drop zone ("" for the clip itself)
    int item;          // the item it takes (its words say so)
};

const std::vector<PassiveRow> kPassive = {
    {.instance = "tbx", .cls = "dfgfdhhgh_81", .closeUp = 5, .frames = 5, .hitFlag = "wet_towel_hitted",
     .clueFlag = "num_64829_seen", .offAt = 2, .onAt = 5, .restoreTo = 5, .zone = "tb",
     .item = 2},
    {.instance = "ctx", .cls = "plimfxdxgfh_245", .closeUp = 8, .frames = 2, .hitFlag = "green_hitted",
     .clueFlag = "length_seen", .offAt = 0, .onAt = 0, .restoreTo = 2, .zone = "", .item = 4},
    {.instance = "fbx", .cls = "fjgjghjgh_225", .closeUp = 20, .frames = 105, .hitFlag = "fishfood_hitted",
     .clueFlag = "round_colours_seen", .offAt = 2, .onAt = 104, .restoreTo = 105, .zone = "",
     .item = 10},
    {.instance = "kbx", .cls = "fghgfhfg_110", .closeUp = 22, .frames = 3, .hitFlag = "knife_hitted",
     .clueFlag = "springs_num_seen", .offAt = 2, .onAt = 3, .restoreTo = 3, .zone = "",
     .item = 11},
};

std::shared_ptr<FlagClipDesc> passiveDesc(const PassiveRow& r) {
    auto s = std::make_shared<FlagClipDesc>();
    s->restores = {{{r.hitFlag}, atFrame(r.restoreTo)}};
    s->frames[2].setFlags = {r.clueFlag};
    if (r.offAt) s->frames[r.offAt].inputOff = true;
    if (r.onAt) s->frames[r.onAt].inputOn = true;
    s->frames[r.frames].stop = true;
    return s;
}

}  // namespace

void registerProps(rt::Registry& registry) {
    {
        rt::Timeline knob;
        knob.frames = 4;
        knob.autoplay = false;
        knob.frameLooks[1] = {rt::box(-40, -22, 80, 44, kKnobOff)};
        knob.frameLooks[2] = {rt::box(-40, -22, 80, 44, kKnobTurned)};
        knob.frameLooks[4] = {rt::box(-40, -22, 80, 44, kKnobTurned)};
        registry.add<tpl::PlayOnce>(kKnobClass, knob);
        rt::Timeline handle;
        handle.frames = 5;
        handle.autoplay = false;
        handle.frameLooks[1] = {rt::box(-40, -22, 80, 44, kKnobOff)};
        handle.frameLooks[2] = {rt::box(-40, -22, 80, 44, kKnobTurned)};
        handle.frameLooks[5] = {rt::box(-40, -22, 80, 44, kKnobTurned)};
        registry.add<tpl::PlayOnce>(kHandleClass, handle);
    }

    // The tap and its twin.
    registry.add<Timeline_277>("Timeline_277", tapTimeline(Form::Live));
    {
        FrameScript s3;
        s3.children = {{"pt", {"wet_towel_taken"}, true, false, 0},
                       {"ww", {"wet_towel_taken", "tap_off"}, true, false, 0},
                       {"w2", {"wet_towel_taken", "tap_off"}, false, false, 5}};
        auto twin = twinOf({{{"towel_hitted"}, atLabel("s3")}, {{"tap_on"}, atLabel("s1")}}, {{35, s3}});
        twin->afterRestore = {{"w1", {"tap_on"}, false, false, 4}};
        twin->captions = wordTable().frames("dfdgdffh_180");
        addTwin(registry, "dfdgdffh_180", twin, tapTimeline(Form::Copy));
    }

    // The opener box and its twin: the green item pt1 on the open frame 35.
    {
        auto box = [](Form form) {
            auto tl = targetTimeline(35, 260, 200, {}, wordTable().frames("plimSymbol48_280"), 35,
                                     wordTable().fill("plimSymbol48_280/hint", 0, config().itemName(3)));
            tl.placements.push_back(reward(form, "pt1", 35, 35, 0, 0, 80, 80, 4));
            return tl;
        };
        addMember<tpl::DropTarget>(registry, "plimSymbol48_280", openerBoxDesc(), box(Form::Live));
        FrameScript last;
        last.rewards = {{"pt1", "green_taken", 4}};
        auto twin = twinOf({{{"opener_hitted"}, atFrame(35)}}, {{35, last}});
        twin->captions = wordTable().frames("plimvcxcvvjv_235");
        addTwin(registry, "plimvcxcvvjv_235", twin, box(Form::Copy));
    }

    // The scale and its twin: the bell pt1 on its last frame.
    {
        const StateWords weights = wordTable().frames("_8kjil_286");
        auto scale = [&](Form form) {
            auto tl = targetTimeline(18, 300, 200, kScaleLabels, weights, 18, wordsOf("_8kjil_286/hint"));
            tl.placements.push_back(reward(form, "pt1", 18, 18, 0, -20, 70, 70, kBell));
            return tl;
        };
        addMember<tpl::DropTarget>(registry, "_8kjil_286", scaleDesc(false), scale(Form::Live));
        auto twin = scaleDesc(true);
        twin->captions = weights;
        addTwin(registry, "plimyfuhjgjghjhj_251", twin, scale(Form::Copy));
    }

    // The bell holder and its twin: the fish food pt on the finished frame 12.
    {
        const StateWords bells = wordTable().frames("_8ikl_290");
        auto holder = [&](Form form) {
            auto tl = targetTimeline(12, 300, 200, {}, bells, 12, wordsOf("_8ikl_290/hint"));
            tl.frameLooks[12] = {words(wordsOf("_8ikl_290/clue"), -150, 60, 300, 36, 18)};
            tl.placements.push_back(reward(form, "pt", 12, 12, 0, -20, 70, 70, 10));
            return tl;
        };
        addMember<tpl::DropTarget>(registry, "_8ikl_290", holderDesc(false), holder(Form::Live));
        auto twin = holderDesc(true);
        twin->captions = bells;
        addTwin(registry, "plimsfsddghfhh_254", twin, holder(Form::Copy));
    }

    // The passive drop targets: each shows its clue from frame 2 on, and is done once played.
    for (const auto& r : kPassive) {
        rt::Timeline tl = targetTimeline(r.frames, 260, 180, {}, {}, r.frames);
        // The drop zone asks for its item until the item is put there, then says it was.
        const std::string item = config().itemName(r.item);
        const std::string hint = wordTable().fill("passive target/zone", 1, item);
        if (r.zone.empty()) {
            tl.frameLooks[1] = {words(hint, -130, -86, 260, 30, 18)};
        } else {
            tl.placements.push_back(tpl::placeBox(r.zone, 1, 1, 0, 30, 160, 60, kCover, hint));
            tl.placements.push_back(tpl::placeBox(r.zone, 2, r.frames, 0, 30, 160, 60, kCover,
                                                  wordTable().fill("passive target/zone", 2, item)));
        }
        tl.frameLooks[2] = tpl::labelledBox(200, 60, kClue, wordsOf(r.cls, 2), 18);
        for (auto& shape : tl.frameLooks[2]) shape.y -= 35;  // above the drop zone
        addMember<tpl::DropTarget>(registry, r.cls, passiveDesc(r), tl);
    }

    // The flowers count and its twin: two targets d1 and d2 (100 x 100).
    {
        auto flowers = [](Form form) {
            rt::Timeline tl = targetTimeline(4, 360, 220, {}, wordTable().frames("plimythnkjm_294"), 4);
            tl.placements.push_back(part(form, "d1", 1, 1, -80, 0, 100, 100, kFlowerA, wordsOf("plimythnkjm_294/d1")));
            tl.placements.push_back(part(form, "d2", 1, 1, 80, 0, 100, 100, kFlowerB, wordsOf("plimythnkjm_294/d2")));
            return tl;
        };
        registry.add<plimythnkjm_294>("plimythnkjm_294", flowers(Form::Live));
        FrameScript last;
        last.inputOn = true;
        last.setFlags = {"designs_seen"};
        auto twin = twinOf({{{"flowers_count_used"}, atFrame(4)}}, {{4, last}});
        twin->captions = wordTable().frames("asfsfdf_261");
        addTwin(registry, "asfsfdf_261", twin, flowers(Form::Copy));
    }

    // The plant on "main": moved aside (frame 2) it uncovers the oval board's twin pzx.
    {
        rt::Timeline tl;
        tl.frames = 2;
        tl.autoplay = false;
        tl.frameLooks[1] = {rt::ellipse(-30, 10, 60, 40, kPot), rt::ellipse(-55, -60, 110, 80, kLeaves)};
        tl.frameLooks[2] = {rt::ellipse(35, 10, 40, 30, kPot), rt::ellipse(30, -50, 50, 70, kLeaves)};
        rt::Placement twin = rt::place("fgbccnvgjj_56", "pzx", 2, 2, -20, 10);
        twin.scaleX = twin.scaleY = 0.2;
        tl.placements.push_back(twin);
        addTwin(registry, "plimi7hukjmi_55", twinOf({{{"plant_click"}, atFrame(2)}}, {}), tl);
    }

    // The escape door and the exit button.
    {
        rt::Timeline door = targetTimeline(plimgbfm_44::kLastFrame, 300, 400, {}, wordTable().frames("plimgbfm_44"),
                                           plimgbfm_44::kLastFrame);
        registry.add<plimgbfm_44>("plimgbfm_44", door);
        rt::Timeline exit;
        exit.placements.push_back(tpl::placeControl("dm", 1, 1, 0, 0, 80, 44, kExitButton, tpl::standardCaption("dm")));
        registry.add<tpl::Symbol224copy_170>("Symbol224copy_170", exit);
    }
}

}  // namespace game1
