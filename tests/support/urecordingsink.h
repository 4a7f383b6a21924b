// A diagnostics sink that keeps every report, for tests that read what the game reported.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/udiagnostics.h"
#include "engine/upiece.h"

// Attached from its construction to its destruction. Each log text becomes lines as the debug
// window shows them (a final line break only ends the text). Every report also goes on to the
// next sink, if one is given, which is attached again when the recorder goes.
class TRecordingSink final : public TDiagnosticsSink {
public:
  explicit TRecordingSink(TDiagnosticsSink *next = nullptr);
  ~TRecordingSink() override;
  TRecordingSink(const TRecordingSink &) = delete;
  TRecordingSink &operator=(const TRecordingSink &) = delete;

  void Log(std::string_view text) override;
  void ShowBoard(const int32_t *words) override;
  void ShowPiece(const int32_t *words) override;
  void ShowDebug(const int32_t *words) override;

  std::vector<std::string> FLines;
  int32_t FBoards = 0;
  int32_t FPieces = 0;
  int32_t FDebugs = 0;
  std::array<int32_t, PieceGridCells> FLastDebug{};

private:
  TDiagnosticsSink *FNext;
};
