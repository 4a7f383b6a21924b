// The players' markers: a circle per colour with the number of squares that player has left, the
// circle of the player to move outlined.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class TShape;

class TTeamMarkers {
public:
  // The circles and the numbers on them, in turn order; the form made them.
  TTeamMarkers(const std::array<TShape *, 4> &circles, const std::array<QLabel *, 4> &numbers);

  // The team's number shows the count; a value that is no team changes nothing.
  void Number(int32_t team, int32_t count);
  // Every number shows "0".
  void ClearNumbers();
  // Outlines the team's circle alone; a value that is no team outlines none.
  void Outline(int32_t team);
  // Gives each number the name a screen reader reads for its team, told whether its circle is the
  // outlined one, so that the names say what the outline shows.
  void Name(const std::function<QString(int32_t team, bool outlined)> &name);

private:
  std::array<TShape *, 4> FCircles;
  std::array<QLabel *, 4> FNumbers;
  int32_t FOutlined = 0;
};
