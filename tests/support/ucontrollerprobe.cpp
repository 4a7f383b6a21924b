// The tests' one way into the game controller's own parts.
#include "tests/support/ucontrollerprobe.h"

#include "engine/udiagnostics.h"
#include "render/ugraphicprc.h"
#include "tests/support/urulestestsupport.h"

void TControllerProbe::LayBoard(TPlayMorvane &game, const std::vector<std::string> &rows) {
  ::LayBoard(game.FBoard->Cells, rows);
  game.FRenderer->UpdateBoard(game.FBoard->Cells);
  Diagnostics().ShowBoard(game.FBoard->Cells);
}
