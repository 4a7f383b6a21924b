// Draws the About dialog's 68 x 102 program picture from the built-in tiles (a corner of a board
// in play) and writes it as hexadecimal BMP text into a C++ source file; the build runs it:
//   genaboutpicture <output.cpp>
#include <QBuffer>
#include <QImage>

#include <array>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "render/ublockimage.h"
#include "toolkit/ubitmap.h"

namespace {

// Tiles are shrunk to 17 pixels, so 4 x 6 of them fill 68 x 102.
constexpr int CellSize = 17;
constexpr int Columns = 4;
constexpr int Rows = 6;

// The board corner shown, a row of text per picture row: R, B, G, Y a square of that colour,
// '.' an empty cell.
constexpr std::array<std::string_view, Rows> Board = {
    "RR.B", //
    "R.BB", //
    ".R.B", //
    "G.Y.", //
    "GGYY", //
    ".G.Y", //
};

int8_t TileOf(char cell) {
  switch (cell) {
  case 'R':
    return tiRedBlock;
  case 'B':
    return tiBlueBlock;
  case 'G':
    return tiGreenBlock;
  case 'Y':
    return tiYellowBlock;
  default:
    return tiEmpty;
  }
}

QByteArray DrawPicture() {
  TBitmap picture;
  picture.SetPixelFormat(TPixelFormat::pf32bit);
  picture.SetWidth(Columns * CellSize);
  picture.SetHeight(Rows * CellSize);
  TBitmap tile;
  for (int row = 0; row < Rows; ++row)
    for (int column = 0; column < Columns; ++column) {
      if (!LoadBlockImage(TileOf(Board[row][column]), &tile))
        throw std::runtime_error("a tile image cannot be read");
      const TRect cell{column * CellSize, row * CellSize, (column + 1) * CellSize,
                       (row + 1) * CellSize};
      picture.Canvas().StretchDraw(cell, tile);
    }
  QByteArray bmp;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.Image().convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
    throw std::runtime_error("the picture cannot be written as BMP");
  return bmp;
}

std::string Source(const QByteArray &bmp) {
  constexpr int DigitsPerLine = 88;
  const std::string hex = bmp.toHex().toUpper().toStdString();
  std::ostringstream out;
  out << "// The About dialog's program picture as hexadecimal text of a BMP file, drawn by\n"
         "// tools/aboutpicture/genaboutpicture at build time.\n"
         "#include \"ui/uaboutpicture.h\"\n\n"
         "const std::string_view AboutPictureHex =\n";
  for (std::size_t at = 0; at < hex.size(); at += DigitsPerLine) {
    out << "    \"" << hex.substr(at, DigitsPerLine) << '"';
    out << (at + DigitsPerLine >= hex.size() ? ";\n" : "\n");
  }
  return out.str();
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::cerr << "usage: genaboutpicture <output.cpp>\n";
    return 2;
  }
  try {
    std::ofstream file(argv[1], std::ios::binary);
    file << Source(DrawPicture());
    if (!file.flush()) {
      std::cerr << "genaboutpicture: cannot write " << argv[1] << "\n";
      return 1;
    }
  } catch (const std::exception &error) {
    std::cerr << "genaboutpicture: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
