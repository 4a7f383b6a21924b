// A diagnostics sink that keeps every report and passes it on.
#include "tests/support/urecordingsink.h"

#include <algorithm>

// Attaches itself at once, so reports go to this recorder until it is destroyed.
TRecordingSink::TRecordingSink(TDiagnosticsSink *next) : FNext(next) {
  SetDiagnosticsSink(this);
}

TRecordingSink::~TRecordingSink() {
  // Hands back to the next sink only while this recorder is still the attached one, so a sink
  // attached after it is not pushed aside.
  if (&Diagnostics() == this)
    SetDiagnosticsSink(FNext);
}

void TRecordingSink::Log(std::string_view text) {
  if (FNext)
    FNext->Log(text);
  if (text.ends_with('\n'))
    text.remove_suffix(1);
  // Splits at each line break: "a\nb\n" gives "a" and "b", and an empty text gives one empty line;
  // a substr length of npos takes the rest.
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    FLines.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos)
      return;
    start = end + 1;
  }
}

void TRecordingSink::ShowBoard(const int32_t *words) {
  if (FNext)
    FNext->ShowBoard(words);
  ++FBoards;
}

void TRecordingSink::ShowPiece(const int32_t *words) {
  if (FNext)
    FNext->ShowPiece(words);
  ++FPieces;
}

void TRecordingSink::ShowDebug(const int32_t *words) {
  if (FNext)
    FNext->ShowDebug(words);
  ++FDebugs;
  // Keeps only the last debug grid; words must hold PieceGridCells values.
  std::copy_n(words, PieceGridCells, FLastDebug.begin());
}
