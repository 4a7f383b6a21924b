// Helpers shared by the test suites: a diagnostics sink that records, and the names of the teams.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/udiagnostics.h"
#include "engine/ugameboard.h"
#include "engine/upiece.h"

// Keeps every report while it is attached, from its construction to its destruction.
class TRecordingSink final : public TDiagnosticsSink {
public:
  TRecordingSink() { SetDiagnosticsSink(this); }
  ~TRecordingSink() override { SetDiagnosticsSink(nullptr); }
  TRecordingSink(const TRecordingSink &) = delete;
  TRecordingSink &operator=(const TRecordingSink &) = delete;

  void Log(std::string_view text) override { FLines.emplace_back(text); }
  void ShowBoard(const int32_t *) override { ++FBoards; }
  void ShowPiece(const int32_t *) override { ++FPieces; }
  void ShowDebug(const int32_t *words) override {
    ++FDebugs;
    std::copy_n(words, PieceGridCells, FLastDebug.begin());
  }

  std::vector<std::string> FLines;
  int32_t FBoards = 0;
  int32_t FPieces = 0;
  int32_t FDebugs = 0;
  std::array<int32_t, PieceGridCells> FLastDebug{};
};

// The colour's English name, as the winner's message and the test journals spell it.
inline std::string TeamName(int32_t team) {
  switch (team) {
  case tmRed:
    return "Red";
  case tmBlue:
    return "Blue";
  case tmGreen:
    return "Green";
  case tmYellow:
    return "Yellow";
  default:
    return "team " + std::to_string(team);
  }
}
