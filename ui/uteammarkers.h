// The players' markers: a circle per colour with the number of squares that player has left, the
// circle of the player to move outlined.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QWidget;
class TShape;

class TTeamMarkers {
public:
  // Creates the four circles and then the four numbers on them, in turn order, in the parent.
  explicit TTeamMarkers(QWidget *parent);

  // The team must be exactly one of the four.
  TShape *Circle(int32_t team) const;
  QLabel *Number(int32_t team) const;
  // Outlines the team's circle alone; a value that is no team outlines none.
  void Outline(int32_t team);
  // Every number shows "0".
  void ClearNumbers();
  // Gives each number the name a screen reader reads for its team.
  void Name(const std::function<QString(int32_t team)> &name);

private:
  std::array<TShape *, 4> FCircles{};
  std::array<QLabel *, 4> FNumbers{};
};
