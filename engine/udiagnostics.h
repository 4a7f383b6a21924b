// The diagnostics sink: where the engine, the renderer and the windows report what they do.
#pragma once

#include <cstdint>
#include <string_view>

// Receives the log lines (UTF-8) and the grids of cell words that the game reports.
// The debug window implements it; tests attach a recording sink.
class TDiagnosticsSink {
public:
  virtual ~TDiagnosticsSink() = default;
  virtual void Log(std::string_view text) = 0;
  // The 22 x 22 board grid.
  virtual void ShowBoard(const int32_t *words) = 0;
  // The 7 x 7 grid of the chosen piece.
  virtual void ShowPiece(const int32_t *words) = 0;
  // The 7 x 7 board window that the last placement check compared with the piece.
  virtual void ShowDebug(const int32_t *words) = 0;
};

// Attaches the process-wide sink; nullptr detaches it, and reports then go nowhere.
void SetDiagnosticsSink(TDiagnosticsSink *sink);

// The process-wide sink: the attached one, or one that drops every report.
TDiagnosticsSink &Diagnostics();
