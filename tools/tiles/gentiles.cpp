// Draws the ten 25 x 25 tile images pixel by pixel and writes them as hexadecimal BMP text into a
// C++ source file: gentiles <output.cpp>.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int TileSize = 25;
constexpr int Last = TileSize - 1;
// The pixel where the four faces of a square meet, and the row and column of its diagonals.
constexpr int Centre = 12;

struct TRgb {
  uint8_t R = 0;
  uint8_t G = 0;
  uint8_t B = 0;
  friend bool operator==(const TRgb &, const TRgb &) = default;
};

constexpr TRgb Black{0, 0, 0};
constexpr TRgb MidGrey{118, 118, 118};
constexpr TRgb Fuchsia{255, 0, 255};

constexpr TRgb Grey(uint8_t level) {
  return {level, level, level};
}

using TPicture = std::array<std::array<TRgb, TileSize>, TileSize>; // [row][column]

// The key colours of one coloured square, named by the row or column of the tile that shows them.
struct TSquareColours {
  TRgb FrameTop;
  TRgb FrameLeftFirst, FrameLeftLast;   // rows 1 and 23
  TRgb FrameRightFirst, FrameRightLast; // rows 1 and 23
  TRgb FrameBottom;
  TRgb TopRow1, TopRow3, TopRow11;
  TRgb LeftColumn1, LeftColumn4;
  TRgb CentrePixel;
  TRgb RightColumn18, RightColumn23;
  TRgb BottomRow13, BottomRow23;
};

constexpr std::array<TSquareColours, 4> SquareColours{{
    // Red
    {{219, 134, 132},
     {161, 73, 70},
     {138, 64, 62},
     {138, 109, 109},
     {157, 107, 106},
     {152, 105, 104},
     {247, 86, 81},
     {255, 146, 143},
     {200, 63, 60},
     {171, 51, 48},
     {207, 72, 69},
     {198, 62, 59},
     {201, 68, 64},
     {159, 50, 47},
     {195, 61, 58},
     {106, 42, 40}},
    // Blue: a light sky blue
    {{130, 204, 224},
     {69, 144, 165},
     {60, 124, 141},
     {41, 135, 160},
     {41, 135, 160},
     {38, 95, 110},
     {78, 219, 252},
     {138, 255, 255},
     {57, 175, 206},
     {45, 149, 177},
     {65, 182, 213},
     {55, 173, 204},
     {61, 176, 207},
     {44, 138, 164},
     {54, 171, 201},
     {38, 95, 110}},
    // Green: a yellowish lime
    {{190, 215, 140},
     {131, 156, 79},
     {113, 134, 69},
     {128, 137, 112},
     {140, 154, 111},
     {140, 154, 111},
     {194, 241, 98},
     {251, 255, 158},
     {154, 193, 74},
     {131, 165, 60},
     {161, 199, 82},
     {152, 191, 73},
     {156, 194, 78},
     {122, 153, 58},
     {150, 188, 72},
     {85, 103, 46}},
    // Yellow
    {{239, 218, 100},
     {187, 160, 37},
     {203, 170, 34},
     {148, 138, 98},
     {200, 178, 87},
     {149, 138, 93},
     {255, 247, 18},
     {255, 255, 80},
     {255, 217, 5},
     {238, 190, 0},
     {255, 228, 14},
     {255, 217, 5},
     {255, 222, 11},
     {217, 175, 3},
     {255, 217, 5},
     {163, 134, 15}},
}};

uint8_t RoundLevel(double level) {
  return static_cast<uint8_t>(std::lround(std::clamp(level, 0.0, 255.0)));
}

TRgb Mix(const TRgb &a, const TRgb &b, double t) {
  return {RoundLevel(a.R + (b.R - a.R) * t), RoundLevel(a.G + (b.G - a.G) * t),
          RoundLevel(a.B + (b.B - a.B) * t)};
}

// A shading profile through key colours at given depths. Each channel follows a monotone cubic
// curve through its keys, so the shading is smooth, never overshoots a key and meets every key
// exactly.
class TProfile {
public:
  struct TKey {
    double Depth;
    TRgb Colour;
  };

  explicit TProfile(std::vector<TKey> keys) : FKeys(std::move(keys)) {
    for (int channel = 0; channel < 3; ++channel)
      FSlopes[channel] = Slopes(channel);
  }

  TRgb At(double depth) const {
    std::size_t i = 0;
    while (i + 2 < FKeys.size() && depth > FKeys[i + 1].Depth)
      ++i;
    const double x0 = FKeys[i].Depth, x1 = FKeys[i + 1].Depth;
    const double h = x1 - x0;
    const double t = (depth - x0) / h;
    std::array<uint8_t, 3> levels{};
    for (int channel = 0; channel < 3; ++channel) {
      const double y0 = Level(FKeys[i].Colour, channel), y1 = Level(FKeys[i + 1].Colour, channel);
      const double m0 = FSlopes[channel][i], m1 = FSlopes[channel][i + 1];
      const double t2 = t * t, t3 = t2 * t;
      levels[channel] = RoundLevel((2 * t3 - 3 * t2 + 1) * y0 + (t3 - 2 * t2 + t) * h * m0 +
                                   (-2 * t3 + 3 * t2) * y1 + (t3 - t2) * h * m1);
    }
    return {levels[0], levels[1], levels[2]};
  }

private:
  static double Level(const TRgb &colour, int channel) {
    return channel == 0 ? colour.R : channel == 1 ? colour.G : colour.B;
  }

  // Fritsch-Carlson tangents: flat at every turning point, limited so no segment overshoots.
  std::vector<double> Slopes(int channel) const {
    const std::size_t n = FKeys.size();
    std::vector<double> secants(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i)
      secants[i] = (Level(FKeys[i + 1].Colour, channel) - Level(FKeys[i].Colour, channel)) /
                   (FKeys[i + 1].Depth - FKeys[i].Depth);
    std::vector<double> slopes(n);
    slopes[0] = secants[0];
    slopes[n - 1] = secants[n - 2];
    for (std::size_t i = 1; i + 1 < n; ++i)
      slopes[i] = secants[i - 1] * secants[i] <= 0 ? 0 : (secants[i - 1] + secants[i]) / 2;
    for (std::size_t i = 0; i + 1 < n; ++i) {
      if (secants[i] == 0) {
        slopes[i] = slopes[i + 1] = 0;
        continue;
      }
      const double a = slopes[i] / secants[i], b = slopes[i + 1] / secants[i];
      const double length = std::hypot(a, b);
      if (length > 3) {
        slopes[i] = 3 * a / length * secants[i];
        slopes[i + 1] = 3 * b / length * secants[i];
      }
    }
    return slopes;
  }

  std::vector<TKey> FKeys;
  std::array<std::vector<double>, 3> FSlopes;
};

// A raised square seen from above: a bevelled frame and four faces lit from the top, meeting
// along the diagonals at the centre pixel.
TPicture DrawSquare(const TSquareColours &k) {
  // A face's depth counts from its outer edge: depth 1 is the row or column next to the frame,
  // depth 12 the centre pixel; the keys sit at the depths of their rows and columns.
  constexpr double CentreDepth = Centre;
  const TProfile top(
      {{1, k.TopRow1}, {3, k.TopRow3}, {11, k.TopRow11}, {CentreDepth, k.CentrePixel}});
  const TProfile left({{1, k.LeftColumn1}, {4, k.LeftColumn4}, {CentreDepth, k.CentrePixel}});
  const TProfile right(
      {{1, k.RightColumn23}, {Last - 18, k.RightColumn18}, {CentreDepth, k.CentrePixel}});
  const TProfile bottom(
      {{1, k.BottomRow23}, {Last - 13, k.BottomRow13}, {CentreDepth, k.CentrePixel}});

  TPicture picture;
  for (int row = 0; row < TileSize; ++row) {
    for (int column = 0; column < TileSize; ++column) {
      TRgb &pixel = picture[row][column];
      const double frameStep = (row - 1) / double(Last - 2);
      if (row == 0) {
        pixel = k.FrameTop;
      } else if (row == Last) {
        pixel = k.FrameBottom;
      } else if (column == 0) {
        pixel = Mix(k.FrameLeftFirst, k.FrameLeftLast, frameStep);
      } else if (column == Last) {
        pixel = Mix(k.FrameRightFirst, k.FrameRightLast, frameStep);
      } else if (row == Centre && column == Centre) {
        pixel = k.CentrePixel;
      } else {
        // Which side of each diagonal the pixel lies on picks its face; the depth is its
        // distance in pixels from that face's outer edge.
        const int falling = column - row;         // > 0: above the diagonal from the top left
        const int rising = (Last - column) - row; // > 0: above the diagonal from the bottom left
        const TRgb topColour = top.At(row), bottomColour = bottom.At(Last - row);
        const TRgb leftColour = left.At(column), rightColour = right.At(Last - column);
        if (falling > 0 && rising > 0)
          pixel = topColour;
        else if (falling < 0 && rising < 0)
          pixel = bottomColour;
        else if (falling < 0 && rising > 0)
          pixel = leftColour;
        else if (falling > 0 && rising < 0)
          pixel = rightColour;
        else if (falling == 0 && row < Centre)
          pixel = Mix(topColour, leftColour, 0.5);
        else if (falling == 0)
          pixel = Mix(bottomColour, rightColour, 0.5);
        else if (row < Centre)
          pixel = Mix(topColour, rightColour, 0.5);
        else
          pixel = Mix(bottomColour, leftColour, 0.5);
      }
    }
  }
  return picture;
}

// The empty cell: a black frame with grey corners around a vertical grey gradient, one shade
// per row.
TPicture DrawEmpty() {
  constexpr int LightLast = 2, MiddleRow = 12;
  const TRgb light = Grey(234), middle = Grey(216), dark = Grey(192);
  TPicture picture;
  for (auto &row : picture)
    row.fill(Black);
  for (int row = 1; row < Last; ++row) {
    // Straight steps between the named shades: about two levels a row.
    const TRgb shade = row <= LightLast ? light
                       : row <= MiddleRow
                           ? Mix(light, middle, (row - LightLast) / double(MiddleRow - LightLast))
                           : Mix(middle, dark, (row - MiddleRow) / double(Last - 1 - MiddleRow));
    for (int column = 1; column < Last; ++column)
      picture[row][column] = shade;
  }
  picture[0][0] = picture[Last][0] = picture[Last][Last] = MidGrey;
  picture[0][Last] = Grey(94);
  return picture;
}

// The wall: the empty cell's background with a framed panel and a black cross drawn on it.
TPicture DrawWall() {
  TPicture picture = DrawEmpty();
  picture[0][Last] = MidGrey;
  constexpr int Outer = 3, Inner = 6, CrossStart = 8;
  auto set = [&](int row, int column, TRgb colour) {
    picture[row][column] = colour;
    // Every figure of the wall is symmetric under the quarter turns of the tile.
    picture[column][Last - row] = colour;
    picture[Last - row][Last - column] = colour;
    picture[Last - column][row] = colour;
  };
  for (int i = Outer; i <= Last - Outer; ++i)
    set(Outer, i, MidGrey);
  for (int i = 1; i < Outer; ++i)
    set(i, i, MidGrey);
  for (int i = Inner; i <= Last - Inner; ++i)
    set(Inner, i, Black);
  set(Inner, Inner, MidGrey);
  // The cross: a black diagonal with a mid-grey pixel on either side, joined to the inner
  // square's corners through mid grey.
  for (int i = Inner + 1; i < Last - Inner - 1; ++i) {
    set(i, i + 1, MidGrey);
    set(i + 1, i, MidGrey);
  }
  set(Inner + 1, Inner + 1, MidGrey);
  for (int i = CrossStart; i <= Centre; ++i)
    set(i, i, Black);
  return picture;
}

// A start marker: the empty cell with the middle 11 x 11 pixels of a coloured square copied in.
TPicture DrawMarker(const TPicture &square, int rowShift) {
  constexpr int CopyFirst = 7, CopyLast = 17;
  TPicture picture = DrawEmpty();
  for (int row = CopyFirst; row <= CopyLast; ++row)
    for (int column = CopyFirst; column <= CopyLast; ++column)
      picture[row + rowShift][column] = square[row][column];
  return picture;
}

class TBytes {
public:
  void U8(uint8_t value) { FBytes.push_back(value); }
  void U16(uint16_t value) {
    U8(value & 0xFF);
    U8(value >> 8);
  }
  void U32(uint32_t value) {
    U16(value & 0xFFFF);
    U16(value >> 16);
  }
  const std::vector<uint8_t> &Bytes() const { return FBytes; }

private:
  std::vector<uint8_t> FBytes;
};

constexpr uint32_t FileHeaderSize = 14;
constexpr uint32_t InfoHeaderSize = 40;
constexpr uint32_t PaletteEntries = 256;
constexpr uint32_t PixelsPerMetre = 5906; // 150 dots per inch

// An uncompressed Windows bitmap, bottom row first, each row padded to four bytes. 8-bit
// pictures index a palette of the 256 greys, so a pixel's index is its grey level.
std::vector<uint8_t> EncodeBmp(const TPicture &picture, int bitsPerPixel, uint32_t resolution) {
  const bool palette = bitsPerPixel == 8;
  const uint32_t rowBytes = (TileSize * bitsPerPixel / 8 + 3) / 4 * 4;
  const uint32_t pixelBytes = rowBytes * TileSize;
  const uint32_t offset = FileHeaderSize + InfoHeaderSize + (palette ? PaletteEntries * 4 : 0);
  TBytes out;
  out.U8('B');
  out.U8('M');
  out.U32(offset + pixelBytes);
  out.U16(0);
  out.U16(0);
  out.U32(offset);
  out.U32(InfoHeaderSize);
  out.U32(TileSize);
  out.U32(TileSize);
  out.U16(1);
  out.U16(bitsPerPixel);
  out.U32(0);
  out.U32(pixelBytes);
  out.U32(resolution);
  out.U32(resolution);
  out.U32(palette ? PaletteEntries : 0);
  out.U32(0);
  if (palette)
    for (uint32_t level = 0; level < PaletteEntries; ++level) {
      out.U8(level);
      out.U8(level);
      out.U8(level);
      out.U8(0);
    }
  for (int row = Last; row >= 0; --row) {
    uint32_t written = 0;
    for (const TRgb &pixel : picture[row]) {
      // Fuchsia is the key colour of every keyed picture; a tile must never hold it.
      if (pixel == Fuchsia)
        throw std::runtime_error("a tile holds the key colour");
      if (palette) {
        if (pixel.R != pixel.G || pixel.G != pixel.B)
          throw std::runtime_error("a palette picture holds a colour that is not grey");
        out.U8(pixel.R);
        written += 1;
      } else {
        out.U8(pixel.B);
        out.U8(pixel.G);
        out.U8(pixel.R);
        written += 3;
      }
    }
    for (; written < rowBytes; ++written)
      out.U8(0);
  }
  return out.Bytes();
}

struct TTile {
  const char *Name;
  std::vector<uint8_t> Bmp;
};

std::vector<TTile> MakeTiles() {
  std::array<TPicture, 4> squares;
  for (std::size_t i = 0; i < squares.size(); ++i)
    squares[i] = DrawSquare(SquareColours[i]);
  const TPicture empty = DrawEmpty();
  // The red marker sits one row lower than the others.
  const std::array<int, 4> markerShift{1, 0, 0, 0};
  std::vector<TTile> tiles;
  const std::array<const char *, 4> squareNames{"tiRedBlock", "tiBlueBlock", "tiGreenBlock",
                                                "tiYellowBlock"};
  const std::array<const char *, 4> markerNames{"tiRedStart", "tiBlueStart", "tiGreenStart",
                                                "tiYellowStart"};
  for (std::size_t i = 0; i < squares.size(); ++i)
    tiles.push_back({squareNames[i], EncodeBmp(squares[i], 24, PixelsPerMetre)});
  tiles.push_back({"tiEmpty", EncodeBmp(empty, 8, PixelsPerMetre)});
  tiles.push_back({"tiWall", EncodeBmp(DrawWall(), 8, PixelsPerMetre)});
  for (std::size_t i = 0; i < squares.size(); ++i)
    tiles.push_back({markerNames[i], EncodeBmp(DrawMarker(squares[i], markerShift[i]), 24, 0)});
  return tiles;
}

std::string Source(const std::vector<TTile> &tiles) {
  constexpr std::size_t DigitsPerLine = 88;
  static const char Digits[] = "0123456789ABCDEF";
  std::ostringstream out;
  out << "// The ten tile images as hexadecimal text of BMP files. Written by tools/tiles/gentiles "
         "(target\n// regenerate_tiles); do not edit.\n"
         "#include \"render/ublockimage.h\"\n\n"
         "const std::string_view BlockImageHex[BlockImageCount] = {\n";
  for (const TTile &tile : tiles) {
    std::string hex;
    for (uint8_t byte : tile.Bmp) {
      hex += Digits[byte >> 4];
      hex += Digits[byte & 0xF];
    }
    out << "    // " << tile.Name << "\n";
    for (std::size_t at = 0; at < hex.size(); at += DigitsPerLine) {
      out << "    \"" << hex.substr(at, DigitsPerLine) << '"';
      out << (at + DigitsPerLine >= hex.size() ? ",\n" : "\n");
    }
  }
  out << "};\n";
  return out.str();
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::cerr << "usage: gentiles <output.cpp>\n";
    return 2;
  }
  try {
    const std::vector<TTile> tiles = MakeTiles();
    std::ofstream file(argv[1], std::ios::binary);
    file << Source(tiles);
    if (!file.flush()) {
      std::cerr << "gentiles: cannot write " << argv[1] << "\n";
      return 1;
    }
  } catch (const std::exception &error) {
    std::cerr << "gentiles: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
