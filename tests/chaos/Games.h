// The games of the pack as the random sessions and the save-kill tests meet them: the select
// button that opens each one, the class the shell creates for it and the store its record
// lives in. A game joins these tests with its line in kGames; a game whose class this build
// does not register is skipped with a note.
#pragma once

#include <string>
#include <vector>

namespace chaos {

struct Game {
    int number;         // select button m<number> on the host screen
    const char* cls;    // document class the shell creates
    const char* store;  // name of the game's local store
};

inline constexpr Game kGames[] = {
    {1, "NHouseMc1", "varnholt"},
    {2, "NHouseMc2", "quennard"},
    {3, "NHouseMc3", "morvadine"},
    {4, "NHouseMc4", "tollimer"},
    {5, "NHouseMc5", "brisquel"},
};

// The numbers of kGames, for tests made once per game.
std::vector<int> gameNumbers();
// The game with that select number, or null.
const Game* gameNumbered(int number);
// Whether the game's class is registered by the modules linked into this binary.
bool registered(const Game& game);

}  // namespace chaos
