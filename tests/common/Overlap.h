// The no-traps check for any screen of the shell or of a game: no two controls that take
// input overlap, unless one is meant to lie inside the other. A control that takes input
// listens for presses, clicks or releases of its own, it and its ancestors are visible on
// the stage, and a press at some point of its area reaches it (or something it holds)
// through the player's real hit testing: a control covered by a dialog's shade, locked,
// hidden, or outside its parent's window takes none. Two such controls side by side with
// overlapping areas are a trap: a tap a little off lands on the wrong one.
//
// A game's tests call it on every frame and close-up they reach, after the screen has
// settled (past the input lock of a move):
//
//     EXPECT_TRUE(apptest::noOverlappingControls(app_->player(), "f12 (the safe)"));
//
// A control inside another one that holds it (a close button inside its panel) is allowed
// by the tree itself; two controls that lie one in the other without that (a pick-up on a
// hotspot it belongs to) are named in `allowed`, by instance name, in either order.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/clip.h"
#include "runtime/player.h"

namespace apptest {

struct LiveControl {
    const rt::Clip* clip = nullptr;
    std::string path;  // as the runner writes it
    rt::Rect area;     // where a press can reach it, on the stage (Clip::hitBounds)
};

struct ControlOverlap {
    std::string first, second;  // paths
    rt::Rect where;             // the common part, on the stage
};

using AllowedOverlaps = std::vector<std::pair<std::string, std::string>>;

namespace detail {

inline bool takesEvents(const rt::Clip& c) {
    return c.hasListeners(rt::Event::Press) || c.hasListeners(rt::Event::Click) || c.hasListeners(rt::Event::Release);
}

inline bool shown(const rt::Clip& c) {
    for (const rt::Clip* p = &c; p; p = p->parent())
        if (!p->visible) return false;
    return c.onStage();
}

// Some point of a grid over the area reaches the clip or what it holds.
inline bool reachable(const rt::Player& player, const rt::Clip& c, const rt::Rect& area) {
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        for (int j = 0; j <= kSteps; ++j) {
            double x = area.x + 0.5 + (area.w - 1) * i / kSteps, y = area.y + 0.5 + (area.h - 1) * j / kSteps;
            const rt::Clip* t = player.inputTarget(x, y);
            if (t && (t == &c || c.isAncestorOf(t))) return true;
        }
    }
    return false;
}

inline void collect(const rt::Player& player, const rt::Clip& c, const rt::Rect& stage, std::vector<LiveControl>& out) {
    if (!c.visible) return;
    if (c.parent() && takesEvents(c) && shown(c)) {
        rt::Rect area = c.hitBounds().intersected(stage);
        if (!area.empty() && reachable(player, c, area)) out.push_back({&c, c.path(), area});
    }
    for (auto& k : c.children()) collect(player, *k, stage, out);
}

}  // namespace detail

// The controls that take input on the screen shown now, in paint order.
inline std::vector<LiveControl> liveControls(const rt::Player& player) {
    std::vector<LiveControl> out;
    rt::Rect stage{0, 0, player.config().stageWidth, player.config().stageHeight};
    detail::collect(player, player.stage(), stage, out);
    return out;
}

inline std::vector<std::string> liveControlNames(const rt::Player& player) {
    std::vector<std::string> names;
    for (auto& c : liveControls(player)) names.push_back(c.clip->name());
    return names;
}

inline std::vector<ControlOverlap> overlappingControls(const rt::Player& player, const AllowedOverlaps& allowed = {}) {
    auto live = liveControls(player);
    std::vector<ControlOverlap> out;
    auto isAllowed = [&](const rt::Clip* a, const rt::Clip* b) {
        return std::any_of(allowed.begin(), allowed.end(), [&](const auto& p) {
            return (p.first == a->name() && p.second == b->name()) || (p.first == b->name() && p.second == a->name());
        });
    };
    for (std::size_t i = 0; i < live.size(); ++i) {
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            const rt::Clip* a = live[i].clip;
            const rt::Clip* b = live[j].clip;
            if (a->isAncestorOf(b) || b->isAncestorOf(a) || isAllowed(a, b)) continue;
            rt::Rect common = live[i].area.intersected(live[j].area);
            // Boxes that only touch along an edge leave no point where a tap is in doubt.
            if (common.w > 0.5 && common.h > 0.5) out.push_back({live[i].path, live[j].path, common});
        }
    }
    return out;
}

// Passes when no two controls overlap; otherwise lists each pair with where they overlap.
inline ::testing::AssertionResult noOverlappingControls(const rt::Player& player, const std::string& screen,
                                                         const AllowedOverlaps& allowed = {}) {
    auto found = overlappingControls(player, allowed);
    if (found.empty()) return ::testing::AssertionSuccess();
    std::ostringstream msg;
    msg << screen << ": " << found.size() << " pair(s) of controls overlap:";
    for (auto& o : found)
        msg << "\n  " << o.first << " and " << o.second << " at (" << o.where.x << ", " << o.where.y << ") " << o.where.w
            << " x " << o.where.h;
    return ::testing::AssertionFailure() << msg.str();
}

// Words too small to read: every text drawn on the screen shown (a shape's text, a text
// field's text) at its size on the 1024 x 600 stage, the clip's scale included, must be 9 px
// or more. Hidden clips, those outside every window and what a wordless clip holds draw no
// words and do not count, nor do clips under way in a tween; captions are drawn at 9 px or
// more whatever the clip's scale.
struct SmallText {
    std::string path, text;
    double px = 0;
};

namespace detail {

inline double stageScale(const rt::Clip& c) {
    const rt::Matrix m = c.concatenatedMatrix();
    return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

inline void collectSmall(rt::Player& player, const rt::Clip& c, const rt::Rect& stage, double alpha,
                         std::vector<SmallText>& out) {
    // A clip under way in a tween (an icon growing into the bar) is not at its size yet.
    if (!c.visible || c.wordless || player.tweens().running(&c)) return;
    alpha *= c.alpha;
    if (alpha <= 0) return;
    if (c.bounds().intersected(stage).empty() && c.parent()) return;
    const double scale = stageScale(c);
    c.forEachShape([&](const rt::Shape& s) {
        if (s.kind != rt::Shape::Kind::Text || s.text.empty()) return;
        const double px = s.textSize * scale;
        if (px < 9 - 1e-6) out.push_back({c.path(), s.text, px});
    });
    for (auto& k : c.children()) collectSmall(player, *k, stage, alpha, out);
}

}  // namespace detail

inline std::vector<SmallText> smallTexts(rt::Player& player) {
    std::vector<SmallText> out;
    rt::Rect stage{0, 0, player.config().stageWidth, player.config().stageHeight};
    detail::collectSmall(player, player.stage(), stage, 1, out);
    return out;
}

// Passes when no text on the screen is drawn smaller than 9 px; otherwise lists each.
inline ::testing::AssertionResult noTextTooSmall(rt::Player& player, const std::string& screen) {
    auto found = smallTexts(player);
    if (found.empty()) return ::testing::AssertionSuccess();
    std::ostringstream msg;
    msg << screen << ": " << found.size() << " text(s) drawn under 9 px:";
    for (auto& t : found) msg << "\n  " << t.path << " \"" << t.text << "\" at " << t.px << " px";
    return ::testing::AssertionFailure() << msg.str();
}

}  // namespace apptest
