/*
 * Walks the tables of a member's desc and hands the names in them to the NameCheck, along with a
 * text that says which member and which row each came from. The overloads whose desc holds a clip
 * check that clip first and then add what their own family names. The member's timeline is both
 * the root from which child paths are followed and the target for states the member itself goes
 * to. Nothing is returned: what is found wrong is kept by the check.
 */
#include "template/families/FamilyNames.h"

namespace tpl {

namespace {

std::string frameText(int frame) { return "frame " + std::to_string(frame); }

// Rows are counted from 1 in the text, so the rule at index 0 is reported as "child rule 1".
void checkRules(const std::vector<ChildRule>& rules, NameCheck& check, const rt::Timeline& own,
                const std::string& where, const std::string& cls) {
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const ChildRule& r = rules[i];
        const std::string row = where + ": child rule " + std::to_string(i + 1) + " (" + r.child + ")";
        auto child = check.pathIn(row, own, r.child, cls);
        // A frame of 0 marks a rule that only shows or hides its child (applyRules then sends it
        // nowhere), so there is no state to look up.
        if (r.frame > 0) check.state(row, child, atFrame(r.frame));
        check.flags(row, r.anyOf);
        check.flags(row, r.allOf);
    }
}

void checkRewards(const std::vector<Reward>& rewards, NameCheck& check, const rt::Timeline& own,
                  const std::string& where, const std::string& cls) {
    for (const Reward& r : rewards) {
        const std::string row = where + ": reward " + r.instance;
        check.pathIn(row, own, r.instance, cls);
        check.flag(row, r.flag);
        check.action(row, r.taken);
    }
}

// Serves restores and jumps alike, since both send the member itself to `to`: the state is looked
// up in its own timeline. `where` ends in the kind of row and the number follows, as in "frame 3:
// jump 2".
void checkRestores(const std::vector<Restore>& restores, NameCheck& check, const rt::Timeline& own,
                   const std::string& where) {
    for (std::size_t i = 0; i < restores.size(); ++i) {
        const std::string row = where + " " + std::to_string(i + 1);
        check.flags(row, restores[i].allOf);
        check.state(row, {&own}, restores[i].to);
    }
}

// The children named `prefix`1..`count` below `holder` (a path from the member).
void checkNumbered(NameCheck& check, const rt::Timeline& own, const std::string& holder, const std::string& prefix,
                   int count, const std::string& where, const std::string& cls) {
    auto holders = check.pathIn(where, own, holder, cls);
    // One null entry ends the check for all holders, because a child missing from the known ones
    // may still be placed in the unknown one.
    for (const rt::Timeline* h : holders)
        if (!h) return;  // a holder of no class of the registry: its children are not known
    for (int k = 1; k <= count; ++k) {
        // One holder that places the child is enough: with two holders and child 1 only in the
        // second, no line is written.
        bool found = false;
        for (const rt::Timeline* h : holders) found = found || !check.book().reach(*h, prefix + std::to_string(k)).empty();
        // With no holder found there is nothing to search, so a bad holder path does not add
        // `count` further lines here.
        if (!found && !holders.empty())
            check.problem(where, "no instance \"" + prefix + std::to_string(k) + "\" placed in " + cls +
                                     (holder.empty() ? std::string() : "/" + holder));
    }
}

}  // namespace

// The other families that carry a clip call this first, so the texts made here are shared by them.
void checkMemberNames(const FlagClipDesc& desc, NameCheck& check, const rt::Timeline& own, const std::string& cls) {
    const std::string member = "member " + cls;
    checkRestores(desc.restores, check, own, member + ": restore");
    checkRules(desc.afterRestore, check, own, member + ": afterRestore", cls);
    for (const auto& [frame, script] : desc.frames) {
        const std::string where = member + ": " + frameText(frame);
        // Frames run from 1 to own.frames: in a timeline of 10, keys 1 and 10 pass while 0 and 11
        // are reported. The row's other names are still checked after a bad key.
        if (frame < 1 || frame > own.frames) check.problem(where, "no such frame in " + cls);
        checkRestores(script.jumps, check, own, where + ": jump");
        check.flags(where, script.setFlags);
        checkRules(script.children, check, own, where, cls);
        checkRewards(script.rewards, check, own, where, cls);
        // This label belongs to the game's document, where runScript sends it, and not to the
        // member's timeline.
        check.label(where + ": gameGoto", script.gameGoto);
        check.action(where + ": call", script.call);
    }
}

namespace {

// What a dial lock and a swap puzzle share: their clip, the flags that gate them, the flag
// their solution sets and what it runs. Gives the prefix of the member's lines.
template <class PuzzleDesc>
std::string checkPuzzleNames(const PuzzleDesc& desc, NameCheck& check, const rt::Timeline& own, const std::string& cls) {
    // The clip's lines come before the puzzle's own, and the returned prefix lets the caller word
    // its further lines the same way.
    checkMemberNames(desc.clip, check, own, cls);
    const std::string member = "member " + cls;
    check.flags(member + ": gates", desc.gates);
    check.flag(member + ": solvedFlag", desc.solvedFlag);
    check.action(member + ": onSolve", desc.onSolve);
    return member;
}

}  // namespace

void checkMemberNames(const DialLockDesc& desc, NameCheck& check, const rt::Timeline& own, const std::string& cls) {
    const std::string member = checkPuzzleNames(desc, check, own, cls);
    check.action(member + ": onTurn", desc.onTurn);
    // An empty cover flag means that the lock names none, so there is nothing to look up.
    if (!desc.coverFlag.empty()) check.flag(member + ": coverFlag", desc.coverFlag);
    // The desc only says whether there is a cover; its instance name is fixed.
    if (desc.cover) check.pathIn(member + ": cover", own, "w1", cls);
    // A lock's rewards stand outside the frame table, so their lines are given the lock's last
    // frame as their place.
    checkRewards(desc.rewards, check, own, member + ": " + frameText(desc.lastFrame), cls);
    // The answers set the number of dials: four answers call for the prefix followed by 1, 2, 3
    // and 4.
    checkNumbered(check, own, desc.dialHolder, desc.dialPrefix, static_cast<int>(desc.answers.size()),
                  member + ": dials", cls);
    // `openFrom` is looked up in the member's own timeline, so it is left out when the opening is
    // on the parent.
    if (!desc.openOnParent) check.state(member + ": openFrom", {&own}, desc.openFrom);
    // Only the upper end is tested: in a timeline of 20 frames, 21 is reported, while a frame left
    // at 0 adds no line.
    for (int f : {desc.dialFrame, desc.offFrame, desc.onFrame, desc.lastFrame, desc.coverFrame})
        if (f > own.frames) check.problem(member, "no " + frameText(f) + " in " + cls);
}

void checkMemberNames(const SwapPuzzleDesc& desc, NameCheck& check, const rt::Timeline& own, const std::string& cls) {
    const std::string member = checkPuzzleNames(desc, check, own, cls);
    check.action(member + ": onTap", desc.onTap);
    // Here the count is given by the desc itself, unlike a dial lock's, which follows from its
    // answers.
    checkNumbered(check, own, desc.tileHolder, desc.tilePrefix, desc.tiles, member + ": tiles", cls);
}

void checkMemberNames(const ClickRevealDesc& desc, NameCheck& check, const rt::Timeline& own, const std::string& cls) {
    checkMemberNames(desc.clip, check, own, cls);
    const std::string member = "member " + cls;
    if (!desc.coverFlag.empty()) check.flag(member + ": coverFlag", desc.coverFlag);
    // The cover's path is looked up whether or not a flag goes with it.
    check.pathIn(member + ": cover", own, desc.cover, cls);
}

void checkMemberNames(const StageClipDesc& desc, NameCheck& check, const rt::Timeline& own, const std::string& cls) {
    checkMemberNames(desc.clip, check, own, cls);
    for (std::size_t i = 0; i < desc.stages.size(); ++i) {
        const Stage& s = desc.stages[i];
        const std::string row = "member " + cls + ": stage " + std::to_string(i + 1);
        // `at` is a state of the member itself, even when the stage moves a child.
        check.state(row + " at", {&own}, s.at);
        if (!s.area.empty()) check.pathIn(row + " area", own, s.area, cls);
        check.flags(row, s.needs);
        if (!s.flag.empty()) check.flag(row, s.flag);
        check.flags(row, s.alsoSets);
        check.action(row + " onUse", s.onUse);
        // `next` and `passed` belong to whatever the stage moves: the member when `moves` is
        // empty, otherwise the child it names. A row from slotBoard names its slot there, so frame
        // 2 and the filled frame are looked up in the slot's timeline and not in the board's.
        auto moved = s.moves.empty() ? std::vector<const rt::Timeline*>{&own} : check.pathIn(row + " moves", own, s.moves, cls);
        check.state(row + " next", moved, s.next);
        // `passed` is optional and is looked up only when the stage gives one.
        if (s.passed) check.state(row + " passed", moved, *s.passed);
    }
}

// A slot's desc holds no clip, so there are no restores or frame scripts to go through, only its
// flag and two frame numbers.
void checkMemberNames(const BoardSlotDesc& desc, NameCheck& check, const rt::Timeline& own, const std::string& cls) {
    const std::string member = "member " + cls;
    if (!desc.flag.empty()) check.flag(member + ": slot flag", desc.flag);
    for (int f : {desc.onFrame, desc.testFrame})
        if (f > own.frames) check.problem(member, "no " + frameText(f) + " in " + cls);
}

}  // namespace tpl
