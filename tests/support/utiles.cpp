// The board's tiles in the tests' pictures.
#include "tests/support/utiles.h"

#include <gtest/gtest.h>

#include "render/ublockimage.h"

QImage TileImage(int8_t index) {
  TBitmap tile;
  // A tile that fails to load fails the test, but a picture is still returned and the test goes
  // on.
  EXPECT_TRUE(LoadBlockImage(index, &tile)) << "tile " << int(index);
  return tile.Image().convertToFormat(QImage::Format_RGB32);
}

QImage CellOf(const QImage &picture, int row, int column) {
  // Columns run along x and rows along y: cell (1, 2) spans x 50 to 74 and y 25 to 49.
  return picture.copy(column * TilePixels, row * TilePixels, TilePixels, TilePixels)
      .convertToFormat(QImage::Format_RGB32);
}

bool SamePixels(const QImage &a, const QImage &b) {
  if (a.size() != b.size())
    return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((a.pixel(x, y) & RGB_MASK) != (b.pixel(x, y) & RGB_MASK))
        return false;
  return true;
}

int CountColour(const QImage &picture, TColor colour) {
  // Compared without alpha, as SamePixels compares.
  const QRgb wanted = ToQColor(colour).rgb() & RGB_MASK;
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      count += (picture.pixel(x, y) & RGB_MASK) == wanted;
  return count;
}
