// Helpers of the renderer's tests.
#include "render_support.h"

#include <QDir>

#include <stdexcept>

#include <gtest/gtest.h>

#include "render/ublockimage.h"

// Converted to RGB32, the format the pictures are compared in; when loading fails the test is
// marked failed but goes on with whatever the bitmap holds.
QImage TileImage(int8_t index) {
  TBitmap tile;
  EXPECT_TRUE(LoadBlockImage(index, &tile));
  return tile.Image().convertToFormat(QImage::Format_RGB32);
}

// The cell at row 2, column 3 is the square from x 75, y 50, 25 pixels on a side.
QImage CellOf(const QImage &picture, int row, int column) {
  return picture.copy(column * TileSize, row * TileSize, TileSize, TileSize);
}

bool SamePixels(const QImage &a, const QImage &b) {
  if (a.size() != b.size())
    return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
        return false;
  return true;
}

int CountColour(const QImage &picture, TColor colour) {
  // Masked as in SamePixels, so a pixel matches whatever its alpha.
  const QRgb wanted = ToQColor(colour).rgb() & 0xFFFFFF;
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      count += (picture.pixel(x, y) & 0xFFFFFF) == wanted;
  return count;
}

void SavePicture(const QImage &picture, std::string_view name) {
  const QDir folder(MORVANE_PICTURES_DIR);
  // ASSERT_TRUE returns from this function at once when the folder cannot be made.
  ASSERT_TRUE(folder.mkpath("."));
  const QString path =
      folder.filePath(QString::fromUtf8(name.data(), qsizetype(name.size())) + ".png");
  EXPECT_TRUE(picture.save(path, "PNG")) << path.toStdString();
}

testing::AssertionResult ThrowsForThePlayer(const std::function<void()> &action,
                                            std::string_view message) {
  // Only std::runtime_error is caught, and its message must match in full, not as a prefix.
  try {
    action();
  } catch (const std::runtime_error &error) {
    if (error.what() == message)
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << "threw \"" << error.what() << "\"";
  }
  return testing::AssertionFailure() << "threw nothing";
}
