/*
 * Builds the stage descriptions and timelines of the arrow target and its hotspot and registers
 * them. A loop over kHits gives the face four stages, each taking a use of the arrows at its
 * waiting label and playing on from the next label, so the frames lead from one hit to the next
 * and end on the clue. The hotspot's own description refills the arrow count on frame 2.
 */
#include "game4/ArrowTarget.h"
#include "game4/Game4Looks.h"

#include "game4/Game4Hotspots.h"
#include "game4/Game4Stages.h"
#include "game4/Game4Tables.h"
#include "game4/NHouseMc4.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"

namespace game4 {

namespace {

constexpr int kHotspot = 14, kFrames = 29;
const char* const kTargetClass = "quor893_347";
// Each hit: waits at its label, plays from the next one (input off), input back on 5 frames
// later and waits again 1 frame after that.
struct Hit {
    int wait, play;
    const char* waitLabel;
    const char* playLabel;
};
// The frames chain: a hit plays from wait + 1, gets input back at play + 5 and waits again at play
// + 6. For the second hit that is 9, 14 and 15; the fourth, with 23, 28 and 29, ends on kFrames,
// so these numbers must change together.
const Hit kHits[] = {{1, 2, "a1", "a2"}, {8, 9, "a3", "a4"}, {15, 16, "a5", "a6"}, {22, 23, "a7", "a8"}};

}  // namespace

void registerArrowTarget(rt::Registry& registry) {
    auto face = std::make_shared<tpl::StageClipDesc>();
    rt::Timeline tl = contentTimeline({rt::box(-200, -120, 400, 240, kTargetFace)}, kFrames);
    int k = 0;
    for (const auto& h : kHits) {
        ++k;
        tpl::Stage st = tpl::stageAt(tpl::atLabel(h.waitLabel), "", kArrowsItem, "", tpl::atLabel(h.playLabel), true);
        st.piece = true;
        st.alsoSets = {"arrow" + std::to_string(k) + "_hitted"};
        st.keepsArmed = true;
        // k is copied, since the loop goes on counting before a hit runs this. The count is set to
        // the hit's number, not raised by one.
        st.onUse = [k](tpl::FamilyHost& host) {
            if (auto* g = dynamic_cast<NHouseMc4*>(&host)) g->myVar().ArrowhitCount = k;
        };
        face->stages.push_back(st);
        animates(face->clip, h.play, h.play + 5, false);
        if (h.wait > 1) face->clip.frames[h.wait].stop = true;
        tl.labels.emplace_back(h.waitLabel, h.wait);
        tl.labels.emplace_back(h.playLabel, h.play);
        tl.frameLooks[h.wait] = {tpl::words(say(kTargetClass, h.wait), -200, -110, 400, 26, 16)};
        tl.frameLooks[h.play] = {tpl::words(say(kTargetClass, h.play), -200, -110, 400, 26, 18)};
    }
    face->clip.frames[kFrames].stop = true;
    face->clip.frames[kFrames].setFlags = {"ArrowClue"};
    tl.frameLooks[kFrames] = {rt::box(-200, -120, 400, 240, kClue), tpl::words(say(kTargetClass, kFrames), -200, -20, 400, 40, 22)};
    tl.doneFrom = kFrames;
    tpl::addMember<tpl::StageClip>(registry, kTargetClass, face, tl);

    auto hot = std::make_shared<tpl::StageClipDesc>();
    hot->clip.frames[2].stop = true;
    // Every arrow taken counts as held again.
    hot->clip.frames[2].call = [](tpl::FamilyHost& host) {
        if (auto* g = dynamic_cast<NHouseMc4*>(&host)) g->myVar().ArrowCount = g->myVar().ArrowTakeCount;
    };
    tpl::addMember<tpl::StageClip>(registry, "quor803_346", hot, hotspotTimeline(kHotspot, 4, kTargetClass));
}

}  // namespace game4
