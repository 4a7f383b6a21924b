// Our bitmap with a canvas, over QImage and QPainter.
#include "toolkit/ubitmap.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace {

constexpr QRgb RgbMask = 0xFFFFFF;
constexpr double PointsPerInch = 72.0;
// The logical resolution when no screen is known; both desktop platforms report it.
constexpr int DefaultDpi = 96;

// BMP header fields: where the information header starts and what it names where.
constexpr std::size_t PixelOffsetAt = 10;
constexpr std::size_t InfoHeaderAt = 14;
constexpr uint32_t CoreHeaderSize = 12; // the short header of old files
constexpr std::size_t CoreBitCountAt = 24;
constexpr std::size_t InfoWidthAt = 18;
constexpr std::size_t InfoHeightAt = 22;
constexpr std::size_t InfoBitCountAt = 28;
constexpr std::size_t InfoCompressionAt = 30;
constexpr uint32_t Uncompressed = 0;
constexpr uint32_t BitFields = 3;
constexpr int TrueColourBits = 24;

// Qt gives a null picture when it cannot allocate one (a size whose bytes do not fit an int fails
// at once); going on would write through its missing lines.
QImage Allocated(QImage image) {
  if (image.isNull())
    throw std::runtime_error(std::string(PictureMemoryText));
  return image;
}

QRgb ToQRgb(TColor color) {
  return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor FromQRgb(QRgb rgb) {
  return RGBColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Whether the value names a colour (rather than clNone or another flag above 24 bits).
bool IsColour(TColor color) {
  return color <= 0xFFFFFF;
}

QImage::Format ImageFormatOf(TPixelFormat format) {
  switch (format) {
  case TPixelFormat::pf8bit:
    return QImage::Format_Indexed8;
  case TPixelFormat::pf24bit:
    return QImage::Format_RGB888;
  case TPixelFormat::pfDevice:
  case TPixelFormat::pf32bit:
    break;
  }
  return QImage::Format_RGB32;
}

uint32_t ReadLittleEndian(const uint8_t *bytes, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = value << 8 | bytes[i];
  return value;
}

// The bit depth that a BMP file names in its header, or 0 when the header is too short.
uint32_t BmpBitCount(const uint8_t *data, std::size_t size) {
  if (size < InfoHeaderAt + 4)
    return 0;
  const std::size_t at =
      ReadLittleEndian(data + InfoHeaderAt, 4) == CoreHeaderSize ? CoreBitCountAt : InfoBitCountAt;
  return size < at + 2 ? 0 : ReadLittleEndian(data + at, 2);
}

// Whether an uncompressed file is shorter than its header's pixel rows need. Qt reads such a
// file and makes up the missing rows; a damaged file should not load.
bool PixelRowsCut(const uint8_t *data, std::size_t size) {
  if (size < InfoCompressionAt + 4 || ReadLittleEndian(data + InfoHeaderAt, 4) == CoreHeaderSize)
    return false;
  const uint32_t compression = ReadLittleEndian(data + InfoCompressionAt, 4);
  if (compression != Uncompressed && compression != BitFields)
    return false;
  const uint64_t width = ReadLittleEndian(data + InfoWidthAt, 4);
  const int64_t height = int32_t(ReadLittleEndian(data + InfoHeightAt, 4));
  const uint64_t rowBytes = (width * ReadLittleEndian(data + InfoBitCountAt, 2) + 31) / 32 * 4;
  const uint64_t needed = ReadLittleEndian(data + PixelOffsetAt, 4) +
                          rowBytes * uint64_t(height < 0 ? -height : height);
  return size < needed;
}

// The index of white in a palette, added when missing; a full palette without white gives its
// brightest entry.
int WhiteIndex(QList<QRgb> &table) {
  const QRgb white = qRgb(255, 255, 255);
  if (const auto found = std::find(table.begin(), table.end(), white); found != table.end())
    return int(found - table.begin());
  if (table.size() < 256) {
    table.push_back(white);
    return int(table.size() - 1);
  }
  const auto brightest = std::max_element(table.begin(), table.end(),
                                          [](QRgb a, QRgb b) { return qGray(a) < qGray(b); });
  return int(brightest - table.begin());
}

int LogicalDpi() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? qRound(screen->logicalDotsPerInchY()) : DefaultDpi;
}

QRect ToQRect(const TRect &rect) {
  return QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

} // namespace

QColor ToQColor(TColor color) {
  return QColor::fromRgb(ToQRgb(color));
}

TCanvas::TCanvas(TBitmap &bitmap) : FBitmap(bitmap) {}

TCanvas::~TCanvas() {
  Release();
}

void TCanvas::Lock() {
  if (FLockCount++ == 0)
    Resume();
}

void TCanvas::Unlock() {
  if (FLockCount == 0)
    return;
  if (--FLockCount == 0) {
    Release();
    FBitmap.Changed();
  }
}

void TCanvas::Release() {
  if (FPainter) {
    FPainter->end();
    FPainter.reset();
  }
}

void TCanvas::Resume() {
  if (FLockCount == 0 || FPainter || !FBitmap.MakePaintable())
    return;
  FPainter = std::make_unique<QPainter>(&FBitmap.FImage);
}

template <typename TPaint> void TCanvas::Paint(TPaint paint) {
  FBitmap.FKeyedValid = false;
  if (FPainter) {
    paint(*FPainter);
    return;
  }
  if (!FBitmap.MakePaintable())
    return;
  {
    QPainter painter(&FBitmap.FImage);
    paint(painter);
  }
  FBitmap.Changed();
}

QFont TCanvas::Font() const {
  QFont font = QGuiApplication::font();
  // A size in pixels keeps what TextWidth measures and what TextOut writes the same on every
  // picture, whatever resolution its file named.
  font.setPixelSize(std::max(1, qRound(FontSize * LogicalDpi() / PointsPerInch)));
  font.setBold(FontStyle & fsBold);
  font.setItalic(FontStyle & fsItalic);
  font.setUnderline(FontStyle & fsUnderline);
  font.setStrikeOut(FontStyle & fsStrikeOut);
  if (FBitmap.Transparent() || FontQuality == TFontQuality::fqNonAntialiased)
    font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

void TCanvas::FillRect(const TRect &rect) {
  Paint([&](QPainter &painter) { painter.fillRect(ToQRect(rect), ToQColor(BrushColor)); });
}

void TCanvas::Draw(int x, int y, const TBitmap &source) {
  Paint([&](QPainter &painter) { painter.drawImage(QPoint(x, y), source.KeyedImage()); });
}

void TCanvas::StretchDraw(const TRect &rect, const TBitmap &source) {
  Paint([&](QPainter &painter) { painter.drawImage(ToQRect(rect), source.KeyedImage()); });
}

int TCanvas::TextWidth(std::string_view text) {
  return QFontMetrics(Font()).horizontalAdvance(
      QString::fromUtf8(text.data(), qsizetype(text.size())));
}

int TCanvas::TextHeight(std::string_view) {
  return QFontMetrics(Font()).height();
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  WriteText(x, y, text, nullptr);
}

void TCanvas::TextRect(const TRect &rect, int x, int y, std::string_view text) {
  WriteText(x, y, text, &rect);
}

void TCanvas::WriteText(int x, int y, std::string_view text, const TRect *clip) {
  const QFont font = Font();
  const QFontMetrics metrics(font);
  const QString line = QString::fromUtf8(text.data(), qsizetype(text.size()));
  Paint([&](QPainter &painter) {
    // A batch's painter goes on without the clipping.
    painter.save();
    if (clip)
      painter.setClipRect(ToQRect(*clip));
    if (BrushStyle == TBrushStyle::bsSolid)
      painter.fillRect(clip ? ToQRect(*clip)
                            : QRect(x, y, metrics.horizontalAdvance(line), metrics.height()),
                       ToQColor(BrushColor));
    painter.setFont(font);
    painter.setPen(ToQColor(FontColor));
    painter.drawText(QPoint(x, y + metrics.ascent()), line);
    painter.restore();
  });
}

TBitmap::TBitmap() : FCanvas(std::make_unique<TCanvas>(*this)) {}

TBitmap::~TBitmap() = default;

void TBitmap::SetWidth(int width) {
  Resize(width, FHeight);
}

void TBitmap::SetHeight(int height) {
  Resize(FWidth, height);
}

void TBitmap::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == FWidth && height == FHeight)
    return;
  QImage resized;
  if (width > 0 && height > 0) {
    const QImage::Format format = FImage.isNull() ? ImageFormatOf(FPixelFormat) : FImage.format();
    resized = Allocated(QImage(width, height, format));
    if (format == QImage::Format_Indexed8) {
      QList<QRgb> table = FImage.colorTable();
      const int white = WhiteIndex(table);
      resized.setColorTable(table);
      resized.fill(white);
    } else {
      resized.fill(Qt::white);
    }
    if (!FImage.isNull()) {
      const std::size_t rowBytes =
          std::size_t(std::min(width, FWidth)) * std::size_t(resized.depth() / 8);
      for (int y = 0; y < std::min(height, FHeight); ++y)
        std::memcpy(resized.scanLine(y), FImage.constScanLine(y), rowBytes);
    }
  }
  Replace(std::move(resized), FPixelFormat, width, height);
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format == FPixelFormat)
    return;
  QImage converted =
      FImage.isNull() ? QImage() : Allocated(FImage.convertToFormat(ImageFormatOf(format)));
  Replace(std::move(converted), format, FWidth, FHeight);
}

void TBitmap::SetTransparentColor(TColor color) {
  if (color == FTransparentColor)
    return;
  FTransparentColor = color;
  Changed();
}

void TBitmap::SetTransparent(bool transparent) {
  if (transparent == FTransparent)
    return;
  FTransparent = transparent;
  Changed();
}

void TBitmap::LoadFromStream(const uint8_t *data, std::size_t size) {
  if (!data || size == 0 || size > std::size_t(INT_MAX) || PixelRowsCut(data, size))
    throw EInvalidGraphic("The bytes do not hold a BMP picture");
  // Qt's own BMP reader, asked for by name: a reader that may guess the format loads every image
  // plugin first (GIF, ICO, JPEG and its library), which costs start-up time and memory.
  QBuffer bytes;
  bytes.setData(reinterpret_cast<const char *>(data), int(size));
  QImageReader reader(&bytes, "bmp");
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  if (image.isNull())
    throw EInvalidGraphic("The bytes do not hold a BMP picture");
  // Qt reads a 24-bit file as 32 bits a pixel and a 1- or 4-bit one as a palette picture; the
  // bitmap keeps the depth of its file where it has one.
  TPixelFormat format = TPixelFormat::pf32bit;
  if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
      image.format() == QImage::Format_MonoLSB) {
    image = Allocated(image.convertToFormat(QImage::Format_Indexed8));
    format = TPixelFormat::pf8bit;
  } else if (BmpBitCount(data, size) == TrueColourBits) {
    image = Allocated(image.convertToFormat(QImage::Format_RGB888));
    format = TPixelFormat::pf24bit;
  } else if (image.format() != QImage::Format_ARGB32) {
    image = Allocated(image.convertToFormat(QImage::Format_RGB32));
  }
  const int width = image.width(), height = image.height();
  Replace(std::move(image), format, width, height);
}

void TBitmap::Assign(const TBitmap &source) {
  if (&source == this)
    return;
  FTransparentColor = source.FTransparentColor;
  FTransparent = source.FTransparent;
  // A deep copy: a batch's painter may still be writing into the source.
  Replace(source.FImage.isNull() ? QImage() : Allocated(source.FImage.copy()), source.FPixelFormat,
          source.FWidth, source.FHeight);
}

void TBitmap::Mask(TColor transparentColor) {
  QImage mask;
  if (IsColour(transparentColor) && !FImage.isNull()) {
    // One bit a pixel, set where the picture has the colour; a set bit reads as white.
    const QImage source = Allocated(FImage.convertToFormat(QImage::Format_RGB32));
    mask = Allocated(Allocated(source.createMaskFromColor(ToQRgb(transparentColor)))
                         .convertToFormat(QImage::Format_RGB32));
  } else if (!FImage.isNull()) {
    // No colour: no pixel has it.
    mask = Allocated(QImage(FWidth, FHeight, QImage::Format_RGB32));
    mask.fill(Qt::black);
  }
  Replace(std::move(mask), TPixelFormat::pf32bit, FWidth, FHeight);
}

TColor TBitmap::Pixel(int x, int y) const {
  if (!FImage.valid(x, y))
    return clNone;
  return FromQRgb(FImage.pixel(x, y));
}

const QImage &TBitmap::KeyedImage() const {
  const bool keyed = FTransparent && IsColour(FTransparentColor);
  // Painters draw an opaque picture without converting it only from 32 bits a pixel; a 24-bit
  // tile converted on every draw took nine times as long.
  const bool convertedOnDraw = !FImage.hasAlphaChannel() && FImage.format() != QImage::Format_RGB32;
  if (FImage.isNull() || (!keyed && !convertedOnDraw))
    return FImage;
  if (!FKeyedValid) {
    FKeyed = keyed ? Keyed() : FImage.convertToFormat(QImage::Format_RGB32);
    FKeyedValid = true;
  }
  return FKeyed;
}

QImage TBitmap::Keyed() const {
  // An opaque picture reads the same premultiplied, so it is converted once; one with alpha is
  // keyed before it is premultiplied. A turn keys 21 piece pictures for the list icons.
  const bool opaque = !FImage.hasAlphaChannel();
  QImage keyed =
      FImage.convertToFormat(opaque ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
  const QRgb key = ToQRgb(FTransparentColor) & RgbMask;
  const int width = keyed.width(), height = keyed.height();
  for (int y = 0; y < height; ++y) {
    QRgb *line = reinterpret_cast<QRgb *>(keyed.scanLine(y));
    for (int x = 0; x < width; ++x)
      if ((line[x] & RgbMask) == key)
        line[x] = 0;
  }
  return opaque ? keyed : keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TBitmap::Changed() {
  FKeyedValid = false;
  if (OnChange)
    OnChange();
}

bool TBitmap::MakePaintable() {
  if (FImage.isNull())
    return false;
  // A painter cannot draw on a palette picture: it is painted as a 32-bit one.
  if (FImage.format() == QImage::Format_Indexed8) {
    FImage = Allocated(FImage.convertToFormat(QImage::Format_RGB32));
    FPixelFormat = TPixelFormat::pf32bit;
  }
  return true;
}

void TBitmap::Replace(QImage image, TPixelFormat format, int width, int height) {
  FCanvas->Release();
  FImage = std::move(image);
  FPixelFormat = format;
  FWidth = width;
  FHeight = height;
  FCanvas->Resume();
  Changed();
}
