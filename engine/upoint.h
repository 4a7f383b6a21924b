// A point of two signed 32-bit coordinates: pixels (X right, Y down) or a drop point.
#pragma once

#include <cstdint>

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPoint &, const TPoint &) = default;
};
