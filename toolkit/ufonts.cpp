// The windows' font, the substitutes for the faces the windows ask for, and the Hangul check.
#include "toolkit/ufonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace {

const QString FormFace = QStringLiteral("MS Sans Serif");
constexpr int FormFontPoints = 8;

// The face the windows were designed with; it shows Latin and Hangul in matching weights.
const QString PreferredFace = QStringLiteral("NanumGothic");

// The Korean face the windows were laid out with; "MS Sans Serif" has no Hangul of its own.
const QString KoreanFace = QStringLiteral("굴림");

QString FindHangulFace() {
  const QStringList korean = QFontDatabase::families(QFontDatabase::Korean);
  if (korean.contains(PreferredFace))
    return PreferredFace;
  return korean.isEmpty() ? QString() : korean.first();
}

} // namespace

QString InstallFontSubstitutions() {
  const QString face = FindHangulFace();
  if (face.isEmpty())
    return face;
  for (const QString &family : {FormFace, QStringLiteral("Gulim"), KoreanFace})
    QFont::insertSubstitutions(family, {face});
  return face;
}

bool HangulFontAvailable(const QFont &font) {
  return QFontMetrics(font).inFont(QChar(u'넷'));
}

QFont FormFont() {
  return QFont(FormFace, FormFontPoints);
}
