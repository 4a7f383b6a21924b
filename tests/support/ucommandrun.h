// Runs a command on a display server of its own, for the programs that do so as xvfb-run does.
#pragma once

#include <QProcessEnvironment>
#include <QStringList>

// Runs the command line with the environment given, its input and output the caller's own, to
// its end; a TERM, INT or HUP sent to this process goes on to the command meanwhile. Returns the
// command's status, or 2, with a line on standard error that names the runner, when the command
// cannot start or does not end normally.
int RunCommand(const char *runner, const QStringList &command,
               const QProcessEnvironment &environment);
