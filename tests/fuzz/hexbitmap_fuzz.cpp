// Fuzz target: random text through the loader of hexadecimal BMP text, which must either refuse
// it or give a whole picture, and never read past the text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "render/ublockimage.h"
#include "tests/fuzz/fuzz_support.h"
#include "toolkit/ubitmap.h"

namespace {

// The picture's storage matches the pixel format the bitmap reports.
bool FormatMatches(const TBitmap &bitmap) {
  switch (bitmap.PixelFormat()) {
  case TPixelFormat::pf8bit:
    return bitmap.Image().format() == QImage::Format_Indexed8;
  case TPixelFormat::pf24bit:
    return bitmap.Image().format() == QImage::Format_RGB888;
  case TPixelFormat::pf32bit:
  case TPixelFormat::pfDevice:
    return bitmap.Image().depth() == 32;
  }
  return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  StartOffscreenApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  // A buffer of exactly the text's length, so that reading one character past it is caught.
  const std::unique_ptr<char[]> text(new char[size]);
  std::memcpy(text.get(), data, size);

  TBitmap bitmap;
  if (!LoadBitmapFromHex(std::string_view(text.get(), size), &bitmap))
    return 0;
  Require(bitmap.Width() > 0 && bitmap.Height() > 0, "a loaded picture has a size");
  Require(bitmap.Image().width() == bitmap.Width() && bitmap.Image().height() == bitmap.Height(),
          "a loaded picture is as large as the bitmap says");
  Require(FormatMatches(bitmap), "a loaded picture is stored in the bitmap's pixel format");
  // Its far corner can be read, and it can be keyed and painted on.
  bitmap.Pixel(bitmap.Width() - 1, bitmap.Height() - 1);
  bitmap.SetTransparentColor(clFuchsia);
  bitmap.SetTransparent(true);
  bitmap.KeyedImage();
  TCanvas &canvas = bitmap.Canvas();
  canvas.BrushColor = clWhite;
  canvas.FillRect({0, 0, 1, 1});
  Require(bitmap.Pixel(0, 0) == clWhite, "a loaded picture takes paint");
  return 0;
}
