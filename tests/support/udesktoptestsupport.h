// Helpers of the window suites for a desktop's colours: a dark theme, and the contrast of text.
#pragma once

#include <QColor>
#include <QPalette>
#include <algorithm>
#include <cmath>

// The contrast ratio of two colours by their relative luminance, from 1 (equal) to 21.
inline double ContrastRatio(const QColor &first, const QColor &second) {
  const auto luminance = [](const QColor &colour) {
    const auto linear = [](double channel) {
      return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
  };
  const double lighter = std::max(luminance(first), luminance(second));
  const double darker = std::min(luminance(first), luminance(second));
  return (lighter + 0.05) / (darker + 0.05);
}

// The colours of a dark desktop theme, as a dark Qt style or platform theme gives them.
inline QPalette DarkDesktopPalette() {
  QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::ToolTipText})
    dark.setColor(role, QColor(235, 235, 235));
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::AlternateBase, QColor(40, 40, 40));
  dark.setColor(QPalette::ToolTipBase, QColor(60, 60, 60));
  dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
  dark.setColor(QPalette::HighlightedText, QColor(20, 20, 20));
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    dark.setColor(QPalette::Disabled, role, QColor(110, 110, 110));
  return dark;
}
