// The players' markers: a circle per colour with the number of squares that player has left.
#include "ui/uteammarkers.h"

#include <QLabel>

#include "engine/ugameboard.h"
#include "toolkit/ufonts.h"
#include "toolkit/ushape.h"
#include "ui/uteams.h"

namespace {
constexpr int CircleTop = 67;
constexpr int CircleSize = 25;
constexpr int NumberTop = 73;
constexpr QSize NumberSize(14, 13);
constexpr TColor OutlineColor = clBlack;
constexpr int OutlineWidth = 2;
} // namespace

TTeamMarkers::TTeamMarkers(QWidget *parent) {
  // The numbers are created after the circles, so that they are drawn over them.
  for (std::size_t i = 0; i < TeamLooks.size(); ++i) {
    auto *circle = new TShape(parent);
    circle->SetShape(TShapeType::stCircle);
    circle->SetBrushColor(TeamLooks[i].Fill);
    circle->SetPenColor(OutlineColor);
    circle->SetPenWidth(OutlineWidth);
    circle->SetPenStyle(TPenStyle::psClear);
    circle->setGeometry(TeamLooks[i].CircleLeft, CircleTop, CircleSize, CircleSize);
    FCircles[i] = circle;
  }
  for (std::size_t i = 0; i < TeamLooks.size(); ++i) {
    auto *number = new QLabel(QStringLiteral("0"), parent);
    number->setGeometry({QPoint(TeamLooks[i].LabelLeft, NumberTop), NumberSize});
    number->setAlignment(Qt::AlignCenter);
    number->setFont(FormFont());
    QPalette colours = number->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    number->setPalette(colours);
    FNumbers[i] = number;
  }
}

TShape *TTeamMarkers::Circle(int32_t team) const {
  return FCircles[TeamIndex(team)];
}

QLabel *TTeamMarkers::Number(int32_t team) const {
  return FNumbers[TeamIndex(team)];
}

void TTeamMarkers::Outline(int32_t team) {
  for (std::size_t i = 0; i < TeamLooks.size(); ++i)
    FCircles[i]->SetPenStyle(TeamLooks[i].Team == team ? TPenStyle::psSolid : TPenStyle::psClear);
}

void TTeamMarkers::ClearNumbers() {
  for (QLabel *number : FNumbers)
    number->setText(QStringLiteral("0"));
}

void TTeamMarkers::Name(const std::function<QString(int32_t)> &name) {
  for (std::size_t i = 0; i < TeamLooks.size(); ++i)
    FNumbers[i]->setAccessibleName(name(TeamLooks[i].Team));
}
