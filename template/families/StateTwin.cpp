/*
 * Hands its descriptor and reward choice to FlagClip, adding no behaviour.
 */
#include "template/families/StateTwin.h"

namespace tpl {

StateTwin::StateTwin(std::shared_ptr<const FlagClipDesc> desc, bool offersRewards)
    : FlagClip(std::move(desc), offersRewards) {}

}  // namespace tpl
