/*
 * Checks the names in a game's tables at registration and reports the misspelt ones together in
 * one error. Member checks are noted under their registry; requireNames takes them out, builds a
 * NameBook of declared flags and reachable timelines, then runs the config's checks and the
 * members' through one NameCheck. That collects lines instead of throwing, so one bad name does
 * not hide the next. Class timelines must be registered first, or the instances placed on them
 * cannot be found.
 */
#include "template/document/NameCheck.h"

#include <deque>
#include <map>
#include <sstream>

#include "template/document/SaveRecord.h"

namespace tpl {

namespace {

// Member checks noted per registry, run by the game's registration.
std::map<const rt::Registry*, std::vector<MemberNameCheck>>& memberChecks() {
    // Keyed by the registry's address, so notes of two registries stay apart; an entry must be
    // erased before another registry can take over that address.
    static std::map<const rt::Registry*, std::vector<MemberNameCheck>> checks;
    return checks;
}

std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    // "tbx/tb" gives two parts and "a//b" an empty middle one, which `reach` refuses; a slash at
    // the end adds no part.
    std::string part;
    while (std::getline(in, part, '/')) parts.push_back(part);
    return parts;
}

}  // namespace

NameBook::NameBook(const DocumentConfig& config, const rt::Registry& registry, const rt::Timeline& document)
    : config_(config), registry_(registry), document_(document) {
    for (const auto& f : config.progressFlags) flags_.insert(f);
    for (const auto& t : config.itemFlags) flags_.insert(t.flag);
    // A key counts under its own name and under the fields it fills. Kinds are not told apart, so
    // a counter or list key passes hasFlag too.
    auto addKey = [this](const SaveKey& k) {
        flags_.insert(k.key);
        flags_.insert(k.fieldName());
        for (const auto& f : k.alsoInto) flags_.insert(f);
    };
    for (const auto& k : config.keysBeforeHeader) addKey(k);
    for (const auto& k : SaveRecord::header(config)) addKey(k);
    for (const auto& k : config.keysAfterHeader) addKey(k);
}

// Labels are looked up in the config's rows, not in the labels of `document_`.
bool NameBook::hasLabel(const std::string& label) const { return config_.row(label) != nullptr; }

std::vector<const rt::Timeline*> NameBook::reach(const rt::Timeline& from, const std::string& path, int frame) const {
    std::vector<const rt::Timeline*> at{&from};
    if (path.empty()) return at;
    bool first = true;
    for (const auto& name : split(path)) {
        if (name.empty()) return {};
        std::vector<const rt::Timeline*> next;
        // Breadth first below each timeline reached: the name placed on it, or on a
        // descendant's class timeline (each class looked through once).
        for (const rt::Timeline* start : at) {
            // A null entry has no known timeline, so no further name can be found below it.
            if (!start) continue;
            std::deque<const rt::Timeline*> queue{start};
            std::set<const rt::Timeline*> seen{start};
            bool top = true;
            while (!queue.empty()) {
                const rt::Timeline* tl = queue.front();
                queue.pop_front();
                for (const auto& p : tl->placements) {
                    // Only placements directly on `from` are tested against the frame. With frame
                    // 5, one standing on 6 to 9 is skipped and not queued, so nothing is reached
                    // through it either.
                    if (top && first && frame > 0 && (frame < p.from || frame > p.to)) continue;
                    const rt::Timeline* own = p.cls.empty() ? nullptr : registry_.timeline(p.cls);
                    // Each match is kept, not just the nearest, so a path passes if any of them
                    // leads on.
                    if (p.name == name) next.push_back(own);
                    // `seen` keeps the search finite when a class is placed inside itself.
                    if (own && seen.insert(own).second) queue.push_back(own);
                }
                top = false;
            }
        }
        if (next.empty()) return {};
        at = std::move(next);
        first = false;
    }
    return at;
}

void NameCheck::flag(const std::string& where, const std::string& name) {
    if (!book_.hasFlag(name)) problem(where, "no flag \"" + name + "\" is declared (progress flags, save keys)");
}

void NameCheck::flags(const std::string& where, const std::vector<std::string>& names) {
    for (const auto& n : names) flag(where, n);
}

void NameCheck::label(const std::string& where, const std::string& l, bool mayBeEmpty) {
    if (l.empty() && mayBeEmpty) return;
    if (!book_.hasLabel(l)) problem(where, "no frame label \"" + l + "\" in the document");
}

std::vector<const rt::Timeline*> NameCheck::path(const std::string& where, const std::string& p, int frame) {
    if (p.empty()) return {};
    auto reached = book_.reach(book_.document(), p, frame);
    if (reached.empty())
        problem(where, "no instance \"" + p + "\" placed in the document" +
                           (frame > 0 ? " on frame " + std::to_string(frame) : std::string()));
    return reached;
}

std::vector<const rt::Timeline*> NameCheck::pathIn(const std::string& where, const rt::Timeline& from,
                                                   const std::string& p, const std::string& owner) {
    // Unlike in `path`, an empty path here reaches `from` itself and returns it.
    auto reached = book_.reach(from, p);
    if (reached.empty()) problem(where, "no instance \"" + p + "\" placed in " + owner);
    return reached;
}

void NameCheck::action(const std::string& where, const GameAction& a) {
    flags(where, a.flags());
    for (const auto& p : a.paths()) {
        auto reached = path(where, p.path);
        if (p.to) state(where, reached, *p.to);
    }
}

// One timeline with the frame or label is enough: frame 12 passes when timelines of 10 and 15
// frames were reached.
void NameCheck::state(const std::string& where, const std::vector<const rt::Timeline*>& reached, const ClipState& s) {
    bool known = false;
    for (const rt::Timeline* tl : reached) {
        if (!tl) continue;
        known = true;
        if (s.frame > 0 && s.frame <= tl->frames) return;
        if (s.frame <= 0)
            for (const auto& [label, f] : tl->labels)
                if (label == s.label) return;
    }
    // With no known timeline there is nothing to compare. A path that failed also ends here, so it
    // is reported once, not twice.
    if (!known) return;
    problem(where, s.frame > 0 ? "no frame " + std::to_string(s.frame) + " in the clip it names"
                               : "no label \"" + s.label + "\" in the clip it names");
}

void noteMemberNames(const rt::Registry& registry, MemberNameCheck check) {
    memberChecks()[&registry].push_back(std::move(check));
}

void clearMemberNames(const rt::Registry& registry) { memberChecks().erase(&registry); }

void requireValidFor(const DocumentConfig& config, const rt::Registry& registry) {
    try {
        requireValid(config);
    } catch (const ConfigError&) {
        // A refused config does not get as far as requireNames, so the notes are dropped here or a
        // new attempt would run them again.
        clearMemberNames(registry);
        throw;
    }
}

void requireNames(const DocumentConfig& config, const rt::Registry& registry, const rt::Timeline& document) {
    std::vector<MemberNameCheck> members;
    if (auto it = memberChecks().find(&registry); it != memberChecks().end()) {
        // Taken out before the checks can throw, so a refusal leaves no notes behind.
        members = std::move(it->second);
        memberChecks().erase(it);
    }
    NameBook book(config, registry, document);
    NameCheck check(book);
    config.nameProblems(check);
    for (const auto& member : members) member(check);
    if (check.problems().empty()) return;
    std::string text = (config.gameName.empty() ? std::string("a game") : config.gameName) +
                       ": names refused at registration:";
    for (const auto& p : check.problems()) text += "\n  " + p;
    throw ConfigError(text);
}

}  // namespace tpl
