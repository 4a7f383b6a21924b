// The faces the windows ask for resolve to one face that shows Hangul.
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

#include "toolkit/ufonts.h"

TEST(FontSubstitutes, WindowAndGridFacesResolveToTheHangulFace) {
  if (!QFontDatabase::families(QFontDatabase::Korean).contains(QStringLiteral("NanumGothic")))
    GTEST_SKIP() << "NanumGothic is not installed";
  EXPECT_EQ(InstallFontSubstitutions(), QStringLiteral("NanumGothic"));
  for (const char *family : {"MS Sans Serif", "Gulim", "굴림"})
    EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(family), 8)).family(),
              QStringLiteral("NanumGothic"))
        << family;
  EXPECT_TRUE(HangulFontAvailable());
}
