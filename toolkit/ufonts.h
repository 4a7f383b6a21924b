// The windows' font, and the substitutes that make the faces they ask for show Latin and Hangul
// in one face.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

// The log line for a machine on which no face shows Hangul.
constexpr std::string_view NoHangulFontMessage =
    "No installed font shows Korean letters; Korean texts appear as empty boxes "
    "(install fonts-nanum)";

// Maps "MS Sans Serif", "Gulim" and "굴림" to one installed face that has Hangul, NanumGothic
// where it is installed. Returns that face, or an empty text when none is installed.
// Needs the application object.
QString InstallFontSubstitutions();

// Whether the font (or the face that stands in for it) reaches a Hangul letter. Asked about the
// windows' own font, the check loads nothing that their first paint would not load anyway.
bool HangulFontAvailable(const QFont &font);

// The font of every window of the program: "MS Sans Serif" at 8 points, or the face that stands in
// for it (see InstallFontSubstitutions).
QFont FormFont();
