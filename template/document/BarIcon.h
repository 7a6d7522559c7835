// A bar icon (md1, md2, ...): an item's picture on the inventory bar strip. It carries its
// item number `id`, set when the bar is armed; a counted item's icon also holds the text
// field `gtxt` with the count.
#pragma once

#include "runtime/clip.h"

namespace tpl {

class BarIcon : public rt::Clip {
public:
    BarIcon();
    int id = 0;
};

}  // namespace tpl
