// The About dialog's program picture, built into the program.
#pragma once

#include <string_view>

// Upper-case hexadecimal digits of a whole 68 x 102 BMP file, two per byte, high four bits first.
extern const std::string_view AboutPictureHex;
