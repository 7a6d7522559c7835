/*
 * Registers `lastFrame` as a field and opens the store late; without a store service `so` stays
 * null and a later call tries again.
 */
#include "template/document/GameGlobals.h"

namespace tpl {

GameGlobals::GameGlobals(std::string storeName) : storeName_(std::move(storeName)) {
    fields_.add("lastFrame", lastFrame);
}

void GameGlobals::open(rt::Player& player) {
    if (so || !player.services().store) return;
    so = &player.services().store->open(storeName_);
}

}  // namespace tpl
