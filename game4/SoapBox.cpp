/*
 * Puts a gate of six golden cups in front of a dial lock. On frame 2 of an unsolved box, entered
 * shows either the cup slots or, once Goldencups_hitted is set, the dials. Each placed cup returns
 * through slotFilled to GoldencupFun, and the sixth turns the face and arms the dials. After that,
 * and on the other frames, DialLock is in charge.
 */
#include "game4/Game4Looks.h"
#include "game4/SoapBox.h"

#include "game4/Game4Hotspots.h"
#include "game4/Game4Locks.h"
#include "game4/Game4Tables.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"

namespace game4 {

namespace {

constexpr int kHotspot = 27;
const char* const kFaceClass = "Game4SoapFace";

// The class numbers do not follow the slots all the way: goldencup4 is quor606_497 but goldencup6
// is quor604_499, so keep each pair as it stands.
const std::vector<tpl::SlotRow>& cupSlots() {
    static const std::vector<tpl::SlotRow> rows = {
        {.instance = "goldencup1", .cls = "quor601_494", .item = kGoldencups, .piece = true,
         .flag = "goldencup1_hitted", .what = say("goldencup1")},
        {.instance = "goldencup2", .cls = "quor602_495", .item = kGoldencups, .piece = true,
         .flag = "goldencup2_hitted", .what = say("goldencup2")},
        {.instance = "goldencup3", .cls = "quor603_496", .item = kGoldencups, .piece = true,
         .flag = "goldencup3_hitted", .what = say("goldencup3")},
        {.instance = "goldencup4", .cls = "quor606_497", .item = kGoldencups, .piece = true,
         .flag = "goldencup4_hitted", .what = say("goldencup4")},
        {.instance = "goldencup5", .cls = "quor605_498", .item = kGoldencups, .piece = true,
         .flag = "goldencup5_hitted", .what = say("goldencup5")},
        {.instance = "goldencup6", .cls = "quor604_499", .item = kGoldencups, .piece = true,
         .flag = "goldencup6_hitted", .what = say("goldencup6")},
    };
    return rows;
}

}  // namespace

void quor544_492::entered(int frame) {
    // Frame 2 is kept from DialLock::entered until SoapDone is set; the dials are armed here
    // through FunStarts, once the cups are in.
    if (frame == 2 && !flagOn("SoapDone")) {
        stop();
        if (flagOn("Goldencups_hitted")) {
            if (rt::Clip* face = child("MClip1")) face->gotoAndStop(std::string_view("a2"));
            FunStarts();
        } else {
            // Cups restored from a record report nothing, so this call tests them and arms the
            // face for the next one.
            GoldencupFun();
        }
        return;
    }
    DialLock::entered(frame);
}

void quor544_492::GoldencupFun() {
    tpl::FamilyHost* h = host();
    // True comes back just for the call that finds the sixth cup in and Goldencups_hitted clear,
    // so the dials are armed once on this path.
    if (h && tpl::boardFilled(*h, dynamic_cast<tpl::StageClip*>(child("MClip1")), cupSlots(), "Goldencups_hitted")) FunStarts();
}

void quor544_492::reread() {
    if (tpl::FamilyHost* h = host()) tpl::boardShown(*h, child("MClip1"), cupSlots(), "Goldencups_hitted");
}

void registerSoapBox(rt::Registry& registry) {
    registerSlots(registry, cupSlots());
    // The face: frame 1 the six cup slots, "a2" the six dials.
    rt::Timeline face = contentTimeline({rt::box(-370, -120, 740, 240, kContentFace)}, 2);
    face.labels = {{"a2", 2}};
    face.frameLooks[1] = {tpl::words(say(kFaceClass, 1), -370, -110, 740, 24, 15)};
    face.frameLooks[2] = {tpl::words(tpl::forwardDialWords(say(kDialClass)), -370, -114, 740, 44, 15)};
    // Six slots in steps of 100 run from x = -250 to 250, centred on the face.
    for (std::size_t k = 0; k < cupSlots().size(); ++k)
        face.placements.push_back(rt::place(cupSlots()[k].cls, cupSlots()[k].instance, 1, 1, -250 + static_cast<double>(k) * 100, -10));
    placeDials(face, 6, 2, 2);
    tpl::addMember<tpl::StageClip>(registry, kFaceClass, slotBoard(cupSlots()), std::move(face));

    // The dial lock table must hold a row for hotspot 27, as both the description and the timeline
    // are built from it.
    const DialLockRow* row = dialLock(kHotspot);
    tpl::addMember<quor544_492>(registry, "quor544_492", dialLockDesc(*row), dialLockTimeline(*row, kFaceClass));
}

}  // namespace game4
