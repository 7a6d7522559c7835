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
//
// The same walk checks the words of each screen: none drawn under 9 px on the stage
// (noTextTooSmall), none covered by a done mark, a badge, a solid control or another
// caption (noWordsCovered), none wider than its box (noWordsRunOut).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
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

namespace detail {

// Passes when `found` is empty; otherwise says how many `what` the screen shows, a line each.
template <class T, class Line>
::testing::AssertionResult listed(const std::vector<T>& found, const std::string& screen, const char* what, Line line) {
    if (found.empty()) return ::testing::AssertionSuccess();
    std::ostringstream msg;
    msg << screen << ": " << found.size() << " " << what << ":";
    for (const auto& f : found) {
        msg << "\n  ";
        line(msg, f);
    }
    return ::testing::AssertionFailure() << msg.str();
}

}  // namespace detail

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
    return detail::listed(smallTexts(player), screen, "text(s) drawn under 9 px", [](std::ostream& o, const SmallText& t) {
        o << t.path << " \"" << t.text << "\" at " << t.px << " px";
    });
}

// Nothing covers words: the words drawn on the screen (a text's letters, estimated from its
// size and length the way DejaVu Sans sets them, and a caption's plate) must lie clear of
// what is drawn over them: a done mark's check disc, a badge's count, a solid control that
// takes input, another clip's caption. Words that an opaque box painted later holds whole
// are hidden and do not count (the host screen under a game, a room under the panel's card). A clip's own words under its own caption or controls (a button's label)
// count as its own; a clip's words under a control it holds (a title under a ball) do not.
struct CoveredWords {
    std::string words, wordsPath, cover, coverPath;
    rt::Rect where;
};

namespace detail {

inline std::size_t letters(const std::string& text) {
    std::size_t n = 0;
    for (char ch : text)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

// The width of the longest word of `text` at `px`.
inline double longestWord(const std::string& text, double px) {
    std::size_t longest = 0, word = 0;
    for (char ch : text) {
        if (ch == ' ' || ch == '\n') {
            longest = std::max(longest, word);
            word = 0;
        } else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
            ++word;
        }
    }
    return static_cast<double>(std::max(longest, word)) * 0.6 * px;
}

// The size the renderer sets `text` at in a box `width` wide: smaller when its longest word
// would not fit, down to 9 px (never larger than asked).
inline double fittedPx(const std::string& text, double px, double width) {
    if (width <= 0) return px;
    const double one = longestWord(text, 1);
    if (one <= 0 || one * px <= width) return px;
    return std::max(std::min(px, 9.0), width / one);
}

// Where the letters of `text` at `px` stand in `box` (stage units): centred, wrapped to the
// box's width, a box without width starting at its left.
inline rt::Rect textExtent(const std::string& text, const rt::Rect& box, double px) {
    px = fittedPx(text, px, box.w);
    const double charW = 0.6 * px, lineH = 1.17 * px;
    const double total = static_cast<double>(letters(text)) * charW;
    double w = total, lines = 1;
    if (box.w > 0 && total > box.w) {
        lines = std::ceil(total / box.w);
        w = box.w;
    }
    const double h = lines * lineH;
    const double x = box.w > 0 ? box.x + (box.w - w) / 2 : box.x;
    const double y = box.h > h ? box.y + (box.h - h) / 2 : box.y;
    return {x, y, w, h};
}

inline rt::Rect ownBox(const rt::Clip& c) {
    const rt::Matrix m = c.concatenatedMatrix();
    rt::Rect out;
    bool any = false;
    c.forEachShape([&](const rt::Shape& s) {
        const rt::Rect r = m.mapRect(s.box());
        out = any ? out.united(r) : r;
        any = true;
    });
    return any ? out : c.bounds();
}

struct Drawn {
    const rt::Clip* clip;
    std::string text;
    rt::Rect where;
    int order = 0;  // paint order
};

// Clips in paint order, with the opaque boxes they draw: what an opaque box painted later
// holds whole is hidden (a game's frame over the host screen, the panel's card over a room).
struct WordsWalk {
    int order = 0;
    std::vector<std::pair<int, rt::Rect>> opaque;
    std::map<const rt::Clip*, int> orderOf;
};

inline void collectWords(rt::Player& player, const rt::Clip& c, std::vector<Drawn>& words, std::vector<Drawn>& plates,
                         std::vector<Drawn>& marks, WordsWalk& walk) {
    if (!c.visible || c.alpha <= 0 || player.tweens().running(&c)) return;
    const int order = ++walk.order;
    walk.orderOf[&c] = order;
    if (c.parent() && c.onStage() && c.alpha >= 1) {
        const rt::Matrix cm = c.concatenatedMatrix();
        const auto window = c.clipOnStage();
        c.forEachShape([&](const rt::Shape& s) {
            if (s.kind != rt::Shape::Kind::Rect || (s.fill >> 24) != 0xFF) return;
            const rt::Rect r = window ? cm.mapRect(s.box()).intersected(*window) : cm.mapRect(s.box());
            if (!r.empty()) walk.opaque.emplace_back(order, r);
        });
    }
    if (c.parent() && c.onStage()) {
        const rt::Matrix m = c.concatenatedMatrix();
        const double scale = stageScale(c);
        const auto window = c.clipOnStage();
        auto cut = [&](rt::Rect r) { return window ? r.intersected(*window) : r; };
        if (!c.wordless)
            c.forEachShape([&](const rt::Shape& s) {
                if (s.kind != rt::Shape::Kind::Text || s.text.empty()) return;
                const rt::Rect r = cut(textExtent(s.text, m.mapRect({s.x, s.y, s.w, s.h}), s.textSize * scale));
                if (!r.empty()) words.push_back({&c, s.text, r, order});
            });
    }
    if (!c.wordless)
        for (auto& k : c.children()) collectWords(player, *k, words, plates, marks, walk);
    // A caption, a done mark and a badge's count are drawn over what the clip holds.
    if (c.parent() && c.onStage()) {
        const int after = ++walk.order;
        const auto window = c.clipOnStage();
        auto cut = [&](rt::Rect r) { return window ? r.intersected(*window) : r; };
        const rt::Rect box = cut(ownBox(c));
        if (!c.caption.empty() && !box.empty()) {
            rt::Rect inner{box.x + 3, box.y, std::max(1.0, box.w - 6), box.h};
            rt::Rect t = textExtent(c.caption, inner, 14);
            t = {t.x - 3, t.y, t.w + 6, t.h};
            plates.push_back({&c, c.caption, t.intersected(box.united(t)), after});
        }
        if (c.showsDone() && !box.empty()) {
            const double r = 11, cx = box.right() - r * 0.6, cy = box.bottom() - r * 0.6;
            marks.push_back({&c, "done mark", {cx - r, cy - r, 2 * r, 2 * r}, after});
        }
        if (auto* t = dynamic_cast<const rt::TextField*>(&c); t && !t->text.empty() && !box.empty())
            marks.push_back({&c, "badge \"" + t->text + "\"", box, after});
    }
}

}  // namespace detail

inline std::vector<CoveredWords> coveredWords(rt::Player& player) {
    std::vector<detail::Drawn> words, plates, marks;
    detail::WordsWalk walk;
    detail::collectWords(player, player.stage(), words, plates, marks, walk);
    auto shown = [&](const detail::Drawn& d) {
        const rt::Rect& w = d.where;
        return std::none_of(walk.opaque.begin(), walk.opaque.end(), [&](const auto& o) {
            const rt::Rect& r = o.second;
            return o.first > d.order && r.x <= w.x + 0.5 && r.y <= w.y + 0.5 && r.right() >= w.right() - 0.5 &&
                   r.bottom() >= w.bottom() - 0.5;
        });
    };
    std::vector<detail::Drawn> covers;
    for (const auto& m : marks)
        if (shown(m)) covers.push_back(m);
    for (const auto& c : liveControls(player)) {
        // A see-through control (a hotspot laid over the thing it opens) hides no words; its
        // caption's plate is a cover of its own.
        bool solid = false;
        c.clip->forEachShape([&](const rt::Shape& sh) { solid = solid || (sh.hit && (sh.fill >> 24) >= 0xC0); });
        if (!solid) continue;
        auto at = walk.orderOf.find(c.clip);
        const detail::Drawn d{c.clip, "control", c.area, at == walk.orderOf.end() ? 0 : at->second};
        if (shown(d)) covers.push_back(d);
    }
    for (const auto& p : plates)
        if (shown(p)) covers.push_back({p.clip, "caption \"" + p.text + "\"", p.where, p.order});
    std::vector<detail::Drawn> all;
    for (const auto& w : words)
        if (shown(w)) all.push_back(w);
    for (const auto& p : plates)
        if (shown(p)) all.push_back(p);
    std::vector<CoveredWords> out;
    for (const auto& cv : covers) {
        for (const auto& w : all) {
            // Its own words, and those of what it holds, are the cover's.
            if (w.clip == cv.clip || cv.clip->isAncestorOf(w.clip)) continue;
            // A caption and a control of one clip's parts, and two captions of clips one
            // inside the other, are told apart by the tree.
            if (cv.text.rfind("caption", 0) == 0 && w.clip->isAncestorOf(cv.clip) && w.text == cv.clip->caption) continue;
            const rt::Rect common = cv.where.intersected(w.where);
            if (common.w > 2 && common.h > 2) out.push_back({w.text, w.clip->path(), cv.text, cv.clip->path(), common});
        }
    }
    return out;
}

// Passes when nothing covers words; otherwise lists each covered text with what covers it.
inline ::testing::AssertionResult noWordsCovered(rt::Player& player, const std::string& screen) {
    return detail::listed(coveredWords(player), screen, "word(s) covered", [](std::ostream& o, const CoveredWords& f) {
        o << "\"" << f.words << "\" of " << f.wordsPath << " under the " << f.cover << " of " << f.coverPath << " at ("
          << f.where.x << ", " << f.where.y << ") " << f.where.w << " x " << f.where.h;
    });
}

// Words that run out of their box: a text whose longest word is wider than the box it is
// set in (a caption: than its clip's own drawing), estimated as the covered-words check does.
struct LongWords {
    std::string path, text;
    double wordWidth = 0, boxWidth = 0;
};

namespace detail {


inline void collectLong(rt::Player& player, const rt::Clip& c, std::vector<LongWords>& out) {
    if (!c.visible || c.alpha <= 0 || c.wordless || player.tweens().running(&c)) return;
    if (c.parent() && c.onStage()) {
        const rt::Matrix m = c.concatenatedMatrix();
        const double scale = stageScale(c);
        c.forEachShape([&](const rt::Shape& s) {
            if (s.kind != rt::Shape::Kind::Text || s.text.empty() || s.w <= 0) return;
            const double box = m.mapRect({s.x, s.y, s.w, s.h}).w;
            const double w = longestWord(s.text, fittedPx(s.text, s.textSize * scale, box));
            if (w > box + 2) out.push_back({c.path(), s.text, w, box});
        });
        if (!c.caption.empty()) {
            const rt::Rect box = ownBox(c);
            const double w = longestWord(c.caption, fittedPx(c.caption, 14, box.w - 6)) + 6;
            if (!box.empty() && w > box.w + 2) out.push_back({c.path(), c.caption, w, box.w});
        }
    }
    for (auto& k : c.children()) collectLong(player, *k, out);
}

}  // namespace detail

inline std::vector<LongWords> longWords(rt::Player& player) {
    std::vector<LongWords> out;
    detail::collectLong(player, player.stage(), out);
    return out;
}

inline ::testing::AssertionResult noWordsRunOut(rt::Player& player, const std::string& screen) {
    return detail::listed(longWords(player), screen, "word(s) run out of their box", [](std::ostream& o, const LongWords& f) {
        o << "\"" << f.text << "\" of " << f.path << ": " << f.wordWidth << " wide in " << f.boxWidth;
    });
}

}  // namespace apptest
