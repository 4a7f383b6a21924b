// The board's tiles in the tests' pictures: a tile as loaded, the cell of a picture, and
// comparisons of pixels.
#pragma once

#include <QImage>

#include <cstdint>

#include "toolkit/ubitmap.h"

// A board cell, and a tile, is this many pixels each way.
constexpr int TilePixels = 25;

// A tile image as loaded from its built-in text, at 32 bits a pixel.
QImage TileImage(int8_t index);
// The pixels of the cell of a picture at (row, column) counted from 0, at 32 bits a pixel.
QImage CellOf(const QImage &picture, int row, int column);
// Whether two pictures have the same size and the same colour in every pixel.
bool SamePixels(const QImage &a, const QImage &b);
// How many pixels of the picture have exactly the colour.
int CountColour(const QImage &picture, TColor colour);
