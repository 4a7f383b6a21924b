// The process-wide diagnostics sink and the silent sink used while none is attached.
#include "engine/udiagnostics.h"

namespace {

class TSilentSink final : public TDiagnosticsSink {
public:
  void Log(std::string_view) override {}
  void ShowBoard(const int32_t *) override {}
  void ShowPiece(const int32_t *) override {}
  void ShowDebug(const int32_t *) override {}
};

TSilentSink SilentSink;
TDiagnosticsSink *AttachedSink = nullptr;

} // namespace

void SetDiagnosticsSink(TDiagnosticsSink *sink) {
  AttachedSink = sink;
}

TDiagnosticsSink &Diagnostics() {
  return AttachedSink ? *AttachedSink : SilentSink;
}
