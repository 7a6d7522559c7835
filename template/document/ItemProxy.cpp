/*
 * Adds the drag's item number to the clip's field table at construction.
 */
#include "template/document/ItemProxy.h"

namespace tpl {

ItemProxy::ItemProxy() { fields().add("id", id); }

}  // namespace tpl
