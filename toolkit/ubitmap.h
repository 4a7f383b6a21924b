// Our bitmap with a canvas, over QImage and QPainter: the drawing surface of tiles and pictures.
#pragma once

#include <QFont>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

class QPainter;

// A colour as 0x00BBGGRR: red in the low byte, blue in the high byte.
using TColor = uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGray = 0x808080;
constexpr TColor clFuchsia = 0xFF00FF;
// No colour: the transparent colour of a bitmap for which none has been chosen; no pixel has it.
constexpr TColor clNone = 0x1FFFFFFF;

constexpr TColor RGBColor(uint8_t red, uint8_t green, uint8_t blue) {
  return TColor(red) | (TColor(green) << 8) | (TColor(blue) << 16);
}
QColor ToQColor(TColor color);

enum class TPixelFormat { pfDevice, pf8bit, pf24bit, pf32bit };

// Font style flags.
enum TFontStyle : uint32_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// A clear brush writes text with no background.
enum class TBrushStyle { bsSolid, bsClear };
// Non-antialiased text has only the font colour, also on an opaque bitmap.
enum class TFontQuality { fqDefault, fqNonAntialiased };

struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
};

// What the player reads when the memory for a picture cannot be had.
constexpr std::string_view PictureMemoryText = "그림을 만들 메모리가 부족합니다.";

// Thrown when bytes do not hold a picture that can be read.
class EInvalidGraphic : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class TBitmap;

// Draws into its bitmap. Between Lock and Unlock one painter serves a batch of drawing; outside
// them each operation paints on its own. The bitmap's OnChange follows each single operation and
// the end of each batch. An 8-bit palette picture becomes a 32-bit one when it is painted on.
class TCanvas {
public:
  explicit TCanvas(TBitmap &bitmap);
  ~TCanvas();
  TCanvas(const TCanvas &) = delete;
  TCanvas &operator=(const TCanvas &) = delete;

  TColor BrushColor = clWhite;
  // Only the text operations look at the brush style.
  TBrushStyle BrushStyle = TBrushStyle::bsSolid;
  // Font: point size, style flags, colour and quality; the face is the application's default.
  int FontSize = 8;
  uint32_t FontStyle = 0;
  TColor FontColor = clBlack;
  TFontQuality FontQuality = TFontQuality::fqDefault;

  void Lock();
  void Unlock();
  // Fills from (Left, Top) up to, not including, (Right, Bottom) with the brush colour.
  void FillRect(const TRect &rect);
  // Draws the bitmap with its top-left corner at (x, y), leaving out its transparent colour
  // when its transparency is on.
  void Draw(int x, int y, const TBitmap &source);
  // Scales the bitmap into the rectangle (nearest pixel), leaving out its transparent colour
  // when its transparency is on.
  void StretchDraw(const TRect &rect, const TBitmap &source);
  int TextWidth(std::string_view text);
  int TextHeight(std::string_view text);
  // Writes UTF-8 text with its top-left corner at (x, y) on a background of the brush colour,
  // or on none with a clear brush. On a bitmap with transparency on the glyphs are not
  // antialiased: blended edges would mix with the key colour and leave a fringe round every glyph
  // once it is left out.
  void TextOut(int x, int y, std::string_view text);
  // Writes text as TextOut does, cut to the rectangle, which is its background.
  void TextRect(const TRect &rect, int x, int y, std::string_view text);

private:
  friend class TBitmap;
  QFont Font() const;
  // TextOut, or TextRect when a clipping rectangle is given.
  void WriteText(int x, int y, std::string_view text, const TRect *clip);
  // The painter of the current batch, or a fresh one for a single operation.
  template <typename TPaint> void Paint(TPaint paint);
  // A batch's painter lets go of the picture while the bitmap replaces it, and takes up the new
  // one.
  void Release();
  void Resume();

  TBitmap &FBitmap;
  std::unique_ptr<QPainter> FPainter;
  int FLockCount = 0;
};

class TBitmap {
public:
  TBitmap();
  ~TBitmap();
  TBitmap(const TBitmap &) = delete;
  TBitmap &operator=(const TBitmap &) = delete;

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  // Resizing keeps what lies inside both the old and the new size; new pixels are white. A bitmap
  // with a width or a height of 0 holds no picture but keeps the other size. Every operation that
  // makes a new picture throws std::runtime_error with PictureMemoryText when it cannot be
  // allocated, and leaves the bitmap as it was.
  void SetWidth(int width);
  void SetHeight(int height);
  TPixelFormat PixelFormat() const { return FPixelFormat; }
  // pf8bit keeps at most 256 colours; pfDevice and pf32bit are both 32 bits a pixel.
  void SetPixelFormat(TPixelFormat format);

  TColor TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(TColor color);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool transparent);

  // Reads a BMP file, keeping its pixel format (8-bit palette, 24 or 32 bits); throws
  // EInvalidGraphic when the bytes are not one.
  void LoadFromStream(const uint8_t *data, std::size_t size);
  // Takes over the other bitmap's picture, transparent colour and transparency.
  void Assign(const TBitmap &source);
  // Turns the picture into a two-colour mask at 32 bits a pixel: white where it had the colour,
  // black elsewhere.
  void Mask(TColor transparentColor);

  // The colour at a pixel; for tests and for a picture's own background colour.
  TColor Pixel(int x, int y) const;

  TCanvas &Canvas() { return *FCanvas; }
  const QImage &Image() const { return FImage; }
  // The picture as it is drawn: with its transparent colour left out (fully transparent) when
  // transparency is on; the same pixels otherwise, an opaque 24-bit or palette picture as a
  // 32-bit copy kept until it changes, which painters draw without converting.
  const QImage &KeyedImage() const;

  // Called after every change of the picture, so a control that shows it can repaint.
  std::function<void()> OnChange;

private:
  friend class TCanvas;
  void Changed();
  void Resize(int width, int height);
  // Puts a new picture in place of the old one, also under a batch's painter.
  void Replace(QImage image, TPixelFormat format, int width, int height);
  // Readies the picture for a painter; false when there is none to paint on.
  bool MakePaintable();
  // A premultiplied copy of the picture with its transparent colour left out.
  QImage Keyed() const;

  QImage FImage;
  int FWidth = 0;
  int FHeight = 0;
  TPixelFormat FPixelFormat = TPixelFormat::pfDevice;
  TColor FTransparentColor = clNone;
  bool FTransparent = false;
  std::unique_ptr<TCanvas> FCanvas;
  mutable QImage FKeyed;
  mutable bool FKeyedValid = false;
};
