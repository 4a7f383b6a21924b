// The texts that real play puts in the grids: every text of one colour fits its cell at the
// screen scales 1 and 2; the longer texts of several colours are there to read in the tooltips.
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTableWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <set>

#include "debug/ufrmdebug.h"
#include "tests/debug/debug_test_support.h"
#include "tests/debug/played_words.h"

namespace {

constexpr int32_t GamesPerMode = 40;
constexpr uint32_t Seed = 20260101;

// Whether every letter of the text belongs to the colour of its first letter: the team letter
// itself and the marks N, D and M. A wall's "X" counts as one colour too.
bool OfOneColour(const QString &text) {
  if (text.isEmpty() || text == QStringLiteral("X"))
    return !text.isEmpty();
  const QChar team = text.front();
  return std::all_of(text.begin(), text.end(), [team](QChar letter) {
    return letter == team || letter == u'/' || letter == u'N' || letter == u'D' || letter == u'M';
  });
}

// How far right of its start the text leaves ink, in pixels of the window, when drawn at a
// screen scale: each window pixel is then scale × scale pixels of the screen.
double InkWidth(const QFont &font, const QString &text, int scale) {
  const int width = 4 * QFontMetrics(font).horizontalAdvance(text) + 8;
  QImage picture(width * scale, 20 * scale, QImage::Format_RGB32);
  picture.setDevicePixelRatio(scale);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, 0, width, 20), Qt::AlignLeft | Qt::AlignVCenter, text);
  painter.end();
  int right = 0;
  for (int x = 0; x < picture.width(); ++x)
    for (int y = 0; y < picture.height(); ++y)
      if (picture.pixel(x, y) != qRgb(255, 255, 255))
        right = x + 1;
  return double(right) / scale;
}

TEST(GridText, EveryTextOfOneColourFitsItsCellAtScaleOneAndTwo) {
  QStringList oneColour;
  for (const int32_t word : WordsOfPlay(GamesPerMode, Seed))
    if (const QString text = CellText(word); OfOneColour(text))
      oneColour << text;
  oneColour.sort();
  // Play reaches every text one colour can give: a covered cell with a later corner mark of its
  // own colour, but never its own edge mark (no square lies beside its own colour).
  QStringList expected{QStringLiteral("X")};
  for (const char *team : {"B", "G", "R", "Y"})
    for (const char *form : {"%1///M", "%1//%1D/", "%1//%1D/M", "%1/%1N//", "%1/%1N/%1D/"})
      expected << QString::fromLatin1(form).arg(QLatin1String(team));
  expected.sort();
  EXPECT_EQ(oneColour, expected);

  QWidget owner;
  auto *form = new TfrmDebug(&owner);
  const QTableWidget *grid = form->StringGridBoard;
  const QFont font = grid->font();
  // The ordinary drawing keeps this far from each side of a cell.
  const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
  const int room = grid->columnWidth(0) - 2 * margin;
  EXPECT_LE(QFontMetrics(font).height(), grid->rowHeight(0) - 3);
  for (const QString &text : expected) {
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(text), room) << text.toStdString();
    for (const int scale : {1, 2})
      EXPECT_LE(InkWidth(font, text, scale), room) << text.toStdString() << " at scale " << scale;
  }
}

} // namespace
