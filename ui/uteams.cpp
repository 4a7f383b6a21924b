// The four colours as the main window shows and names them.
#include "ui/uteams.h"

#include "engine/ugameboard.h"

const std::array<TTeamLook, 4> TeamLooks = {{
    {tmRed, "Red", "빨강", RGBColor(255, 0, 0), 540, 546},
    {tmBlue, "Blue", "파랑", RGBColor(0, 0, 255), 572, 577},
    {tmGreen, "Green", "초록", RGBColor(0, 255, 0), 604, 609},
    {tmYellow, "Yellow", "노랑", RGBColor(255, 255, 0), 636, 642},
}};

const TTeamLook &TeamLook(int32_t team) {
  return TeamLooks[TeamIndex(team)];
}

const char *KoreanTeamName(int32_t team) {
  return TeamIndex(team) < 0 ? "" : TeamLook(team).KoreanName;
}
