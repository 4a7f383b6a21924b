// The four colours as the main window shows and names them: one row per team, in turn order.
#pragma once

#include <array>
#include <cstdint>

#include "toolkit/ubitmap.h"

struct TTeamLook {
  int32_t Team;
  // As the winner's message names the colour.
  const char *EnglishName;
  // As everything else the players read names it.
  const char *KoreanName;
  // The marker's circle: its fill and its left edge; its number is centred on it.
  TColor Fill;
  int32_t CircleLeft;
  int32_t LabelLeft;
};

extern const std::array<TTeamLook, 4> TeamLooks;

// The row of a team; the team must be exactly one of the four.
const TTeamLook &TeamLook(int32_t team);
// The Korean name of a team's colour; empty for a value that is not exactly one team.
const char *KoreanTeamName(int32_t team);
