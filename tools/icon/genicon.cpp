// Draws the application icon from the built-in tiles and writes it as PNG files in the folder
// layout of an icon theme, genicon <theme folder> <icon name> <size>..., or as bare RGBA bytes
// that the program carries, genicon --rgba <folder> <size>... (one <size>x<size>.rgba a size).
#include <QImage>
#include <QPainter>
#include <QString>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "render/ublockimage.h"
#include "toolkit/ubitmap.h"

namespace {

constexpr int TileSize = 25;
constexpr int GridSize = 4;
constexpr int8_t None = -1;

// A small board: each colour's two squares touch at a corner, and every colour sits in its own
// start corner, so the picture shows the rule the game is built on.
constexpr std::array<std::array<int8_t, GridSize>, GridSize> Layout{{
    {tiRedBlock, None, None, tiBlueBlock},
    {None, tiRedBlock, tiBlueBlock, None},
    {None, tiGreenBlock, tiYellowBlock, None},
    {tiGreenBlock, None, None, tiYellowBlock},
}};

// The side of one board cell in an icon of the given size. The board takes about four fifths of
// the icon, leaving the margin desktop icons usually have. Where that cell is at least a tile, it
// is cut down to a whole multiple of the tile, so each tile pixel becomes a block of equal pixels
// and the edges stay sharp; a smaller cell is rounded up, since a small icon needs every pixel, and
// its tiles shrink by averaging.
int CellSide(int size) {
  constexpr int BoardShare = 4, WholeIcon = 5;
  const int board = size * BoardShare, cells = WholeIcon * GridSize;
  if (board / cells >= TileSize)
    return board / cells / TileSize * TileSize;
  return (board + cells - 1) / cells;
}

QImage LoadTile(int8_t index) {
  TBitmap bitmap;
  if (!LoadBlockImage(index, &bitmap))
    throw std::runtime_error("tile " + std::to_string(index) + " could not be loaded");
  return bitmap.Image().convertToFormat(QImage::Format_ARGB32);
}

QImage ScaleTile(const QImage &tile, int cell) {
  const bool whole = cell % TileSize == 0;
  return tile.scaled(cell, cell, Qt::IgnoreAspectRatio,
                     whole ? Qt::FastTransformation : Qt::SmoothTransformation);
}

QImage DrawIcon(int size) {
  const int cell = CellSide(size);
  const QImage empty = ScaleTile(LoadTile(tiEmpty), cell);
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  const int margin = (size - GridSize * cell) / 2;
  for (int row = 0; row < GridSize; ++row)
    for (int column = 0; column < GridSize; ++column) {
      const int8_t index = Layout[row][column];
      const QPoint at(margin + column * cell, margin + row * cell);
      painter.drawImage(at, index == None ? empty : ScaleTile(LoadTile(index), cell));
    }
  return image;
}

// The picture's rows, red, green, blue and alpha bytes a pixel, whatever the machine's byte order.
void WriteRgba(const QImage &icon, const std::filesystem::path &file) {
  const QImage pixels = icon.convertToFormat(QImage::Format_RGBA8888);
  std::ofstream out(file, std::ios::binary);
  for (int y = 0; y < pixels.height(); ++y)
    out.write(reinterpret_cast<const char *>(pixels.constScanLine(y)), pixels.width() * 4);
  if (!out.flush())
    throw std::runtime_error("could not write " + file.string());
}

} // namespace

int main(int argc, char **argv) {
  // Either way two words come before the sizes.
  constexpr int FirstSize = 3;
  const bool rgba = argc > 1 && std::string_view(argv[1]) == "--rgba";
  if (argc <= FirstSize) {
    std::cerr << "usage: genicon <theme folder> <icon name> <size>...\n"
                 "       genicon --rgba <folder> <size>...\n";
    return 2;
  }
  try {
    for (int arg = FirstSize; arg < argc; ++arg) {
      const int size = std::stoi(argv[arg]);
      if (size < GridSize)
        throw std::runtime_error("an icon of " + std::to_string(size) + " pixels is too small");
      const std::string side = std::to_string(size);
      const QImage icon = DrawIcon(size);
      if (rgba) {
        const std::filesystem::path folder = argv[2];
        std::filesystem::create_directories(folder);
        WriteRgba(icon, folder / (side + "x" + side + ".rgba"));
      } else {
        const std::filesystem::path folder =
            std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
        std::filesystem::create_directories(folder);
        const std::filesystem::path file = folder / (std::string(argv[2]) + ".png");
        if (!icon.save(QString::fromStdString(file.string()), "PNG"))
          throw std::runtime_error("could not write " + file.string());
      }
    }
  } catch (const std::exception &error) {
    std::cerr << "genicon: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
