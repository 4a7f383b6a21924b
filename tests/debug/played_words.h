// The cell words that real play puts on the board, gathered from seeded random games.
#pragma once

#include <cstdint>
#include <set>

// Every word any board cell held after any drop of the games, in both modes. The games are
// random but repeatable: game g of a mode is seeded with seed + g.
std::set<int32_t> WordsOfPlay(int32_t gamesPerMode, uint32_t seed);
