// Runs a tool of a test to its end: the X tools, weston's tools.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs the tool with the environment given, in the folder given (this process's when empty), and
// returns what it printed; a tool that fails or hangs fails the test.
QByteArray RunTool(const QString &program, const QStringList &arguments,
                   const QProcessEnvironment &environment, const QString &folder = QString());
