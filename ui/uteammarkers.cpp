// The players' markers: a circle per colour with the number of squares that player has left.
#include "ui/uteammarkers.h"

#include <QLabel>

#include "engine/ugameboard.h"
#include "toolkit/ushape.h"

TTeamMarkers::TTeamMarkers(const std::array<TShape *, 4> &circles,
                           const std::array<QLabel *, 4> &numbers)
    : FCircles(circles), FNumbers(numbers) {}

void TTeamMarkers::Number(int32_t team, int32_t count) {
  // TeamIndex gives the slot in the four arrays, or a value below zero for a value that is no
  // team, which is then ignored.
  if (TeamIndex(team) >= 0)
    FNumbers[TeamIndex(team)]->setText(QString::number(count));
}

void TTeamMarkers::ClearNumbers() {
  for (QLabel *number : FNumbers)
    number->setText(QStringLiteral("0"));
}

void TTeamMarkers::Outline(int32_t team) {
  // Kept for Name, which tells each number whether its circle was outlined here; call Outline
  // before Name so the names say what the outline shows.
  FOutlined = TeamIndex(team) < 0 ? 0 : team;
  for (std::size_t i = 0; i < TeamOrder.size(); ++i)
    FCircles[i]->SetPenStyle(TeamOrder[i] == FOutlined ? TPenStyle::psSolid : TPenStyle::psClear);
}

void TTeamMarkers::Name(const std::function<QString(int32_t, bool)> &name) {
  for (std::size_t i = 0; i < TeamOrder.size(); ++i)
    FNumbers[i]->setAccessibleName(name(TeamOrder[i], TeamOrder[i] == FOutlined));
}
