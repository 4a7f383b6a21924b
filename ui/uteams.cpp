// The four colours as the players read their names.
#include "ui/uteams.h"

#include "engine/ugameboard.h"

const std::array<TTeamNames, 4> TeamNames = {{
    {tmRed, "Red", "빨강"},
    {tmBlue, "Blue", "파랑"},
    {tmGreen, "Green", "초록"},
    {tmYellow, "Yellow", "노랑"},
}};

const char *EnglishTeamName(int32_t team) {
  return TeamIndex(team) < 0 ? "" : TeamNames[TeamIndex(team)].English;
}

const char *KoreanTeamName(int32_t team) {
  return TeamIndex(team) < 0 ? "" : TeamNames[TeamIndex(team)].Korean;
}
