/*
 * A plain FlagClip run from the member's table, with no handlers added.
 */
#include "template/families/DropTarget.h"

namespace tpl {

DropTarget::DropTarget(std::shared_ptr<const FlagClipSpec> desc) : FlagClip(std::move(desc), true) {}

}  // namespace tpl
