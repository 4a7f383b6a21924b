// The cells round a cell, row by row as runs of equal content, clipped to the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/usurroundings.h"
#include "tests/support/urulestestsupport.h"

namespace {

// A row a line, "row: first-last what, ...", one column alone without its dash; what is '.' an
// empty cell, '#' a wall, a team's letter its square and the letter in lower case its uncovered
// start corner.
std::vector<std::string> Describe(const std::vector<TSurroundingRow> &rows) {
  std::vector<std::string> lines;
  for (const TSurroundingRow &row : rows) {
    std::string line = std::to_string(row.Row) + ":";
    for (const TContentRun &run : row.Runs) {
      const TCellContent &content = run.Content;
      const char what = content.Kind == TCellContent::Empty  ? '.'
                        : content.Kind == TCellContent::Wall ? '#'
                        : content.Kind == TCellContent::Square
                            ? TeamLetter(content.Team)
                            : static_cast<char>(TeamLetter(content.Team) - 'A' + 'a');
      line += (line.back() == ':' ? " " : ", ") + std::to_string(run.FirstColumn) +
              (run.LastColumn == run.FirstColumn ? "" : "-" + std::to_string(run.LastColumn)) +
              " " + what;
    }
    lines.push_back(line);
  }
  return lines;
}

struct TSurroundingsCase {
  const char *Name;
  TPoint Centre;
  std::vector<std::string> Rows;
};

class Surroundings : public testing::TestWithParam<TSurroundingsCase> {};

TEST_P(Surroundings, AreTheFiveByFiveSquareInRunsClippedToTheBoard) {
  TMorvaneBoard board;
  board.InitBoard(gmFourPlayers);
  LayBoard(board.Cells, {
                            "....",
                            "..R",
                            ".RR.#",
                            "YYB##",
                        });
  EXPECT_EQ(Describe(::Surroundings(board.Cells, GetParam().Centre)), GetParam().Rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, Surroundings,
    testing::Values(TSurroundingsCase{"InTheMiddle",
                                      {3, 3},
                                      {"1: 1 ., 2 R, 3-5 .", "2: 1-2 R, 3 ., 4 #, 5 .",
                                       "3: 1 Y, 2 B, 3-4 #, 5 .", "4: 1-5 .", "5: 1-5 ."}},
                    TSurroundingsCase{"InTheCornerOnAStartCorner",
                                      {0, 0},
                                      {"0: 0 r, 1-2 .", "1: 0-1 ., 2 R", "2: 0 ., 1-2 R"}},
                    TSurroundingsCase{"OnTheRightEdge",
                                      {0, 19},
                                      {"0: 17-18 ., 19 b", "1: 17-19 .", "2: 17-19 ."}},
                    TSurroundingsCase{"JustOffTheBoard", {-1, 20}, {"0: 18 ., 19 b", "1: 18-19 ."}},
                    TSurroundingsCase{"BeyondReach", {-3, 5}, {}}),
    [](const auto &test) { return test.param.Name; });

} // namespace
