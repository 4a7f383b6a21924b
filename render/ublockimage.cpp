// Loads the built-in tile images from their hexadecimal BMP text.
#include "render/ublockimage.h"

#include <exception>
#include <vector>

#include "toolkit/ubitmap.h"

namespace {

// The value of a hexadecimal digit (either case), or -1 for any other character.
int HexValue(char digit) {
  if (digit >= '0' && digit <= '9')
    return digit - '0';
  if (digit >= 'A' && digit <= 'F')
    return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f')
    return digit - 'a' + 10;
  return -1;
}

} // namespace

bool LoadBitmapFromHex(std::string_view hex, TBitmap *bitmap) {
  if (!bitmap)
    return false;
  // Pairs of digits become bytes up to the first pair that is not two digits; a lone last
  // digit is such a pair.
  std::vector<uint8_t> bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
    const int high = HexValue(hex[at]), low = HexValue(hex[at + 1]);
    if (high < 0 || low < 0)
      break;
    bytes.push_back(uint8_t(high << 4 | low));
  }
  try {
    bitmap->LoadFromStream(bytes.data(), bytes.size());
  } catch (const std::exception &) {
    return false;
  }
  return true;
}

bool LoadBlockImage(int8_t index, TBitmap *bitmap) {
  const bool known = index >= 0 && index < BlockImageCount;
  return LoadBitmapFromHex(known ? BlockImageHex[index] : std::string_view(), bitmap);
}
