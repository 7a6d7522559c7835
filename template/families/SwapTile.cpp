/*
 * Publishes a tile's four numbers in its field table, for access by name.
 */
#include "template/families/SwapTile.h"

namespace tpl {

SwapTile::SwapTile() {
    fields().add("num", num);
    fields().add("dx", dx);
    fields().add("dy", dy);
    fields().add("fm", fm);
}

}  // namespace tpl
