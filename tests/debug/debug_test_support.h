// Helpers of the debug window's tests: readable texts in failure messages.
#pragma once

#include <QString>
#include <ostream>

// Prints a QString, alone or in a QStringList, as its text.
inline void PrintTo(const QString &text, std::ostream *out) {
  *out << '"' << text.toStdString() << '"';
}
