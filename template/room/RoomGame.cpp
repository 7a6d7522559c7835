// The room game's fields, its frames (room views, close-ups, escape) and its navigation by
// arrows and hotspots.
#include "template/room/RoomGame.h"

#include <algorithm>

#include "runtime/button.h"
#include "runtime/player.h"

namespace tpl {

RoomGame::RoomGame(const RoomConfig& config) : DocumentGame(config), config_(config) {
    auto& f = fields();
    f.add("IconCount", IconCount);
    f.add("IconCount1", IconCount1);
    f.add("IconCount2", IconCount2);
    f.add("IconCount3", IconCount3);
    f.add("IconCount4", IconCount4);
    f.add("DragClip", DragClip);
    f.add("coomonboo", coomonboo);
    f.add("abcdefgh", abcdefgh);
    f.add("valx", valx);
    f.add("valy", valy);
}

RoomGame::~RoomGame() = default;

RoomGame* RoomGame::of(const rt::Clip& clip) { return dynamic_cast<RoomGame*>(DocumentGame::of(clip)); }

std::vector<SaveKey> RoomGame::counterKeys() {
    auto counted = SaveKey::computed(
        "IconCount1", KeyKind::Int,
        [](const DocumentGame& g) -> rt::Value {
            auto* room = dynamic_cast<const RoomGame*>(&g);
            if (!room) return 0;
            // The counted item in hand was taken off the count at the press; it is still held.
            return room->IconCount1 + (room->countedInHand() ? 1 : 0);
        },
        [](DocumentGame& g, const rt::Value& v) {
            if (auto* room = dynamic_cast<RoomGame*>(&g)) room->IconCount1 = static_cast<int>(v.asInt());
        },
        0);
    counted.countsPiecesOf(SaveKey::kCountedItem);
    auto none = [](const char* name) { return SaveKey::integer(name).within(0, 0); };
    return {none("IconCount"), counted, none("IconCount2"), none("IconCount3"), none("IconCount4")};
}

rt::Clip* RoomGame::proxy() const { return child("called"); }

void RoomGame::resetvaribl() {
    DocumentGame::resetvaribl();
    coomonboo = false;
    abcdefgh = false;
    IconCount = IconCount1 = IconCount2 = IconCount3 = IconCount4 = 0;
    dragging_ = false;
    countedInHand_ = false;
}

void RoomGame::playPageReset() {
    valx = valy = 0;
    DragClip = false;
}

// ------------------------------------------------------------------ frames

void RoomGame::enterView(const FrameRow& row) {
    switch (row.kind) {
        case FrameKind::RoomView: viewEntry(row); break;
        case FrameKind::CloseUp: closeupEntry(row); break;
        case FrameKind::Escape: escapeEntry(row); break;
        default: DocumentGame::enterView(row); break;
    }
}

void RoomGame::viewEntry(const FrameRow& row) {
    const bool first = config_.setupFirstOnEveryView;
    if (first) {
        recordLastFrame(row.frame);
        coomonfunscalls();
    } else if (config_.setupFirstOn.count(row.label)) {
        coomonfunscalls();
    }
    stop();
    showArrows(row.label);
    armHotspots(row.label);
    viewExtras(row.label);
    armMiniatures();
    if (!first) {
        recordLastFrame(row.frame);
        coomonfunscalls();
    }
}

void RoomGame::closeupEntry(const FrameRow& row) {
    const bool first = config_.setupFirstOnEveryView;
    if (first) {
        recordLastFrame(row.frame);
        coomonfunscalls();
    }
    stop();
    showArrows(row.label);
    closeupExtras(row.label);
    if (!first) {
        recordLastFrame(row.frame);
        coomonfunscalls();
    }
}

void RoomGame::escapeEntry(const FrameRow& row) {
    stop();
    for (const char* a : kArrows)
        if (auto* c = arrow(a)) c->visible = false;
    if (const std::string door = config_.escapeDoor.value_or(""); !door.empty())
        if (auto* d = child(door)) d->gotoAndPlay(RoomConfig::kDoorOpensFrom);
    recordLastFrame(row.frame);
    coomonfunscalls();
}

// ------------------------------------------------------------------ navigation

void RoomGame::armHotspots(const std::string& label) {
    for (const auto& row : config_.hotspots) {
        if (row.view != label) continue;
        auto* h = child(row.name);
        if (!h) continue;
        h->tabEnabled = false;
        const std::string key = row.name + "Fun";
        bool inert = row.neverArmed ||
                     (!row.inertWhenAll.empty() &&
                      std::all_of(row.inertWhenAll.begin(), row.inertWhenAll.end(),
                                  [&](const std::string& f) { return flag(f); }));
        if (inert) {
            rt::disarmButton(h, rt::Event::Click, key);
            continue;
        }
        const HotspotRow* r = &row;
        rt::armButton(h, rt::Event::Click, key, [this, r](const rt::PointerEvent&) { hotspotClick(*r); }, {false, this});
    }
}

void RoomGame::hotspotClick(const HotspotRow& row) {
    if (hotspotTap(row)) return;
    if (auto* h = child(row.name)) h->off(rt::Event::Click, row.name + "Fun");
    armMiniatures();
    moveTo(row.opens);
}

namespace {

constexpr const char* kMiniatureKey = "miniatureFun";

// The hotspot takes a tap now: its handler is hooked and its input on.
bool takesTap(const rt::Clip& hotspot) {
    return hotspot.visible && hotspot.mouseEnabled && hotspot.buttonMode &&
           hotspot.hasListener(rt::Event::Click, hotspot.name() + "Fun");
}

bool offersPickUps(const rt::Clip& c) {
    for (const auto& k : c.children())
        if (k->buttonMode || offersPickUps(*k)) return true;
    return false;
}

// What a clip holds lets taps through to it.
void passTapsThrough(rt::Clip& c) {
    for (const auto& k : c.children()) {
        k->mouseEnabled = false;
        passTapsThrough(*k);
    }
}

}  // namespace

void RoomGame::armMiniatures() {
    for (const auto& [name, hotspot] : config_.miniatures) {
        rt::Clip* m = child(name);
        if (!m) continue;
        // The miniature settles in its state first (a new one restores itself from the flags).
        if (m->entryPending()) m->runPendingEntry();
        // Its inner words would be too small to read; its caption says its state.
        m->wordless = true;
        const rt::Clip* h = child(hotspot);
        // A miniature that offers pick-ups leaves the taps to them.
        if (!h || !takesTap(*h) || offersPickUps(*m)) {
            rt::disarmButton(m, rt::Event::Click, kMiniatureKey);
            m->off(rt::Event::Press, kMiniatureKey);
            continue;
        }
        m->tabEnabled = false;
        // A miniature is tapped as one thing: what lies inside it (dials, a reward shown but
        // not given) takes no tap of its own.
        passTapsThrough(*m);
        // A press on a pick-up that the miniature offers is the pick-up's own (which hides or
        // disarms it before the press reaches the miniature).
        m->on(rt::Event::Press, kMiniatureKey,
              [this, name = name](const rt::PointerEvent& e) {
                  pressedMiniature_ = name;
                  for (const rt::Clip* t = e.target; t && t != e.currentTarget; t = t->parent())
                      if (t->buttonMode || !t->visible) pressedMiniature_.clear();
              },
              this);
        rt::armButton(m, rt::Event::Click, kMiniatureKey,
                      [this, name = name, hotspot = hotspot](const rt::PointerEvent& e) {
                          if (pressedMiniature_ != name) return;
                          pressedMiniature_.clear();
                          rt::Clip* h = child(hotspot);
                          if (!h || !takesTap(*h)) return;
                          rt::PointerEvent click = e;
                          click.target = click.currentTarget = h;
                          h->dispatch(click);
                      },
                      {false, this});
    }
}

}  // namespace tpl
