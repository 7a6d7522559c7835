/*
 * Registers the icon's item number under "id" in its field table.
 */
#include "template/document/BarIcon.h"

namespace tpl {

BarIcon::BarIcon() { fields().add("id", id); }

}  // namespace tpl
