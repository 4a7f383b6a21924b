// Loads the built-in tile images from their hexadecimal BMP text.
#include "render/ublockimage.h"

#include <QByteArray>

#include <algorithm>
#include <exception>

#include "toolkit/ubitmap.h"

bool LoadBitmapFromHex(std::string_view hex, TBitmap *bitmap) {
  if (!bitmap)
    return false;
  // Pairs of digits become bytes up to the first pair that is not two digits; a lone last
  // digit is such a pair. (Qt's decoder alone would skip any other character and go on.)
  const auto digits = std::find_if_not(hex.begin(), hex.end(), [](char digit) {
    return (digit >= '0' && digit <= '9') || (digit >= 'A' && digit <= 'F') ||
           (digit >= 'a' && digit <= 'f');
  });
  const auto pairs = static_cast<qsizetype>(digits - hex.begin()) & ~qsizetype(1);
  const QByteArray bytes = QByteArray::fromHex(QByteArray::fromRawData(hex.data(), pairs));
  try {
    bitmap->LoadFromStream(reinterpret_cast<const uint8_t *>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size()));
  } catch (const std::exception &) {
    return false;
  }
  return true;
}

bool LoadBlockImage(int8_t index, TBitmap *bitmap) {
  const bool known = index >= 0 && index < BlockImageCount;
  return LoadBitmapFromHex(known ? BlockImageHex[index] : std::string_view(), bitmap);
}
