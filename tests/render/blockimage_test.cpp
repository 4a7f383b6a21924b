// The built-in tile images: their BMP files, their key colours, and the loader on bad text.
#include <QByteArray>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "render/ublockimage.h"
#include "tests/support/utiles.h"

namespace {

// Last is the index of the final pixel row or column of a tile; the frame and edge checks below
// use it.
constexpr int Last = TilePixels - 1;
constexpr TColor Fuchsia = clFuchsia;

TColor Grey(uint8_t level) {
  return RGBColor(level, level, level);
}

// Turns the hex text of one built-in image into raw file bytes. QByteArray::fromHex is given the
// whole view, so the first test checks the text's length and digits separately.
QByteArray FileBytes(int8_t index) {
  const std::string_view hex = BlockImageHex[index];
  return QByteArray::fromHex(QByteArray(hex.data(), qsizetype(hex.size())));
}

// Reads an unsigned little-endian field of size bytes at offset at, as BMP headers store them. The
// loop starts at the most significant byte and shifts earlier bytes up, so A2 07 00 00 at offset 2
// reads as 0x7A2, which is 1954. Each byte is cast to uint8_t first so that a high byte is not
// sign-extended.
uint32_t Field(const QByteArray &bytes, int at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | uint8_t(bytes[at + i]);
  return value;
}

// QImage::pixel takes the column first, so this swaps to row-then-column order and drops alpha.
// The result compares directly with RGBColor values.
TColor PixelOf(const QImage &image, int row, int column) {
  const QRgb rgb = image.pixel(column, row);
  return RGBColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// The header values one built-in BMP file must carry, plus the pixel format the loader should
// report for it.
struct TFileCase {
  int8_t Index;
  TPixelFormat Format;
  uint32_t FileSize;
  uint32_t BitsPerPixel;
  uint32_t PixelOffset;
  // RowBytes is one pixel row rounded up to a multiple of four bytes, as BMP rows are aligned.
  uint32_t RowBytes;
  uint32_t Resolution;
  uint32_t ColoursUsed;
};

// A 24-bit file: a row of 25 pixels needs 75 bytes and is padded to 76. The 54 header bytes plus
// 25 rows of 76 bytes give 1954.
constexpr TFileCase Square(int8_t index) {
  return {index, TPixelFormat::pf24bit, 1954, 24, 54, 76, 5906, 0};
}
// An 8-bit file with a 256-entry palette of four bytes each, so pixels start at 54 + 1024 = 1078.
// Rows of 25 bytes are padded to 28, and 1078 + 25 × 28 gives 1778.
constexpr TFileCase Palette(int8_t index) {
  return {index, TPixelFormat::pf8bit, 1778, 8, 1078, 28, 5906, 256};
}
// Same layout as Square, but these files hold 0 in both resolution fields.
constexpr TFileCase Marker(int8_t index) {
  return {index, TPixelFormat::pf24bit, 1954, 24, 54, 76, 0, 0};
}

// Each case carries its own image index, so the order of this list need not follow the image
// numbering.
constexpr std::array<TFileCase, BlockImageCount> FileCases{
    Square(tiRedBlock),   Square(tiBlueBlock),  Square(tiGreenBlock), Square(tiYellowBlock),
    Palette(tiEmpty),     Palette(tiWall),      Marker(tiRedStart),   Marker(tiBlueStart),
    Marker(tiGreenStart), Marker(tiYellowStart)};

TEST(TileImages, EachTextIsAWholeUncompressedBmpFileOfItsKind) {
  for (const TFileCase &file : FileCases) {
    SCOPED_TRACE(testing::Message() << "image " << int(file.Index));
    const std::string_view hex = BlockImageHex[file.Index];
    // Two hex characters per byte, upper-case digits only, so the text is exactly the file and
    // nothing more.
    EXPECT_EQ(hex.size(), 2 * file.FileSize);
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string_view::npos);
    const QByteArray bytes = FileBytes(file.Index);
    ASSERT_EQ(uint32_t(bytes.size()), file.FileSize);
    EXPECT_EQ(bytes.left(2), "BM");
    EXPECT_EQ(Field(bytes, 2, 4), file.FileSize);
    // From here on: offset 6 holds the reserved words, 14 the info header size of 40, and 18 and
    // 22 the width and height of 25. Offset 26 is the plane count, 28 the bits per pixel, and 30
    // the compression, where 0 means uncompressed. Offset 34 is the pixel data size, 38 and 42 the
    // two resolutions, 46 the colours used and 50 the important colours.
    EXPECT_EQ(Field(bytes, 6, 4), 0u);
    EXPECT_EQ(Field(bytes, 10, 4), file.PixelOffset);
    EXPECT_EQ(Field(bytes, 14, 4), 40u);
    EXPECT_EQ(Field(bytes, 18, 4), 25u);
    EXPECT_EQ(Field(bytes, 22, 4), 25u);
    EXPECT_EQ(Field(bytes, 26, 2), 1u);
    EXPECT_EQ(Field(bytes, 28, 2), file.BitsPerPixel);
    EXPECT_EQ(Field(bytes, 30, 4), 0u);
    // The image size field counts padded rows: 76 × 25 = 1900 bytes for 24-bit files, 28 × 25 =
    // 700 for 8-bit ones.
    EXPECT_EQ(Field(bytes, 34, 4), file.RowBytes * TilePixels);
    EXPECT_EQ(Field(bytes, 38, 4), file.Resolution);
    EXPECT_EQ(Field(bytes, 42, 4), file.Resolution);
    EXPECT_EQ(Field(bytes, 46, 4), file.ColoursUsed);
    EXPECT_EQ(Field(bytes, 50, 4), 0u);
    // Bytes of real pixels in one row, 75 or 25. Every byte from there up to RowBytes must be zero
    // padding.
    const uint32_t pixelBytes = TilePixels * file.BitsPerPixel / 8;
    for (int row = 0; row < TilePixels; ++row)
      for (uint32_t pad = pixelBytes; pad < file.RowBytes; ++pad)
        EXPECT_EQ(bytes[file.PixelOffset + row * file.RowBytes + pad], 0)
            << "padding of row " << row;

    // After the raw file checks, the loader itself must accept the text and give a 25 by 25 bitmap
    // in the matching format.
    TBitmap bitmap;
    ASSERT_TRUE(LoadBlockImage(file.Index, &bitmap));
    EXPECT_EQ(bitmap.Width(), TilePixels);
    EXPECT_EQ(bitmap.Height(), TilePixels);
    EXPECT_EQ(bitmap.PixelFormat(), file.Format);
    if (file.Format == TPixelFormat::pf8bit) {
      const QList<QRgb> palette = bitmap.Image().colorTable();
      ASSERT_EQ(palette.size(), 256);
      // Every palette entry must be a grey, with equal red, green and blue.
      for (QRgb entry : palette)
        EXPECT_TRUE(qRed(entry) == qGreen(entry) && qGreen(entry) == qBlue(entry));
    }
    // No tile may contain fuchsia. The renderer uses it as the transparent key, so such a pixel
    // would show through when the tile is drawn.
    EXPECT_EQ(CountColour(bitmap.Image(), Fuchsia), 0);
  }
}

// The 8-bit wall is loaded first. This checks that loading into a used bitmap switches its format
// back to 24-bit, and that two loads of one index give identical pixels.
TEST(TileImages, LoadingAnIndexTwiceGivesTheSamePicture) {
  TBitmap bitmap;
  ASSERT_TRUE(LoadBlockImage(tiWall, &bitmap));
  ASSERT_TRUE(LoadBlockImage(tiRedBlock, &bitmap));
  const QImage first = bitmap.Image();
  ASSERT_TRUE(LoadBlockImage(tiRedBlock, &bitmap));
  EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pf24bit);
  EXPECT_TRUE(SamePixels(bitmap.Image(), first));
}

// A stretch of pixels that shows one key colour of the coloured squares: the whole row or
// column of a frame side or of a face, where the face has that row or column.
struct TKeySpan {
  const char *Name;
  int FirstRow, FirstColumn, LastRow, LastColumn;
};

// Spans whose first and last coordinates are equal are single pixels. The face spans shrink toward
// the centre: the top face covers columns 2 to 22 in row 1 but only column 12 in row 11.
constexpr std::array<TKeySpan, 16> KeySpans{{
    {"frame, top row", 0, 0, 0, Last},
    {"frame, left column, top", 1, 0, 1, 0},
    {"frame, left column, bottom", 23, 0, 23, 0},
    {"frame, right column, top", 1, Last, 1, Last},
    {"frame, right column, bottom", 23, Last, 23, Last},
    {"frame, bottom row", Last, 0, Last, Last},
    {"top face, row 1", 1, 2, 1, 22},
    {"top face, row 3", 3, 4, 3, 20},
    {"top face, row 11", 11, 12, 11, 12},
    {"left face, column 1", 2, 1, 22, 1},
    {"left face, column 4", 5, 4, 19, 4},
    {"centre pixel", 12, 12, 12, 12},
    {"right face, column 18", 7, 18, 17, 18},
    {"right face, column 23", 2, 23, 22, 23},
    {"bottom face, row 13", 13, 12, 13, 12},
    {"bottom face, row 23", 23, 2, 23, 22},
}};

// The key colours of the Red, Blue, Green and Yellow squares, in the order of KeySpans.
const std::array<std::array<TColor, KeySpans.size()>, 4> KeyColours{{
    {RGBColor(219, 134, 132), RGBColor(161, 73, 70), RGBColor(138, 64, 62), RGBColor(138, 109, 109),
     RGBColor(157, 107, 106), RGBColor(152, 105, 104), RGBColor(247, 86, 81),
     RGBColor(255, 146, 143), RGBColor(200, 63, 60), RGBColor(171, 51, 48), RGBColor(207, 72, 69),
     RGBColor(198, 62, 59), RGBColor(201, 68, 64), RGBColor(159, 50, 47), RGBColor(195, 61, 58),
     RGBColor(106, 42, 40)},
    {RGBColor(130, 204, 224), RGBColor(69, 144, 165), RGBColor(60, 124, 141),
     RGBColor(41, 135, 160), RGBColor(41, 135, 160), RGBColor(38, 95, 110), RGBColor(78, 219, 252),
     RGBColor(138, 255, 255), RGBColor(57, 175, 206), RGBColor(45, 149, 177),
     RGBColor(65, 182, 213), RGBColor(55, 173, 204), RGBColor(61, 176, 207), RGBColor(44, 138, 164),
     RGBColor(54, 171, 201), RGBColor(38, 95, 110)},
    {RGBColor(190, 215, 140), RGBColor(131, 156, 79), RGBColor(113, 134, 69),
     RGBColor(128, 137, 112), RGBColor(140, 154, 111), RGBColor(140, 154, 111),
     RGBColor(194, 241, 98), RGBColor(251, 255, 158), RGBColor(154, 193, 74),
     RGBColor(131, 165, 60), RGBColor(161, 199, 82), RGBColor(152, 191, 73), RGBColor(156, 194, 78),
     RGBColor(122, 153, 58), RGBColor(150, 188, 72), RGBColor(85, 103, 46)},
    {RGBColor(239, 218, 100), RGBColor(187, 160, 37), RGBColor(203, 170, 34),
     RGBColor(148, 138, 98), RGBColor(200, 178, 87), RGBColor(149, 138, 93), RGBColor(255, 247, 18),
     RGBColor(255, 255, 80), RGBColor(255, 217, 5), RGBColor(238, 190, 0), RGBColor(255, 228, 14),
     RGBColor(255, 217, 5), RGBColor(255, 222, 11), RGBColor(217, 175, 3), RGBColor(255, 217, 5),
     RGBColor(163, 134, 15)},
}};

// Every pixel inside every span must equal that span's one key colour, so each span checks a whole
// line of a face, not a sample. tiRedBlock + colour walks four consecutive indices, in the same
// Red, Blue, Green, Yellow order as the rows of KeyColours.
TEST(TileImages, SquaresShowTheirKeyColoursAlongWholeFaceRowsAndColumns) {
  for (int colour = 0; colour < 4; ++colour) {
    const QImage square = TileImage(int8_t(tiRedBlock + colour));
    for (std::size_t key = 0; key < KeySpans.size(); ++key) {
      const TKeySpan &span = KeySpans[key];
      SCOPED_TRACE(testing::Message() << "square " << colour << ", " << span.Name);
      for (int row = span.FirstRow; row <= span.LastRow; ++row)
        for (int column = span.FirstColumn; column <= span.LastColumn; ++column)
          EXPECT_EQ(PixelOf(square, row, column), KeyColours[colour][key])
              << "at " << row << ", " << column;
    }
  }
}

// Lightness is qGray, a weighted average of red, green and blue. The row checks all run down
// column 12, through the top face, the centre and the bottom face.
TEST(TileImages, SquaresAreLitFromTheTop) {
  for (int colour = 0; colour < 4; ++colour) {
    SCOPED_TRACE(testing::Message() << "square " << colour);
    const QImage square = TileImage(int8_t(tiRedBlock + colour));
    const auto lightness = [&](int row, int column) { return qGray(square.pixel(column, row)); };
    // The top face is brightest in its third row and darkens toward the centre.
    for (int row = 4; row <= 11; ++row)
      EXPECT_LE(lightness(row, 12), lightness(row - 1, 12));
    // Row 3 is at least as light as row 2, and rows 4 to 11 never get lighter, so row 3 is the
    // brightest top face row of the column.
    EXPECT_LE(lightness(2, 12), lightness(3, 12));
    // The bottom face darkens toward its outer row, and its outer row is the darkest face row.
    for (int row = 14; row <= 23; ++row)
      EXPECT_LE(lightness(row, 12), lightness(row - 1, 12));
    // The outer bottom row is compared with mid pixels of the left face (12, 1) and the right face
    // (12, 23), so it must be darker than both.
    EXPECT_LT(lightness(23, 12), lightness(12, 1));
    EXPECT_LT(lightness(23, 12), lightness(12, 23));
    // Each diagonal pixel lies between the two faces beside it.
    for (int i = 2; i < 11; ++i) {
      // For i = 5, pixel (5, 5) is compared with (5, 6) on the top face and (6, 5) on the left
      // face. One level either way is allowed for rounding.
      const int diagonal = lightness(i, i), top = lightness(i, i + 1), left = lightness(i + 1, i);
      EXPECT_GE(diagonal, std::min(top, left) - 1) << "diagonal pixel " << i;
      EXPECT_LE(diagonal, std::max(top, left) + 1) << "diagonal pixel " << i;
    }
  }
}

TEST(TileImages, EmptyCellIsAFramedGreyGradient) {
  const QImage empty = TileImage(tiEmpty);
  // Three corners are the mid grey 118 and the top-right corner is a darker 94; the rest of the
  // outer ring is black.
  EXPECT_EQ(PixelOf(empty, 0, 0), Grey(118));
  EXPECT_EQ(PixelOf(empty, Last, 0), Grey(118));
  EXPECT_EQ(PixelOf(empty, Last, Last), Grey(118));
  EXPECT_EQ(PixelOf(empty, 0, Last), Grey(94));
  for (int i = 1; i < Last; ++i) {
    EXPECT_EQ(PixelOf(empty, 0, i), clBlack);
    EXPECT_EQ(PixelOf(empty, Last, i), clBlack);
    EXPECT_EQ(PixelOf(empty, i, 0), clBlack);
    EXPECT_EQ(PixelOf(empty, i, Last), clBlack);
  }
  // Sampled levels down column 1: 234 at rows 1 and 2, 216 at row 12 and 192 at row 23.
  for (const auto &[row, level] : {std::pair{1, 234}, {2, 234}, {12, 216}, {23, 192}})
    EXPECT_EQ(PixelOf(empty, row, 1), Grey(uint8_t(level))) << "row " << row;
  // Each inner row is one flat colour. Each row is 0 to 3 grey levels darker than the row above
  // and never lighter; from 234 at row 2 to 192 at row 23, the 21 steps average 2.
  for (int row = 1; row < Last; ++row) {
    for (int column = 2; column < Last; ++column)
      EXPECT_EQ(PixelOf(empty, row, column), PixelOf(empty, row, 1)) << row << ", " << column;
    if (row > 1) {
      const int step = qGray(empty.pixel(1, row - 1)) - qGray(empty.pixel(1, row));
      EXPECT_TRUE(step >= 0 && step <= 3) << "row " << row << " darkens by " << step;
    }
  }
}

TEST(TileImages, WallIsAFramedPanelWithACross) {
  const QImage wall = TileImage(tiWall), empty = TileImage(tiEmpty);
  const TColor mid = Grey(118);
  for (const auto &[row, column] : {std::pair{0, 0}, {0, Last}, {Last, 0}, {Last, Last}})
    EXPECT_EQ(PixelOf(wall, row, column), mid);
  EXPECT_EQ(PixelOf(wall, 12, 12), clBlack);
  // The figure turns with the tile; one quarter of it is checked on each side.
  for (int turn = 0; turn < 4; ++turn) {
    // Each turn brings another side of the wall to the top, so the same top-quarter checks cover
    // all four sides in turn.
    const QImage turned = wall.transformed(QTransform().rotate(90 * turn));
    SCOPED_TRACE(testing::Message() << "turned " << 90 * turn << " degrees");
    for (int i = 3; i <= 21; ++i)
      EXPECT_EQ(PixelOf(turned, 3, i), mid) << "outer outline " << i;
    EXPECT_EQ(PixelOf(turned, 1, 1), mid);
    EXPECT_EQ(PixelOf(turned, 2, 2), mid);
    for (int i = 7; i <= 17; ++i)
      EXPECT_EQ(PixelOf(turned, 6, i), clBlack) << "inner outline " << i;
    EXPECT_EQ(PixelOf(turned, 6, 6), mid);
    EXPECT_EQ(PixelOf(turned, 7, 7), mid);
    // The cross is a one-pixel diagonal from (8, 8) to (16, 16) with mid grey on both sides, so it
    // is a thin line, not a band.
    for (int i = 8; i <= 16; ++i) {
      EXPECT_EQ(PixelOf(turned, i, i), clBlack) << "cross " << i;
      EXPECT_EQ(PixelOf(turned, i, i - 1), mid) << "cross " << i;
      EXPECT_EQ(PixelOf(turned, i, i + 1), mid) << "cross " << i;
    }
    // Between the outlines the wall shows the empty cell's background.
    EXPECT_EQ(PixelOf(turned, 4, 12),
              PixelOf(empty.transformed(QTransform().rotate(90 * turn)), 4, 12));
  }
}

TEST(TileImages, MarkersAreTheEmptyCellWithTheMiddleOfTheirSquare) {
  struct TMarkerCase {
    int8_t Marker, Square;
    int RowShift; // the red copy sits one row lower
  };
  const QImage empty = TileImage(tiEmpty);
  for (const TMarkerCase &marker : {TMarkerCase{tiRedStart, tiRedBlock, 1},
                                    {tiBlueStart, tiBlueBlock, 0},
                                    {tiGreenStart, tiGreenBlock, 0},
                                    {tiYellowStart, tiYellowBlock, 0}}) {
    SCOPED_TRACE(testing::Message() << "marker " << int(marker.Marker));
    const QImage picture = TileImage(marker.Marker), square = TileImage(marker.Square);
    for (int row = 0; row < TilePixels; ++row)
      for (int column = 0; column < TilePixels; ++column) {
        // For the red marker, row 8 maps to square row 7, so its copied block is rows 8 to 18; for
        // the others it is rows 7 to 17. Columns are 7 to 17 in every case, an 11 by 11 middle of
        // the square; every other pixel must be the empty cell's.
        const int squareRow = row - marker.RowShift;
        const bool copied = squareRow >= 7 && squareRow <= 17 && column >= 7 && column <= 17;
        EXPECT_EQ(PixelOf(picture, row, column),
                  copied ? PixelOf(square, squareRow, column) : PixelOf(empty, row, column))
            << "at " << row << ", " << column;
      }
  }
}

TEST(TileLoader, TextThatHoldsNoWholePictureGivesFalseAndLeavesTheBitmap) {
  const std::string red(BlockImageHex[tiRedBlock]);
  std::string broken = red;
  // Hex position 1000 is byte 500, past the 54 header bytes, so the bad character lands inside the
  // pixel data.
  broken[1000] = 'G';
  struct TCase {
    const char *Name;
    std::string Text;
  };
  // 108 hex characters are exactly the 54 header bytes. Cutting 10 characters drops the final 5
  // bytes of the last row.
  const TCase cases[] = {
      {"empty text", ""},
      {"a lone digit", "4"},
      {"the signature alone", "424D"},
      {"an odd length that cuts the last byte", red.substr(0, red.size() - 1)},
      {"the headers without the pixels", red.substr(0, 108)},
      {"a last row cut short", red.substr(0, red.size() - 10)},
      {"a character that is not a digit inside the pixels", broken},
      {"no digits at all", "Play Morvane!"},
      {"a blank between the pairs", "42 4D" + red.substr(4)},
  };
  for (const TCase &bad : cases) {
    SCOPED_TRACE(bad.Name);
    TBitmap bitmap;
    // The bitmap first holds the 8-bit wall. An unchanged format and width after each failed load
    // show that the failure left it alone.
    ASSERT_TRUE(LoadBlockImage(tiWall, &bitmap));
    EXPECT_FALSE(LoadBitmapFromHex(bad.Text, &bitmap));
    EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pf8bit);
    EXPECT_EQ(bitmap.Width(), TilePixels);
  }
}

TEST(TileLoader, DecodingStopsAtTheFirstPairThatIsNotTwoDigits) {
  const std::string red(BlockImageHex[tiRedBlock]);
  // Text after a complete file is ignored: "ZZ" is not hex, "7" is a lone digit, and in "0G12"
  // decoding stops at "0G" so "12" is never read. In the odd-length case above, by contrast, the
  // cut digit belonged to the file itself, so loading failed.
  for (const std::string &tail : {std::string("ZZ"), std::string("7"), std::string("0G12")}) {
    TBitmap bitmap;
    EXPECT_TRUE(LoadBitmapFromHex(red + tail, &bitmap)) << tail;
    EXPECT_TRUE(SamePixels(bitmap.Image(), TileImage(tiRedBlock))) << tail;
  }
  // Lower-case digits are accepted as well, though the built-in texts use only upper case.
  std::string lower = red;
  for (char &digit : lower)
    digit = char(std::tolower(digit));
  TBitmap bitmap;
  EXPECT_TRUE(LoadBitmapFromHex(lower, &bitmap));
}

TEST(TileLoader, IndexOutsideTheTenImagesOrNoBitmapGivesFalse) {
  TBitmap bitmap;
  // Both ends of int8_t and the first index past the last image are all rejected, and the bitmap
  // stays empty throughout.
  for (int8_t index : {int8_t(-128), int8_t(-1), int8_t(BlockImageCount), int8_t(127)})
    EXPECT_FALSE(LoadBlockImage(index, &bitmap)) << int(index);
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_FALSE(LoadBlockImage(tiEmpty, nullptr));
}

} // namespace
