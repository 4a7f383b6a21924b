// Checks the generated application icon at every size: a square board centred in the picture,
// each colour in its own start corner, and in large icons tile pixels repeated exactly, not
// blurred.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "render/ublockimage.h"
#include "toolkit/ubitmap.h"

namespace {

constexpr int TileSize = 25;
constexpr int GridSize = 4;
constexpr int Sizes[] = {MORVANE_ICON_SIZES};

QImage LoadIcon(int size) {
  const QString path =
      QStringLiteral(MORVANE_ICON_THEME "/%1x%1/apps/" MORVANE_APP_ID ".png").arg(size);
  return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

QImage LoadTile(int8_t index) {
  TBitmap bitmap;
  EXPECT_TRUE(LoadBlockImage(index, &bitmap));
  return bitmap.Image().convertToFormat(QImage::Format_ARGB32);
}

// The smallest rectangle that holds every pixel that is not fully transparent.
QRect OpaqueBounds(const QImage &image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0)
        bounds |= QRect(x, y, 1, 1);
  return bounds;
}

struct TMean {
  double R = 0, G = 0, B = 0;
};

TMean MeanColour(const QImage &image, const QRect &rect) {
  TMean mean;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      mean.R += qRed(pixel);
      mean.G += qGreen(pixel);
      mean.B += qBlue(pixel);
    }
  const double count = double(rect.width()) * rect.height();
  return {mean.R / count, mean.G / count, mean.B / count};
}

double Distance(const TMean &a, const TMean &b) {
  return (a.R - b.R) * (a.R - b.R) + (a.G - b.G) * (a.G - b.G) + (a.B - b.B) * (a.B - b.B);
}

// One generated icon, with the square that its board covers and the side of a board cell.
struct TIcon {
  explicit TIcon(int size) : Image(LoadIcon(size)), Board(OpaqueBounds(Image)) {
    Cell = Board.width() / GridSize;
  }

  QRect CellRect(int row, int column) const {
    return {Board.left() + column * Cell, Board.top() + row * Cell, Cell, Cell};
  }

  QImage Image;
  QRect Board;
  int Cell = 0;
};

class IconTest : public testing::TestWithParam<int> {
protected:
  void SetUp() override {
    ASSERT_FALSE(Icon.Image.isNull()) << "no icon of " << GetParam() << " pixels";
    ASSERT_FALSE(Icon.Board.isEmpty()) << "the icon is fully transparent";
  }

  TIcon Icon{GetParam()};
};

TEST_P(IconTest, HoldsASquareBoardInTheMiddle) {
  const int size = GetParam();
  const QRect &board = Icon.Board;
  EXPECT_EQ(Icon.Image.size(), QSize(size, size));
  EXPECT_EQ(board.width(), board.height());
  EXPECT_EQ(board.width() % GridSize, 0) << "cells of unequal sides";
  EXPECT_EQ(board.left(), size - 1 - board.right());
  EXPECT_EQ(board.top(), board.left());
}

TEST_P(IconTest, PutsEachColourInItsStartCorner) {
  struct TCorner {
    int Row, Column;
    int8_t Tile;
  };
  constexpr std::array<TCorner, 4> Corners{{
      {0, 0, tiRedBlock},
      {0, GridSize - 1, tiBlueBlock},
      {GridSize - 1, 0, tiGreenBlock},
      {GridSize - 1, GridSize - 1, tiYellowBlock},
  }};
  const QRect wholeTile(0, 0, TileSize, TileSize);
  for (const TCorner &corner : Corners) {
    const TMean seen = MeanColour(Icon.Image, Icon.CellRect(corner.Row, corner.Column));
    int8_t nearest = -1;
    double best = std::numeric_limits<double>::max();
    for (const TCorner &colour : Corners) {
      const double distance = Distance(seen, MeanColour(LoadTile(colour.Tile), wholeTile));
      if (distance < best) {
        best = distance;
        nearest = colour.Tile;
      }
    }
    EXPECT_EQ(nearest, corner.Tile) << "cell (" << corner.Row << ", " << corner.Column << ")";
  }
}

// Cells of a tile or more hold whole tiles, each tile pixel a block of equal pixels: scaling by a
// fraction would blur the squares' edges.
TEST(IconSharpnessTest, LargeIconsRepeatTilePixelsExactly) {
  const QImage red = LoadTile(tiRedBlock);
  int large = 0;
  for (const int size : Sizes) {
    const TIcon icon(size);
    if (icon.Cell < TileSize)
      continue;
    ++large;
    ASSERT_EQ(icon.Cell % TileSize, 0) << size << " px: a cell of " << icon.Cell << " pixels";
    const int scale = icon.Cell / TileSize;
    const QRect cell = icon.CellRect(0, 0);
    int wrong = 0;
    for (int y = 0; y < icon.Cell; ++y)
      for (int x = 0; x < icon.Cell; ++x)
        wrong +=
            icon.Image.pixel(cell.left() + x, cell.top() + y) != red.pixel(x / scale, y / scale);
    EXPECT_EQ(wrong, 0) << size << " px";
  }
  EXPECT_GT(large, 0) << "no icon is large enough to hold whole tiles";
}

INSTANTIATE_TEST_SUITE_P(EverySize, IconTest, testing::ValuesIn(Sizes),
                         [](const testing::TestParamInfo<int> &param) {
                           return std::to_string(param.param) + "px";
                         });

} // namespace
