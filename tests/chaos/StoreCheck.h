// Checks that a game's store loads: the file reads back whole, nothing was kept aside as
// damaged, and the game itself takes the record (its play page offers continue, and
// continue goes to the frame the record names) with no trace line refusing it.
#pragma once

#include <filesystem>
#include <string>

#include "runtime/trace.h"
#include "runtime/value.h"
#include "tests/chaos/Driver.h"
#include "tests/chaos/Games.h"

namespace chaos {

// The store file of the game in `dir`.
std::filesystem::path storeFile(const std::filesystem::path& dir, const Game& game);

// The store file as a store reads it when it opens: "" when it is absent (an empty record)
// or reads as a whole record (put into `record`), else what is wrong with it. Also wrong:
// a copy of the store kept aside as damaged in `dir`.
std::string readStoreFile(const std::filesystem::path& dir, const Game& game, rt::Record& record);

// Trace lines from line `from` on in which the app refuses or sets aside the game's store
// or its record, or fails to write it, one per line; "" when there are none.
std::string storeComplaints(const rt::Trace& trace, std::size_t from, const Game& game);

// The game's own record test on a freshly started app (`fresh`) over the same data
// directory: to the play page, continue offered exactly when `record` (what the file holds)
// is not empty, and continue showing the frame under the record's lastFrame. "" when it all
// holds, else what did not. On success the game stands in its run (continued) or on its
// play page (no record).
std::string checkThroughGame(Driver& fresh, const Game& game, const rt::Record& record);

}  // namespace chaos
