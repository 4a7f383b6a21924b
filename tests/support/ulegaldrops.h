// Where a piece may lie on a board: the search that the tests' players and the fuzzer use to make
// drops the game must take.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/upoint.h"

class TPieceItem;

// The drop points (row, column) at which the piece, as it is turned now, may lie on the board.
// The search is no player's move: its checks are kept from the diagnostics sink.
std::vector<TPoint> LegalDropPoints(const int32_t *cells, const TPieceItem *piece);
