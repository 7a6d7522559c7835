/*
 * Searches the kGames table from first to last, and asks a fresh registry, filled by the linked
 * modules, whether a game's class exists; no app is started.
 */
#include "tests/chaos/Games.h"

#include "app/app_host.h"
#include "runtime/registry.h"

namespace chaos {

std::vector<int> gameNumbers() {
    std::vector<int> out;
    for (const Game& g : kGames) out.push_back(g.number);
    return out;
}

const Game* gameNumbered(int number) {
    for (const Game& g : kGames)
        if (g.number == number) return &g;
    return nullptr;
}

bool registered(const Game& game) {
    rt::Registry registry;
    app::registerModules(registry);
    return registry.has(game.cls);
}

}  // namespace chaos
