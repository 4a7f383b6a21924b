// Open corners: the free cells where a colour may go on.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/upoint.h"

class TPieceItem;

// Whether a cell with this word is an open corner of the team: free, touching the colour at a
// corner and nowhere along an edge. Before the colour's first piece that is its uncovered start
// corner, whose word carries the same corner mark. Every legal drop puts a square on one.
bool IsOpenCorner(int32_t word, int32_t team);
// The team's open corners in reading order, as drop points (row X, column Y); none for a value
// that is not exactly one team.
std::vector<TPoint> OpenCorners(const int32_t *cells, int32_t team);
// Offers each drop point that puts a square of the piece, as it lies, on one of the corners, until
// an offer is taken (returns true); whether one was. Given all the open corners of the piece's
// colour, every drop point where it fits is offered, and a few dozen others: a point may come
// more than once.
bool OfferCornerDrops(const TPieceItem *piece, const std::vector<TPoint> &corners,
                      const std::function<bool(TPoint)> &offer);
