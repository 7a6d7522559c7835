/*
 * Passes the description to FlagClip, which supplies all the behaviour.
 */
#include "template/families/DropTarget.h"

namespace tpl {

DropTarget::DropTarget(std::shared_ptr<const FlagClipDesc> desc) : FlagClip(std::move(desc), true) {}

}  // namespace tpl
