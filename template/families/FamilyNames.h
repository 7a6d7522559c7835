// The names a family member's desc carries (flags, its children, its frames and labels, the
// game's labels), checked when its game registers (see NameCheck): the member registration
// (addMember, addTwin) notes a check of its desc and its own timeline.
#pragma once

#include <string>

#include "runtime/timeline.h"
#include "template/document/NameCheck.h"
#include "template/families/ClickReveal.h"
#include "template/families/DialLock.h"
#include "template/families/FlagClip.h"
#include "template/families/SlotBoard.h"
#include "template/families/StageClip.h"
#include "template/families/SwapPuzzle.h"

namespace tpl {

// `cls` is the member's class, `own` its timeline; each line names the member and its row.
void checkMemberNames(const FlagClipDesc& desc, NameCheck& check, const rt::Timeline& own, const std::string& cls);
void checkMemberNames(const DialLockDesc& desc, NameCheck& check, const rt::Timeline& own, const std::string& cls);
void checkMemberNames(const SwapPuzzleDesc& desc, NameCheck& check, const rt::Timeline& own, const std::string& cls);
void checkMemberNames(const ClickRevealDesc& desc, NameCheck& check, const rt::Timeline& own, const std::string& cls);
void checkMemberNames(const StageClipDesc& desc, NameCheck& check, const rt::Timeline& own, const std::string& cls);
void checkMemberNames(const BoardSlotDesc& desc, NameCheck& check, const rt::Timeline& own, const std::string& cls);

}  // namespace tpl
