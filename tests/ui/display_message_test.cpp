// The line for a display that cannot be opened, built from the platforms Qt tried: each attempt
// named with the reason it failed, in Korean and English, and the way out.
#include <gtest/gtest.h>

#include <QStringList>

#include "ui/ustartup.h"

namespace {

struct TMessageCase {
  const char *Name;
  QList<TPlatformAttempt> Attempts;
  QString Display;
  QString WaylandDisplay;
  // Words the line must hold, and words it must not.
  QStringList Holds;
  QStringList Lacks;
};

const TPlatformAttempt X11{QStringLiteral("xcb"), true};
const TPlatformAttempt Wayland{QStringLiteral("wayland"), true};
const TPlatformAttempt NoWaylandPlugin{QStringLiteral("wayland"), false};

TEST(TCannotOpenDisplayTest, NamesEachPlatformTriedWithWhyItFailedAndTheWayOut) {
  const QString noDisplay =
      QString::fromUtf8(NoDisplayMessage.data(), qsizetype(NoDisplayMessage.size()));
  const TMessageCase cases[] = {
      {"nothing named, X11 tried", {X11}, {}, {}, {noDisplay}, {}},
      // Qt's own messages switched off (QT_LOGGING_RULES): the variables are all there is.
      {"nothing named, no attempt heard of", {}, {}, {}, {noDisplay}, {}},
      {"a dead X server",
       {X11},
       ":77",
       {},
       {"X11: no X server answers (DISPLAY=:77)", "X 서버가 없음(DISPLAY=:77)"},
       {"Wayland", "qt6-wayland", "no display found"}},
      {"a Wayland display without Qt's plugin, and no X server",
       {NoWaylandPlugin, X11},
       {},
       "wayland-0",
       {"Wayland: Qt's Wayland plugin is missing (package qt6-wayland); X11: no X server answers "
        "(DISPLAY is not set)",
        "Wayland 플러그인이 설치되어 있지 않음", "DISPLAY 설정 안 됨",
        "or install the package qt6-wayland", "qt6-wayland 패키지를 설치하십시오"},
       {"no compositor"}},
      {"Wayland asked for without Qt's plugin",
       {NoWaylandPlugin},
       {},
       {},
       {"Wayland: Qt's Wayland plugin is missing", "or install the package qt6-wayland"},
       {"X11", "no display found"}},
      {"a dead Wayland socket and no X server",
       {Wayland, X11},
       {},
       "wl-gone",
       {"Wayland: no compositor answers (WAYLAND_DISPLAY=wl-gone); X11: no X server answers "
        "(DISPLAY is not set)",
        "응답하는 컴포지터가 없음(WAYLAND_DISPLAY=wl-gone)"},
       {"install"}},
      {"Wayland asked for with no compositor",
       {Wayland},
       {},
       {},
       {"Wayland: no compositor answers (WAYLAND_DISPLAY is not set)",
        "WAYLAND_DISPLAY 설정 안 됨"},
       {"X11", "install"}},
      {"both platforms named, neither answers",
       {{QStringLiteral("wayland-egl"), true}, X11},
       ":77",
       "wl-gone",
       {"Wayland: no compositor answers (WAYLAND_DISPLAY=wl-gone); X11: no X server answers "
        "(DISPLAY=:77)"},
       {}},
      {"a platform Qt does not have",
       {{QStringLiteral("bogus"), false}},
       {},
       {},
       {"no Qt platform plugin \"bogus\"", "Qt 플랫폼 플러그인 \"bogus\"이(가) 없음"},
       {"X11", "install"}},
      {"a platform that could not start",
       {{QStringLiteral("eglfs"), true}},
       {},
       {},
       {"the Qt platform \"eglfs\" could not start"},
       {}},
      {"variables set but no attempt heard of",
       {},
       ":77",
       "wl-gone",
       {"cannot open a display: WAYLAND_DISPLAY=wl-gone; DISPLAY=:77."},
       {}},
      // A value is shown as it is, even one that looks like a place for text.
      {"a value with a percent sign", {X11}, "%2", {}, {"(DISPLAY=%2)"}, {}},
  };
  for (const TMessageCase &messageCase : cases) {
    SCOPED_TRACE(messageCase.Name);
    const QString line = CannotOpenDisplayMessage(messageCase.Attempts, messageCase.Display,
                                                  messageCase.WaylandDisplay);
    EXPECT_FALSE(line.contains(QLatin1Char('\n'))) << line.toStdString();
    EXPECT_TRUE(line.startsWith(QLatin1String("morvane: "))) << line.toStdString();
    // The player's Korean, then the English of the terminal, with the way out in both.
    const qsizetype english = line.indexOf(QLatin1String(" / "));
    ASSERT_GT(english, 0) << line.toStdString();
    EXPECT_TRUE(line.left(english).contains(QStringLiteral("설정하십시오"))) << line.toStdString();
    EXPECT_TRUE(line.mid(english).contains(QLatin1String("set DISPLAY or WAYLAND_DISPLAY")))
        << line.toStdString();
    for (const QString &word : messageCase.Holds)
      EXPECT_TRUE(line.contains(word))
          << "lacks \"" << word.toStdString() << "\": " << line.toStdString();
    for (const QString &word : messageCase.Lacks)
      EXPECT_FALSE(line.contains(word))
          << "holds \"" << word.toStdString() << "\": " << line.toStdString();
  }
}

} // namespace
