// One name per thing: a player who reads the same words on two things of one game takes them
// for one (enters a code into the wrong lock), so within a game a room view's controls, the
// titles of its frames and its items each name one thing.
//
// A play script is run a screen at a time, and every settled screen with the item panel
// closed adds what it shows to a NameBook:
//  - the frame's title ("Room 2", "Lock by the window"): the thing is the frame;
//  - on a room view, the name of each live control of the game (its hotspots, pick-ups and
//    arrows: its caption, else the words it draws): the thing is the control, by path.
// Item names go through the bar, the pick-ups and the hotspot of the close-up that holds
// the item alike, so an item's name on a control is left to the item table, which must not
// name two items alike either. Parts inside a close-up ("Lid", "Up") or inside a named thing
// (the dials of a lock opened in place) are named there only and are not gathered.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "template/DocumentGame.h"
#include "template/RoomClasses.h"
#include "tests/common/Overlap.h"
#include "tests/common/PlayScript.h"

namespace apptest {

class NameBook {
public:
    // `thing` carries `name`, seen at `where` (script and line).
    void see(const std::string& name, const std::string& thing, const std::string& where) {
        auto [it, fresh] = first_.try_emplace(name, Seen{thing, where});
        if (fresh || it->second.thing == thing) return;
        const auto pair = std::make_pair(it->second.thing, thing);
        if (!reported_.insert({name, pair}).second) return;
        clashes_.push_back("\"" + name + "\" names " + it->second.thing + " (" + it->second.where + ") and " + thing +
                           " (" + where + ")");
    }
    const std::vector<std::string>& clashes() const { return clashes_; }
    std::size_t size() const { return first_.size(); }

private:
    struct Seen {
        std::string thing, where;
    };
    std::map<std::string, Seen> first_;
    std::set<std::pair<std::string, std::pair<std::string, std::string>>> reported_;
    std::vector<std::string> clashes_;
};

// What a control is called on the screen: its caption, else the words it draws itself.
inline std::string nameOf(const rt::Clip& c) {
    if (!c.caption.empty()) return c.caption;
    std::string words;
    c.forEachShape([&](const rt::Shape& s) {
        if (s.kind == rt::Shape::Kind::Text && !s.text.empty()) words += (words.empty() ? "" : " ") + s.text;
    });
    return words;
}

// A part of something that has a name itself (a dial of a lock opened in place, the door of
// a cupboard) is named within it only.
inline bool insideANamedThing(const rt::Clip& c, const rt::Clip& game) {
    for (const rt::Clip* p = c.parent(); p && p != &game; p = p->parent())
        if (p->control || !nameOf(*p).empty()) return true;
    return false;
}

// Adds the names shown on the screen the game shows now.
// `pieces`: names that several pick-ups carry on purpose, each a piece of one counted item
// ("Round", a piece of the rounds); they are left out like item names.
inline void gatherNames(const rt::Player& player, const tpl::DocumentGame& game, const std::string& where,
                        NameBook& titles, NameBook& controls, const std::set<std::string>& pieces = {}) {
    if (game.panelPage() > 1) return;
    const auto& config = game.documentConfig();
    const int frame = game.currentFrame();
    const tpl::FrameRow* row = nullptr;
    for (const auto& r : config.frameRows)
        if (r.frame == frame) row = &r;
    if (!row) return;
    if (!row->title.empty()) titles.see(row->title, "the frame " + row->label, where);
    if (row->kind != tpl::FrameKind::RoomView) return;
    std::set<std::string> items = pieces;
    for (const auto& [number, name] : config.itemNames) items.insert(name);
    for (const auto& live : liveControls(player)) {
        const rt::Clip& c = *live.clip;
        // A miniature (drawn wordless) is the small copy of a hotspot's close-up: it names
        // the thing by its hotspot and says only its state ("locked", "open").
        if (!game.isAncestorOf(&c) || insideANamedThing(c, game) || c.wordless) continue;
        // The template's standard buttons ("▼ Back", "Close") do one thing wherever they stand.
        if (!c.caption.empty() && c.caption == tpl::standardCaption(c.name())) continue;
        const std::string name = nameOf(c);
        if (name.empty() || items.count(name)) continue;
        controls.see(name, live.path, where);
    }
}

// Runs the script a screen at a time, gathering names as above; returns how many screens
// were read.
inline int walkNames(const std::filesystem::path& script,
                     const std::vector<std::pair<std::filesystem::path, std::string>>& stores, NameBook& titles,
                     NameBook& controls, const std::set<std::string>& pieces = {}) {
    const std::string name = script.filename().string();
    int screens = 0;
    PlayRun r = runPlayScript(script, stores, [&](app::HeadlessApp& host, int number, const std::string& line) {
        if (!newScreen(line)) return;
        auto* game = dynamic_cast<tpl::DocumentGame*>(host.player().anchor("game"));
        if (!game) return;
        ++screens;
        gatherNames(host.player(), *game, name + " line " + std::to_string(number), titles, controls, pieces);
    });
    EXPECT_EQ(r.code, 0) << name << " failed:\n" << r.err;
    return screens;
}

// The item table names each item once.
inline ::testing::AssertionResult itemsNamedOnce(const tpl::DocumentConfig& config) {
    std::map<std::string, int> seen;
    std::ostringstream msg;
    bool ok = true;
    for (const auto& [number, name] : config.itemNames) {
        auto [it, fresh] = seen.try_emplace(name, number);
        if (!fresh) {
            ok = false;
            msg << "\n  \"" << name << "\" names items " << it->second << " and " << number;
        }
    }
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << config.gameName << ":" << msg.str();
}

}  // namespace apptest
