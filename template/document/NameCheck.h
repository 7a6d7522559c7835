// The names a game's tables join by strings, checked at registration: every flag a row tests
// or sets must be one the game declares (a progress flag, a save key or the field a save key
// reads, or an item's taking flag), every label a row moves to a frame label of the document,
// and every path a row names an instance placed on the timelines it runs through. A misspelt
// name is refused (ConfigError) with a line naming the table and the row, instead of a lock
// that never opens.
//
// Paths are read as the running game reads them (FamilyHost::path): each name is placed on
// the timeline of the step before, or else on the timeline of one of its descendants. The
// timelines come from the registry, so a game checks its tables after it has registered every
// class its document places.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "runtime/registry.h"
#include "runtime/timeline.h"
#include "template/document/ClipState.h"
#include "template/document/DocumentConfig.h"
#include "template/document/FamilyHost.h"

namespace tpl {

class NameBook {
public:
    // The names of `config`, and the instances of `document` (the game's timeline) and of the
    // classes of `registry` below it.
    NameBook(const DocumentConfig& config, const rt::Registry& registry, const rt::Timeline& document);

    bool hasFlag(const std::string& name) const { return flags_.count(name) > 0; }
    bool hasLabel(const std::string& label) const;

    // The timelines a path reaches from `from` (null entries: an instance whose class has no
    // timeline in the registry, a text field or a plain picture); empty when a name of the
    // path is placed nowhere below. With `frame` > 0 the first name must stand on that frame
    // of `from` (or below an instance standing there).
    std::vector<const rt::Timeline*> reach(const rt::Timeline& from, const std::string& path, int frame = 0) const;
    const rt::Timeline& document() const { return document_; }
    const rt::Registry& registry() const { return registry_; }

private:
    const DocumentConfig& config_;
    const rt::Registry& registry_;
    const rt::Timeline& document_;
    std::set<std::string> flags_;
};

// Collects the name problems of one table: each line says the table, the row and the name.
class NameCheck {
public:
    explicit NameCheck(const NameBook& book) : book_(book) {}

    const NameBook& book() const { return book_; }
    // The problems found so far, one line each.
    const std::vector<std::string>& problems() const { return problems_; }
    void problem(const std::string& where, const std::string& what) { problems_.push_back(where + ": " + what); }

    // `where` names the table and its row ("drops: row 3 (item 3 on main)").
    void flag(const std::string& where, const std::string& name);
    void flags(const std::string& where, const std::vector<std::string>& names);
    // A label of the document; "" passes when `mayBeEmpty`.
    void label(const std::string& where, const std::string& label, bool mayBeEmpty = true);
    // A path from the document (on `frame` when > 0); "" passes. Returns the timelines reached.
    std::vector<const rt::Timeline*> path(const std::string& where, const std::string& path, int frame = 0);
    // A path below the timeline `from` of a clip (a member's children).
    std::vector<const rt::Timeline*> pathIn(const std::string& where, const rt::Timeline& from,
                                            const std::string& path, const std::string& owner);
    // The flags an action reads (GameAction::reads), the paths it reaches from the game
    // (GameAction::reaches) and the states it sends them to.
    void action(const std::string& where, const GameAction& action);
    // A frame or label that one of the timelines reached has (nothing when none is known).
    void state(const std::string& where, const std::vector<const rt::Timeline*>& reached, const ClipState& s);

private:
    const NameBook& book_;
    std::vector<std::string> problems_;
};

// A check of names a clip family's member class carries in its desc, run when the game
// registers (the member does not know the game's flags and labels before then).
using MemberNameCheck = std::function<void(NameCheck&)>;

// Notes a member's check for the game `registry` is registering; registerTemplateClasses
// clears the notes of a registry, requireNames runs and clears them, and a refused
// registration clears them too.
void noteMemberNames(const rt::Registry& registry, MemberNameCheck check);

// Throws ConfigError listing every misspelt name of `config` (its tables, DocumentConfig::
// nameProblems) and of the family members registered since registerTemplateClasses. The
// members' notes are forgotten either way.
void requireNames(const DocumentConfig& config, const rt::Registry& registry, const rt::Timeline& document);
// requireValid, forgetting the members' notes of `registry` when it refuses.
void requireValidFor(const DocumentConfig& config, const rt::Registry& registry);
// Forgets the member checks noted for `registry`.
void clearMemberNames(const rt::Registry& registry);

}  // namespace tpl
