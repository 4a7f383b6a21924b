// The bitmap layer: sizes and formats, keyed drawing, batches and their change notices, text.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <vector>

#include "tests/support/uplayermessage.h"
#include "tests/support/utiles.h"
#include "toolkit/ubitmap.h"

namespace {

// The two colours besides the named ones (clWhite, clFuchsia, clGray...) that the tests tell
// pixels apart by.
constexpr TColor Red = RGBColor(255, 0, 0);
constexpr TColor Blue = RGBColor(0, 0, 255);

// A bitmap of the size, filled with one colour.
void Fill(TBitmap &bitmap, int width, int height, TColor colour) {
  // Width and height are set one at a time, each resize leaving the bitmap in a valid state,
  // before the whole area is painted over.
  bitmap.SetWidth(width);
  bitmap.SetHeight(height);
  bitmap.Canvas().BrushColor = colour;
  bitmap.Canvas().FillRect({0, 0, width, height});
}

// A picture of 25 x 25 pixels of several colours, loaded from the bytes of a BMP file as the
// tiles are: with a palette, 8 bits a pixel, or in true colour, 24 bits a pixel.
void LoadAsBmp(TBitmap &bitmap, bool palette) {
  // Palette pixels take index (x + y) % 4, so (0, 0) is black and (1, 0) grey; true-colour pixels
  // are (x*10, y*10, 128), from (0, 0, 128) at the top left to (240, 240, 128) at the bottom
  // right.
  QImage picture(25, 25, palette ? QImage::Format_Indexed8 : QImage::Format_RGB32);
  const QVector<QRgb> colours = {qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(192, 192, 192),
                                 qRgb(255, 255, 255)};
  if (palette)
    picture.setColorTable(colours);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (palette)
        picture.setPixel(x, y, uint((x + y) % colours.size()));
      else
        picture.setPixel(x, y, qRgb(x * 10, y * 10, 128));
  QByteArray bytes;
  // The BMP is written into bytes in memory, so no file is left behind.
  QBuffer file(&bytes);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_TRUE(picture.save(&file, "BMP"));
  bitmap.LoadFromStream(reinterpret_cast<const uint8_t *>(bytes.constData()),
                        std::size_t(bytes.size()));
  // An ASSERT here only leaves this helper; callers wrap it in ASSERT_NO_FATAL_FAILURE so that the
  // test stops too.
  ASSERT_EQ(bitmap.PixelFormat(), palette ? TPixelFormat::pf8bit : TPixelFormat::pf24bit);
}

// A row of pixels of the bitmap, as colours.
std::vector<TColor> Row(const TBitmap &bitmap, int y) {
  std::vector<TColor> row;
  for (int x = 0; x < bitmap.Width(); ++x)
    row.push_back(bitmap.Pixel(x, y));
  return row;
}

TEST(Bitmap, NewBitmapTakesWidthAndHeightInEitherOrderAndIsWhite) {
  TBitmap bitmap;
  EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pfDevice);
  EXPECT_EQ(bitmap.TransparentColor(), clNone);
  EXPECT_FALSE(bitmap.Transparent());
  bitmap.SetWidth(7);
  EXPECT_EQ(bitmap.Width(), 7);
  // A width alone gives no pixels yet: the height stays 0 until it is set.
  EXPECT_EQ(bitmap.Height(), 0);
  bitmap.SetHeight(3);
  EXPECT_EQ(bitmap.Image().size(), QSize(7, 3));
  EXPECT_EQ(bitmap.Pixel(6, 2), clWhite);
  bitmap.SetPixelFormat(TPixelFormat::pf32bit);
  EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pf32bit);
  EXPECT_EQ(bitmap.Image().depth(), 32);
}

TEST(Bitmap, ResizingKeepsTheCommonPartAndAddsWhite) {
  TBitmap bitmap;
  Fill(bitmap, 2, 2, Red);
  bitmap.SetWidth(3);
  bitmap.SetHeight(1);
  EXPECT_EQ(Row(bitmap, 0), (std::vector<TColor>{Red, Red, clWhite}));
  bitmap.SetHeight(2);
  EXPECT_EQ(Row(bitmap, 1), (std::vector<TColor>{clWhite, clWhite, clWhite}));

  TBitmap palette;
  ASSERT_NO_FATAL_FAILURE(LoadAsBmp(palette, true));
  // Widening a palette picture keeps its 8-bit format: (0, 0) keeps index 0, black, and column 29
  // is new area, white.
  palette.SetWidth(30);
  EXPECT_EQ(palette.PixelFormat(), TPixelFormat::pf8bit);
  EXPECT_EQ(palette.Pixel(0, 0), clBlack);
  EXPECT_EQ(palette.Pixel(29, 0), clWhite);
}

// Qt cannot allocate a picture whose line of bytes does not fit an int, and says so only with a
// null picture: the bitmap throws a message the player can read and keeps what it held.
TEST(Bitmap, PictureThatCannotBeAllocatedThrowsAndLeavesTheBitmapAsItWas) {
  // 536870912 pixels times 4 bytes is 2147483648 bytes, one past the largest int.
  constexpr int TooWide = 536870912; // over 2^31 bytes a line at 32 bits a pixel
  TBitmap palette;
  ASSERT_NO_FATAL_FAILURE(LoadAsBmp(palette, true));
  TBitmap trueColour;
  ASSERT_NO_FATAL_FAILURE(LoadAsBmp(trueColour, false));
  TBitmap filled;
  Fill(filled, 2, 2, Red);
  TBitmap heightOnly;
  heightOnly.SetHeight(3);
  // Palette, true colour, painted, and a bitmap with height but no width: each must come out of
  // the failure unchanged.
  for (TBitmap *bitmap : {&palette, &trueColour, &filled, &heightOnly}) {
    // copy() takes the pixels apart from the bitmap, so the comparison below is with what it held
    // before the call.
    const QImage before = bitmap->Image().copy();
    const TPixelFormat format = bitmap->PixelFormat();
    const int width = bitmap->Width(), height = bitmap->Height();
    EXPECT_TRUE(ThrowsForThePlayer([bitmap] { bitmap->SetWidth(TooWide); }, PictureMemoryText));
    EXPECT_EQ(bitmap->Width(), width);
    EXPECT_EQ(bitmap->Height(), height);
    EXPECT_EQ(bitmap->PixelFormat(), format);
    EXPECT_TRUE(bitmap->Image() == before);
  }
}

TEST(Bitmap, DrawingLeavesOutTheTransparentColourOnlyWhenTransparencyIsOn) {
  TBitmap sprite;
  Fill(sprite, 3, 1, clFuchsia);
  sprite.Canvas().BrushColor = Red;
  sprite.Canvas().FillRect({1, 0, 2, 1});

  TBitmap target;
  Fill(target, 3, 1, Blue);
  target.Canvas().Draw(0, 0, sprite);
  // Without transparency the key colour is drawn like any other.
  EXPECT_EQ(Row(target, 0), (std::vector<TColor>{clFuchsia, Red, clFuchsia}));

  Fill(target, 3, 1, Blue);
  sprite.SetTransparentColor(clFuchsia);
  sprite.SetTransparent(true);
  target.Canvas().Draw(0, 0, sprite);
  EXPECT_EQ(Row(target, 0), (std::vector<TColor>{Blue, Red, Blue}));

  // The keyed picture follows every change of the sprite and of its transparent colour.
  sprite.Canvas().BrushColor = clFuchsia;
  sprite.Canvas().FillRect({1, 0, 2, 1});
  sprite.Canvas().BrushColor = Red;
  sprite.Canvas().FillRect({0, 0, 1, 1});
  // The target still holds Blue, Red, Blue and the sprite is now Red, Fuchsia, Fuchsia: only x = 0
  // is drawn, so Red, Red, Blue.
  target.Canvas().Draw(0, 0, sprite);
  EXPECT_EQ(Row(target, 0), (std::vector<TColor>{Red, Red, Blue}));
  sprite.SetTransparentColor(Red);
  Fill(target, 3, 1, Blue);
  target.Canvas().Draw(0, 0, sprite);
  // With Red as the key on a fresh Blue row, x = 0 is left out and the two fuchsia pixels are
  // drawn.
  EXPECT_EQ(Row(target, 0), (std::vector<TColor>{Blue, clFuchsia, clFuchsia}));
}

TEST(Bitmap, StretchingTakesTheNearestPixelAndKeepsTheKeyOut) {
  TBitmap sprite;
  Fill(sprite, 2, 1, clFuchsia);
  sprite.Canvas().BrushColor = Red;
  sprite.Canvas().FillRect({0, 0, 1, 1});
  sprite.SetTransparentColor(clFuchsia);
  sprite.SetTransparent(true);
  TBitmap target;
  Fill(target, 6, 2, Blue);
  // The 2-pixel sprite fills the 4 x 2 rectangle from x = 1 to 4: Red covers x = 1 and 2, the key
  // at x = 3 and 4 leaves Blue, and x = 0 and 5 lie outside.
  target.Canvas().StretchDraw({1, 0, 5, 2}, sprite);
  for (int y = 0; y < 2; ++y)
    EXPECT_EQ(Row(target, y), (std::vector<TColor>{Blue, Red, Red, Blue, Blue, Blue}));
}

TEST(Bitmap, ChangeNoticeFollowsEachOperationOrTheEndOfABatch) {
  TBitmap bitmap;
  Fill(bitmap, 4, 4, clWhite);
  int notices = 0;
  bitmap.OnChange = [&] { ++notices; };
  bitmap.Canvas().FillRect({0, 0, 1, 1});
  EXPECT_EQ(notices, 1);

  // Locks nest: only the last Unlock ends the batch, and the two fills in it give a single notice.
  bitmap.Canvas().Lock();
  bitmap.Canvas().Lock();
  bitmap.Canvas().BrushColor = Red;
  bitmap.Canvas().FillRect({0, 0, 2, 2});
  bitmap.Canvas().FillRect({2, 2, 4, 4});
  bitmap.Canvas().Unlock();
  EXPECT_EQ(notices, 1);
  bitmap.Canvas().Unlock();
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(bitmap.Pixel(3, 3), Red);

  // Switching transparency on also counts as a change.
  bitmap.SetTransparent(true);
  EXPECT_EQ(notices, 3);
}

TEST(Bitmap, BatchGoesOnAcrossAResizeAndAnAssignment) {
  TBitmap bitmap;
  Fill(bitmap, 2, 2, clWhite);
  TBitmap other;
  Fill(other, 3, 3, Blue);
  // The same canvas reference stays in its batch while the bitmap is resized and assigned.
  TCanvas &canvas = bitmap.Canvas();
  canvas.Lock();
  canvas.BrushColor = Red;
  canvas.FillRect({0, 0, 1, 1});
  bitmap.SetWidth(4);
  canvas.FillRect({3, 1, 4, 2});
  EXPECT_EQ(bitmap.Pixel(0, 0), Red);
  EXPECT_EQ(bitmap.Pixel(3, 1), Red);
  bitmap.Assign(other);
  // After Assign the bitmap holds the 3 x 3 blue picture; painting it leaves other untouched.
  canvas.FillRect({0, 0, 1, 1});
  canvas.Unlock();
  EXPECT_EQ(bitmap.Pixel(0, 0), Red);
  EXPECT_EQ(other.Pixel(0, 0), Blue);
  EXPECT_EQ(bitmap.Width(), 3);
}

TEST(Bitmap, AssignTakesPictureFormatAndTransparency) {
  TBitmap source;
  ASSERT_NO_FATAL_FAILURE(LoadAsBmp(source, false));
  source.SetTransparentColor(clFuchsia);
  source.SetTransparent(true);
  TBitmap copy;
  copy.Assign(source);
  EXPECT_EQ(copy.PixelFormat(), TPixelFormat::pf24bit);
  EXPECT_EQ(copy.TransparentColor(), clFuchsia);
  EXPECT_TRUE(copy.Transparent());
  EXPECT_TRUE(SamePixels(copy.Image(), source.Image()));
}

TEST(Bitmap, MaskIsWhiteWhereTheColourWasAndBlackElsewhere) {
  TBitmap bitmap;
  Fill(bitmap, 3, 1, clFuchsia);
  bitmap.Canvas().BrushColor = Red;
  bitmap.Canvas().FillRect({1, 0, 2, 1});
  // With the colour given, its pixels turn white and all others black; clNone matches no pixel, so
  // everything turns black.
  bitmap.Mask(clFuchsia);
  EXPECT_EQ(Row(bitmap, 0), (std::vector<TColor>{clWhite, clBlack, clWhite}));
  bitmap.Mask(clNone);
  EXPECT_EQ(Row(bitmap, 0), (std::vector<TColor>{clBlack, clBlack, clBlack}));
}

TEST(Bitmap, PaintingOnAPalettePictureKeepsItsPixels) {
  TBitmap bitmap;
  ASSERT_NO_FATAL_FAILURE(LoadAsBmp(bitmap, true));
  // Painting turns the palette picture into 32 bits, so the pixels before are taken in 32 bits too
  // for the comparison.
  const QImage before = bitmap.Image().convertToFormat(QImage::Format_RGB32);
  bitmap.Canvas().BrushColor = Red;
  bitmap.Canvas().FillRect({0, 0, 1, 1});
  EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pf32bit);
  EXPECT_EQ(bitmap.Pixel(0, 0), Red);
  // Column 0 holds the painted pixel and is left out; the other 24 columns must keep their palette
  // colours.
  EXPECT_TRUE(SamePixels(bitmap.Image().copy(1, 0, 24, 25), before.copy(1, 0, 24, 25)));
}

TEST(Bitmap, KeyedTextHasOnlyTheFontColourOnTheBrushColour) {
  TBitmap banner;
  banner.SetTransparentColor(clFuchsia);
  banner.SetTransparent(true);
  TCanvas &canvas = banner.Canvas();
  canvas.BrushColor = clFuchsia;
  canvas.FontSize = 20;
  canvas.FontStyle = fsBold | fsItalic;
  canvas.FontColor = clGray;
  // The bitmap is sized to the text exactly, Latin and Hangul letters together.
  const int width = canvas.TextWidth("Morvane 놀이"), height = canvas.TextHeight("Morvane 놀이");
  ASSERT_GT(width, 0);
  ASSERT_GT(height, 0);
  banner.SetWidth(width);
  banner.SetHeight(height);
  canvas.TextOut(0, 0, "Morvane 놀이");
  // Transparency with a key colour means no antialiased blend may appear: every pixel is either
  // the font colour or the key, and more than 50 grey ones show glyphs were drawn.
  const int grey = CountColour(banner.Image(), clGray),
            key = CountColour(banner.Image(), clFuchsia);
  EXPECT_GT(grey, 50);
  EXPECT_EQ(grey + key, width * height);
}

// Text cut to a rectangle changes nothing outside it; inside, a clear brush leaves the picture's
// own colour round the glyphs and a solid one its own colour. Without antialiasing the glyphs have
// only the font colour, also on an opaque picture.
TEST(Bitmap, TextRectChangesOnlyItsRectangle) {
  for (const TBrushStyle style : {TBrushStyle::bsClear, TBrushStyle::bsSolid}) {
    SCOPED_TRACE(style == TBrushStyle::bsClear ? "clear brush" : "solid brush");
    TBitmap picture;
    Fill(picture, 120, 40, Red);
    TCanvas &canvas = picture.Canvas();
    canvas.BrushColor = clWhite;
    canvas.BrushStyle = style;
    canvas.FontQuality = TFontQuality::fqNonAntialiased;
    canvas.FontSize = 20;
    canvas.FontColor = Blue;
    // The rectangle cuts the text off after a few letters.
    const QRect box(10, 5, 40, 30);
    // QRect::right() is left + width - 1, here 10 + 40 - 1 = 49, so +1 gives the exclusive right
    // edge of 50 that TextRect takes; the bottom likewise gives 35.
    canvas.TextRect({box.left(), box.top(), box.right() + 1, box.bottom() + 1}, box.left(),
                    box.top(), "Morvane 놀이");
    // A clear brush leaves the red fill round the glyphs, a solid one paints its white.
    const TColor background = style == TBrushStyle::bsClear ? Red : clWhite;
    int changedOutside = 0, otherInside = 0, glyphs = 0;
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) {
        const TColor pixel = picture.Pixel(x, y);
        if (!box.contains(x, y))
          changedOutside += pixel != Red;
        else if (pixel == Blue)
          ++glyphs;
        else
          otherInside += pixel != background;
      }
    EXPECT_EQ(changedOutside, 0);
    EXPECT_EQ(otherInside, 0);
    // More than 20 glyph pixels show that the letters before the cut were drawn.
    EXPECT_GT(glyphs, 20);
  }
}

} // namespace
