// The four colours as the players read their names: one row per team, in turn order.
#pragma once

#include <array>
#include <cstdint>

struct TTeamNames {
  int32_t Team;
  // As the winner's message names the colour.
  const char *English;
  // As everything else the players read names it.
  const char *Korean;
};

extern const std::array<TTeamNames, 4> TeamNames;

// The English name of a team's colour, as the winner's message has it; the Korean name, as
// everything else has it. Empty for a value that is not exactly one team.
const char *EnglishTeamName(int32_t team);
const char *KoreanTeamName(int32_t team);
