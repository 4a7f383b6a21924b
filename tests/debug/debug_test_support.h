// Helpers of the debug window's tests: readable texts in failure messages, and text contrast.
#pragma once

#include <QColor>
#include <QString>
#include <algorithm>
#include <cmath>
#include <ostream>

// Prints a QString, alone or in a QStringList, as its text.
inline void PrintTo(const QString &text, std::ostream *out) {
  *out << '"' << text.toStdString() << '"';
}

// The contrast ratio of two colours by their relative luminance, from 1 (equal) to 21.
inline double ContrastRatio(const QColor &a, const QColor &b) {
  const auto luminance = [](const QColor &colour) {
    const auto linear = [](double channel) {
      return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
