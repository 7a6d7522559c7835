/*
 * Builds the timelines of hotspots, close-up contents and view containers from the game's tables,
 * then fills in the classes that nobody has registered. Positions come from hotspotPosition
 * throughout, so a container places a hotspot at the same point its close-up is measured from. The
 * fill-in step asks the registry what exists, so it has to run after the real classes are
 * registered.
 */
#include "game4/Game4Hotspots.h"

#include "game4/quor444_52.h"
#include "template/families/FamilyLooks.h"

namespace game4 {

namespace {

constexpr rt::Colour kClosed = 0xFFB8D0A8, kCloseUp = 0xFFD8D0C0, kFinished = 0xFFA8C8A0, kContent = 0xFFEDE6D6,
                     kDown = 0xFF70A0E0;

std::string whatOf(int n) {
    const HotspotRow* h = hotspot(n);
    return h ? h->what : "mv" + std::to_string(n);
}

}  // namespace

rt::Timeline hotspotTimeline(int n, int frames, const std::string& content) {
    const rt::Point at = hotspotPosition(n);
    const std::string what = whatOf(n);
    rt::Timeline tl;
    // At least four frames, so that the closed look, the close-up, "a3" and the finished look each
    // keep a frame of their own.
    tl.frames = frames < 4 ? 4 : frames;
    tl.autoplay = false;
    tl.labels = {{"a2", 2}, {"a3", 3}, {"a4", tl.frames}};
    tl.doneFrom = tl.frames;
    tl.frameLooks[1] = tpl::labelledBox(150, 110, kClosed, what);
    // Looks are drawn relative to the hotspot, so its position is subtracted; the close-up then
    // covers the same stage area whichever hotspot opens it.
    tl.frameLooks[2] = {rt::box(kCloseUpLeft - at.x, kCloseUpTop - at.y, kCloseUpWidth, kCloseUpHeight, kCloseUp),
                        rt::label(what, kCloseUpLeft - at.x, kCloseUpTop - at.y + 6, kCloseUpWidth, 26, 20)};
    tl.frameLooks[3] = tpl::labelledBox(150, 110, kClosed, what + " ...");
    tl.frameLooks[tl.frames] = tpl::labelledBox(150, 110, kFinished, what);
    if (!content.empty()) tl.placements.push_back(contentPlacement(n, content));
    return tl;
}

rt::Placement contentPlacement(int n, const std::string& cls, int from, int to) {
    const rt::Point at = hotspotPosition(n);
    return rt::place(cls, "MClip1", from, to, kContentX - at.x, kContentY - at.y);
}

rt::Timeline contentTimeline(rt::Look look, int frames) {
    rt::Timeline tl;
    tl.frames = frames;
    tl.autoplay = false;
    tl.look = std::move(look);
    rt::Placement down = tpl::placeBox("Down_btn", 1, frames, 0, kDownY, 120, 40, kDown, "Close");
    down.control = true;
    tl.placements.push_back(down);
    return tl;
}

rt::Timeline containerTimeline(const ViewRow& view) {
    rt::Timeline tl;
    for (int n = view.first; n <= view.last; ++n) {
        const HotspotRow* h = hotspot(n);
        // A number without a row in the hotspot table is skipped and leaves its place empty.
        if (!h) continue;
        const rt::Point at = hotspotPosition(n);
        rt::Placement p = rt::place(h->cls, "mv" + std::to_string(n), 1, 1, at.x, at.y);
        p.control = true;
        tl.placements.push_back(p);
    }
    return tl;
}

void registerPlaceholders(rt::Registry& registry) {
    if (!registry.has("quor444_52")) registry.add<quor444_52>("quor444_52", contentTimeline({}));
    for (const auto& h : hotspots()) {
        if (registry.has(h.cls)) continue;
        // The default content is not empty, so the timeline has a placement and back() below is
        // valid.
        rt::Timeline tl = hotspotTimeline(h.n);
        // The content says what the close-up is, beneath the plain content's own look.
        tl.placements.back().look = tpl::labelledBox(360, 200, kContent, h.what);
        registry.addPlain(h.cls, tl);
    }
    for (const auto& v : views())
        if (!registry.has(v.containerClass)) registry.addPlain(v.containerClass, containerTimeline(v));
}

}  // namespace game4
