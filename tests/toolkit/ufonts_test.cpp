// The faces the windows ask for resolve to one face that shows Hangul.
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

#include "toolkit/ufonts.h"

TEST(FontSubstitutes, WindowAndGridFacesResolveToTheHangulFace) {
  // The face the substitutions point at has to be installed, so the test is skipped when it is
  // not.
  if (!QFontDatabase::families(QFontDatabase::Korean).contains(QStringLiteral("NanumGothic")))
    GTEST_SKIP() << "NanumGothic is not installed";
  EXPECT_EQ(InstallFontSubstitutions(), QStringLiteral("NanumGothic"));
  // Both a Latin name and both spellings of Gulim, each at point size 8, must resolve through the
  // substitution table to that face.
  for (const char *family : {"MS Sans Serif", "Gulim", "굴림"}) {
    const QFont font(QString::fromUtf8(family), 8);
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("NanumGothic")) << family;
    EXPECT_TRUE(HangulFontAvailable(font)) << family;
  }
}

TEST(FontSubstitutes, AFaceWithoutHangulDoesNotReachIt) {
  QFont latinOnly(QStringLiteral("DejaVu Sans"), 8);
  // Without merging, no glyphs are borrowed from other fonts, so only this face's own characters
  // count.
  latinOnly.setStyleStrategy(QFont::NoFontMerging);
  if (QFontInfo(latinOnly).family() != QStringLiteral("DejaVu Sans"))
    GTEST_SKIP() << "DejaVu Sans is not installed";
  EXPECT_FALSE(HangulFontAvailable(latinOnly));
}
