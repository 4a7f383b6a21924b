// Helpers of the renderer's tests: tiles as images, comparing cells, saving pictures and
// recording log lines.
#pragma once

#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/udiagnostics.h"
#include "toolkit/ubitmap.h"
#include "utestsupport.h"

constexpr int TileSize = 25;

// A tile image as loaded from its built-in text, at 32 bits a pixel.
QImage TileImage(int8_t index);
// The 25 x 25 pixels of a cell of a picture, row and column counted from 0.
QImage CellOf(const QImage &picture, int row, int column);
// Whether two pictures have the same size and the same colour in every pixel.
bool SamePixels(const QImage &a, const QImage &b);
// How many pixels of the picture have exactly the colour.
int CountColour(const QImage &picture, TColor colour);
// Saves the picture as <build>/pictures/<name>.png.
void SavePicture(const QImage &picture, std::string_view name);
// Whether the action throws std::runtime_error with exactly the message, which the player reads.
testing::AssertionResult ThrowsForThePlayer(const std::function<void()> &action,
                                            std::string_view message);
