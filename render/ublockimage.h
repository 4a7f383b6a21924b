// The ten built-in tile images, kept as hexadecimal text of BMP files, and their loader.
#pragma once

#include <cstdint>
#include <string_view>

class TBitmap;

enum TBlockImageIndex : int8_t {
  tiRedBlock = 0,
  tiBlueBlock = 1,
  tiGreenBlock = 2,
  tiYellowBlock = 3,
  tiEmpty = 4,
  tiWall = 5,
  tiRedStart = 6,
  tiBlueStart = 7,
  tiGreenStart = 8,
  tiYellowStart = 9,
};
constexpr int BlockImageCount = 10;

// Upper-case hexadecimal digits of each whole BMP file, two per byte, high four bits first.
extern const std::string_view BlockImageHex[BlockImageCount];

// Decodes hexadecimal text into the bitmap; false when the bytes are not a picture.
bool LoadBitmapFromHex(std::string_view hex, TBitmap *bitmap);
// Loads the image of an index (0 to 9) into the bitmap; false when it could not be loaded.
bool LoadBlockImage(int8_t index, TBitmap *bitmap);
