// The check for a display that the program makes before Qt starts, which would abort the program
// without one.
#include <gtest/gtest.h>

#include <QByteArray>
#include <optional>
#include <vector>

#include "ui/ustartup.h"

namespace {

// Sets the variables that name a display for one case and puts them back afterwards.
class TDisplayVariables {
public:
  // Records whether each variable is set, not just its value, so an unset variable and an empty
  // one are told apart when restoring.
  TDisplayVariables() {
    for (const char *name : Names)
      FSaved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                       : std::nullopt);
  }
  ~TDisplayVariables() {
    for (std::size_t i = 0; i < std::size(Names); ++i)
      Set(Names[i], FSaved[i]);
  }
  // An empty but present value sets the variable to "", while nullopt removes it.
  static void Set(const char *name, const std::optional<QByteArray> &value) {
    if (value)
      qputenv(name, *value);
    else
      qunsetenv(name);
  }
  // FSaved follows this order, which the destructor relies on.
  static constexpr const char *Names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

private:
  std::vector<std::optional<QByteArray>> FSaved;
};

// A nullopt field means the variable is unset; Found is what DisplayNamed should return.
struct TDisplayCase {
  const char *Name;
  std::optional<QByteArray> Display;
  std::optional<QByteArray> Wayland;
  std::optional<QByteArray> Platform;
  std::vector<const char *> Arguments;
  bool Found;
};

TEST(TDisplayNamedTest, ADisplayOrAPlatformMustBeNamed) {
  // The second case sets all three variables to empty strings and expects false, so an empty value
  // counts as naming nothing.
  const TDisplayCase cases[] = {
      {"nothing", {}, {}, {}, {}, false},
      {"an empty DISPLAY", "", "", "", {}, false},
      {"an X display", ":0", {}, {}, {}, true},
      {"a Wayland display", {}, "wayland-0", {}, {}, true},
      {"a platform in the environment", {}, {}, "offscreen", {}, true},
      {"a platform argument", {}, {}, {}, {"-platform", "xcb"}, true},
      {"a platform argument with two dashes", {}, {}, {}, {"--platform", "xcb"}, true},
      {"other arguments", {}, {}, {}, {"-style", "fusion"}, false},
  };
  // Created before the loop, so the caller's environment comes back once every case has run.
  const TDisplayVariables saved;
  for (const TDisplayCase &displayCase : cases) {
    SCOPED_TRACE(displayCase.Name);
    TDisplayVariables::Set("DISPLAY", displayCase.Display);
    TDisplayVariables::Set("WAYLAND_DISPLAY", displayCase.Wayland);
    TDisplayVariables::Set("QT_QPA_PLATFORM", displayCase.Platform);
    // A program name takes argv[0], so the case's arguments start at index 1: {"morvane",
    // "-platform", "xcb"} gives 3.
    std::vector<const char *> arguments{"morvane"};
    arguments.insert(arguments.end(), displayCase.Arguments.begin(), displayCase.Arguments.end());
    EXPECT_EQ(DisplayNamed(static_cast<int>(arguments.size()), arguments.data()),
              displayCase.Found);
  }
}

} // namespace
