#include "template/families/StateTwin.h"

namespace tpl {

StateTwin::StateTwin(std::shared_ptr<const FlagClipSpec> spec, bool offersRewards)
    : FlagClip(std::move(spec), offersRewards) {}

}  // namespace tpl
