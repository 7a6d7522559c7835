// The item proxy `called`: frame n shows item n. It flies to the bar on a take and follows
// the pointer during a drag; `id` is the item number of the drag. It rests off stage.
#pragma once

#include "runtime/clip.h"

namespace tpl {

class ItemProxy : public rt::Clip {
public:
    ItemProxy();
    int id = 0;
};

}  // namespace tpl
