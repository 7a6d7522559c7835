#include "template/families/DropTarget.h"

namespace tpl {

DropTarget::DropTarget(std::shared_ptr<const FlagClipSpec> spec) : FlagClip(std::move(spec), true) {}

}  // namespace tpl
