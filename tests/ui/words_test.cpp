// The words a screen reader reads and hears, as tables of sentences made from views of small
// games drawn in text, with no window, no tiles and no application object; and the key table, with
// the board's spoken description and the README's table of keys that follow it.
#include <gtest/gtest.h>

#include <QFile>
#include <QKeySequence>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ugameview.h"
#include "engine/upiece.h"
#include "tests/support/udrawngame.h"
#include "ui/ukeytable.h"
#include "ui/uscreenreader.h"

namespace {

// The squares of a grid, moved to touch the top and the left edge, the centre square first.
std::vector<std::pair<int, int>> Normalised(const int32_t *grid) {
  // PieceExtent gives the topmost row and leftmost column that hold a block; subtracting them
  // moves the shape against the top and left edges, so two orientations that differ only by a
  // shift give equal vectors.
  const TPieceExtent extent = PieceExtent(grid);
  // The centre goes first, so the same squares around a different centre still compare unequal.
  std::vector<std::pair<int, int>> squares{{PieceCenter - extent.Top, PieceCenter - extent.Left}};
  // Cell k of the flat grid lies at row k / PieceGridSize, column k % PieceGridSize, and counts
  // when its cfBlock bit is set; walking k upwards lists the squares in reading order, so equal
  // shapes give equal vectors.
  for (int k = 0; k < PieceGridCells; ++k)
    if (grid[k] & cfBlock)
      squares.push_back({k / PieceGridSize - extent.Top, k % PieceGridSize - extent.Left});
  return squares;
}

TEST(PieceWords, TellEveryShapeAndEveryOrientationApart) {
  QSet<QString> names;
  for (const TPieceTemplate &shape : PieceTemplates)
    names << PieceWords(shape.data()).section(QLatin1Char(':'), 0, 0);
  EXPECT_EQ(names.size(), PieceCount) << "each shape has a name of its own, with its size";

  TPieceList hand(tmBlue);
  // Each piece of one hand is turned in place; the hand is used nowhere else, so the turns left on
  // it do no harm.
  for (int32_t position = 0; position < PieceCount; ++position) {
    TPieceItem &piece = *hand.GetItem(position);
    std::vector<std::pair<QString, std::vector<std::pair<int, int>>>> orientations;
    // Four quarter turns on one side, a mirror, then four on the other: eight orientations, which
    // repeat for symmetric shapes.
    for (int side = 0; side < 2; ++side) {
      for (int quarter = 0; quarter < 4; ++quarter) {
        orientations.push_back({PieceWords(piece.FData), Normalised(piece.FData)});
        piece.RotateClockwise();
      }
      piece.MirrorLeftRight();
    }
    // Every pair, a pair with itself included: the words may repeat only where the squares and
    // centre repeat too. The single square reads alike in all eight; an upright bar and a lying
    // one must read apart.
    for (const auto &[words, squares] : orientations)
      for (const auto &[otherWords, otherSquares] : orientations)
        EXPECT_EQ(words == otherWords, squares == otherSquares)
            << words.toStdString() << " / " << otherWords.toStdString();
  }
}

// The hand in its order, each piece as it lies when the hand is dealt: its words name the shape
// its squares really form, and a hand dealt in another order reads otherwise.
TEST(PieceWords, AFreshHandReadsAsItsShapesInOrder) {
  // Rows come before columns, "부터" joins a run, and "가운데" gives the centre cell. For example, "2칸
  // 막대: 1부터 2줄 1열, 가운데 2줄 1열" is a bar down rows 1 and 2 of column 1, centred on its second row.
  const char *const hand[] = {"1칸 점: 1줄 1열, 가운데 1줄 1열",
                              "2칸 막대: 1부터 2줄 1열, 가운데 2줄 1열",
                              "3칸 막대: 1부터 3줄 1열, 가운데 2줄 1열",
                              "3칸 V자: 1줄 1열, 2줄 1부터 2열, 가운데 2줄 1열",
                              "4칸 막대: 1부터 4줄 1열, 가운데 3줄 1열",
                              "4칸 L자: 1부터 2줄 2열, 3줄 1부터 2열, 가운데 2줄 2열",
                              "4칸 T자: 1줄 1열, 2줄 1부터 2열, 3줄 1열, 가운데 2줄 1열",
                              "4칸 네모: 1부터 2줄 1부터 2열, 가운데 2줄 1열",
                              "4칸 Z자: 1줄 1부터 2열, 2줄 2부터 3열, 가운데 2줄 2열",
                              "5칸 막대: 1부터 5줄 1열, 가운데 3줄 1열",
                              "5칸 L자: 1부터 3줄 2열, 4줄 1부터 2열, 가운데 3줄 2열",
                              "5칸 N자: 1부터 2줄 2열, 3줄 1부터 2열, 4줄 1열, 가운데 3줄 2열",
                              "5칸 P자: 1줄 2열, 2부터 3줄 1부터 2열, 가운데 2줄 2열",
                              "5칸 U자: 1줄 1부터 2열, 2줄 2열, 3줄 1부터 2열, 가운데 2줄 2열",
                              "5칸 Y자: 1줄 1열, 2줄 1부터 2열, 3부터 4줄 1열, 가운데 3줄 1열",
                              "5칸 T자: 1부터 2줄 2열, 3줄 1부터 3열, 가운데 2줄 2열",
                              "5칸 V자: 1부터 2줄 1열, 3줄 1부터 3열, 가운데 2줄 2열",
                              "5칸 W자: 1줄 1부터 2열, 2줄 2부터 3열, 3줄 3열, 가운데 2줄 2열",
                              "5칸 Z자: 1줄 1열, 2줄 1부터 3열, 3줄 3열, 가운데 2줄 2열",
                              "5칸 F자: 1줄 1열, 2줄 1부터 3열, 3줄 2열, 가운데 2줄 2열",
                              "5칸 X자: 1줄 2열, 2줄 1부터 3열, 3줄 2열, 가운데 2줄 2열"};
  // The table must have one line for each piece in the hand, or the build fails.
  static_assert(std::size(hand) == PieceCount);
  const TPieceList dealt(tmYellow);
  // The failure message counts the blocks from 1.
  for (int32_t position = 0; position < PieceCount; ++position)
    EXPECT_EQ(PieceWords(dealt.GetItem(position)->FData), QString::fromUtf8(hand[position]))
        << "Block" << position + 1;
}

TEST(PieceWords, ReadTheRowsFromTheTopAndTheColumnsFromTheLeft) {
  TPieceList hand(tmRed);
  // Each case turns one piece of the same hand clockwise a number of times and reads it.
  const struct {
    int32_t Position;
    int Turns;
    const char *Words;
  } cases[] = {{0, 0, "1칸 점: 1줄 1열, 가운데 1줄 1열"},
               {4, 1, "4칸 막대: 1줄 1부터 4열, 가운데 1줄 2열"},
               {5, 0, "4칸 L자: 1부터 2줄 2열, 3줄 1부터 2열, 가운데 2줄 2열"},
               {13, 0, "5칸 U자: 1줄 1부터 2열, 2줄 2열, 3줄 1부터 2열, 가운데 2줄 2열"},
               {13, 1, "5칸 U자: 1줄 1과 3열, 2줄 1부터 3열, 가운데 2줄 2열"},
               {20, 0, "5칸 X자: 1줄 2열, 2줄 1부터 3열, 3줄 2열, 가운데 2줄 2열"}};
  // Piece 13 appears twice: the first case leaves it as dealt and the second turns it once.
  // Reordering these cases would carry the earlier turns into the later one.
  for (const auto &example : cases) {
    TPieceItem &piece = *hand.GetItem(example.Position);
    for (int turn = 0; turn < example.Turns; ++turn)
      piece.RotateClockwise();
    // After one turn the U reads "1과 3열": columns that are not next to each other are joined with
    // "과", not given as a run.
    EXPECT_EQ(PieceWords(piece.FData), QString::fromUtf8(example.Words));
  }
}

// What a board cell reads: without a piece what lies there; with one, on the keyboard's cell, the
// verdict right after the cell, an empty cell going without saying.
TEST(ScreenReaderWords, ACellReadsWhatLiesThereAndTheVerdictOnTheKeyboardsCell) {
  // The wall in "#" reads as "벽" at 1행 2열 and the "R" as a red piece at 3행 3열; corner (0, 0) is
  // Red's start and (0, 19) Blue's, on a board 20 columns wide.
  TDrawnGame game(gmFourPlayers, {".#", "", "..R"});
  const struct {
    int32_t Piece;
    TPoint Cell;
    bool KeyboardCell;
    const char *Words;
  } cases[] = {
      {-1, {0, 0}, true, "1행 1열, 빨강 시작 칸"},
      {-1, {0, 1}, true, "1행 2열, 벽"},
      {-1, {2, 2}, true, "3행 3열, 빨강 조각"},
      {-1, {1, 1}, true, "2행 2열, 빈 칸"},
      {-1, {0, 19}, true, "1행 20열, 파랑 시작 칸"},
      {0, {1, 1}, false, "2행 2열, 빈 칸"},
      {0, {0, 0}, true, "1행 1열, 빨강 시작 칸, 놓을 수 있음"},
      {0, {1, 1}, true, "2행 2열, 놓을 수 있음"},
      {0, {2, 2}, true, "3행 3열, 빨강 조각, 놓을 수 없음: 놓인 조각과 겹칩니다"},
      {0, {0, 1}, true, "1행 2열, 벽, 놓을 수 없음: 벽에 걸립니다 (1행 2열)"},
      {0, {2, 3}, true, "3행 4열, 놓을 수 없음: 같은 색 조각과 변이 닿습니다"},
      {1, {0, 0}, true, "1행 1열, 빨강 시작 칸, 놓을 수 없음: 판 밖으로 나갑니다"},
  };
  for (const auto &example : cases) {
    SCOPED_TRACE(example.Words);
    // All cases share one game, and each Turn sets the piece anew; piece −1 is a turn with nothing
    // chosen, whose cells carry no verdict.
    game.Turn(tmRed, example.Piece);
    // Examples: the square at (1, 1) touches Red's piece at (2, 2) only by a corner, so it fits;
    // at (2, 3) it shares an edge with it. The bar, piece 1, is centred on its second row, so at
    // row 0 its top square would stand above the board.
    EXPECT_EQ(CellWords(game.View(), example.Cell, example.KeyboardCell),
              QString::fromUtf8(example.Words));
  }
  // A default view has no game, so even the corner reads as an empty cell.
  EXPECT_EQ(CellWords(TGameView(), {0, 0}, true), QStringLiteral("1행 1열, 빈 칸")) << "no game";
}

// Each reason a drop is refused, in the words a player hears, on a small board: Red's piece at a
// position of his hand, asked to go to a cell.
TEST(ScreenReaderWords, ARefusedDropNamesTheRuleItBreaks) {
  const struct {
    std::vector<std::string> Board;
    int32_t Piece;
    TPoint Cell;
    const char *Heard;
  } cases[] = {
      {{}, 1, {0, 0}, "놓을 수 없습니다: 판 밖으로 나갑니다"},
      {{".#"}, 0, {0, 1}, "놓을 수 없습니다: 벽에 걸립니다 (1행 2열)"},
      {{"", "#.#", ".#"}, 20, {1, 1}, "놓을 수 없습니다: 벽에 걸립니다 (2행 1열)"},
      {{"R"}, 0, {0, 0}, "놓을 수 없습니다: 놓인 조각과 겹칩니다"},
      {{"R"}, 0, {0, 1}, "놓을 수 없습니다: 같은 색 조각과 변이 닿습니다"},
      {{}, 0, {5, 5}, "놓을 수 없습니다: 시작 칸을 덮어야 합니다"},
      {{"R"}, 0, {5, 5}, "놓을 수 없습니다: 같은 색 조각과 꼭짓점으로 닿아야 합니다"},
  };
  // Each case gets a fresh board, so no refusal leans on an earlier drop.
  for (const auto &refusal : cases) {
    SCOPED_TRACE(refusal.Heard);
    // In the third board the cross centred at 2행 2열 covers three walls, at 2행 1열, 2행 3열 and 3행 2열,
    // and the words name 2행 1열, the first in reading order.
    TDrawnGame game(gmFourPlayers, refusal.Board);
    game.Turn(tmRed, refusal.Piece);
    // The attempt is recorded here by hand with the placement the view gives for the cell, because
    // RefusedDropWords reads the reason from the last attempt and does not try the drop itself.
    game.Record.LastAttempt = TDropAttempt{refusal.Cell, *game.View().PlacementAt(refusal.Cell)};
    EXPECT_EQ(RefusedDropWords(game.View()), QString::fromUtf8(refusal.Heard));
  }
  EXPECT_EQ(RefusedDropWords(TDrawnGame(gmFourPlayers).View()),
            QStringLiteral("고른 조각이 없습니다"))
      << "a request with no piece leaves no attempt";
}

TEST(ScreenReaderWords, TellDropsGiveUpsTheScoreAndTheEnd) {
  const struct {
    TMove Move;
    const char *Words;
  } moves[] = {
      {{TMove::Drop, tmRed, 87, 1, 2, {0, 0}, {{0, 0}, {0, 1}}},
       "빨강, 2칸 막대를 1행 1열과 1행 2열에 놓았습니다. 남은 칸 87."},
      {{TMove::Drop, tmYellow, 88, 0, 1, {19, 19}, {{19, 19}}},
       "노랑, 1칸 점을 20행 20열에 놓았습니다. 남은 칸 88."},
      {{TMove::Drop, tmRed, 84, 19, 5, {1, 1}, {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 1}}},
       "빨강, 5칸 F자를 1행 1열, 2행 1열, 2행 2열, 2행 3열과 3행 2열에 놓았습니다. 남은 칸 84."},
      {{TMove::GiveUp, tmRed, 87, -1, 0, {}, {}}, "빨강이 포기했습니다. 남은 칸 87."},
  };
  // The cells are read in the order the move lists them; a give-up names no piece and no cells.
  for (const auto &move : moves)
    EXPECT_EQ(MoveWords(move.Move), QString::fromUtf8(move.Words));

  // A full hand holds 1 + 2 + 3 + 3 + 5 × 4 + 12 × 5 = 89 squares.
  TDrawnGame game(gmTwoPlayers);
  TPlayUser &red = *game.Players.FItems[0];
  TPlayUser &yellow = *game.Players.FItems[1];
  // Removing Red's bar leaves 89 − 2 = 87, and removing Yellow's single square leaves 89 − 1 = 88.
  red.RemovePiece(red.FPieces->GetItem(1));
  yellow.RemovePiece(yellow.FPieces->GetItem(0));
  game.Players.GiveUp(&red);
  game.Turn(tmYellow);
  EXPECT_EQ(ScoreWords(game.View()), QStringLiteral("빨강 87칸 포기, 노랑 88칸. 노랑 차례"));
  // With no player to move, the same scores end in "판이 끝났습니다" instead of naming whose turn it is.
  game.Player = nullptr;
  EXPECT_EQ(ScoreWords(game.View()), QStringLiteral("빨강 87칸 포기, 노랑 88칸. 판이 끝났습니다"));
  EXPECT_EQ(GameOverWords(game.View()),
            QStringLiteral("판이 끝났습니다. 빨강 87칸 포기, 노랑 88칸."));
  // A view of no game gives a sentence of its own, not zero scores.
  EXPECT_EQ(ScoreWords(TGameView()), QStringLiteral("시작한 판이 없습니다"));
}

// The names that follow the game: the list's says whose turn it is; a marker's its colour, the
// turn as its outline shows it (after a stop, the stopped game's) or a give-up, and the squares.
TEST(ScreenReaderWords, TheListAndTheMarkersNameTheTurnAsTheOutlineShowsIt) {
  TDrawnGame running(gmTwoPlayers);
  TDrawnGame chosen(gmTwoPlayers);
  chosen.Turn(tmRed, 0);
  TDrawnGame stopped(gmTwoPlayers);
  // A game with no player to move is the stopped one, whose turn the marker still names.
  stopped.Player = nullptr;
  TDrawnGame gaveUp(gmTwoPlayers);
  // FItems[1] is Yellow, the second player of the two.
  gaveUp.Players.GiveUp(gaveUp.Players.FItems[1].get());
  const TGameView none;
  const struct {
    const TGameView View;
    int32_t Team;
    bool Outlined;
    const char *List;
    const char *Marker;
  } cases[] = {
      {running.View(), tmRed, true, "빨강 차례, 남은 칸 89: 가진 조각, 고른 조각 없음",
       "빨강 (차례): 남은 칸 89"},
      {running.View(), tmYellow, false, nullptr, "노랑: 남은 칸 89"},
      {running.View(), tmBlue, false, nullptr, "파랑"},
      {chosen.View(), tmRed, true, "빨강 차례, 남은 칸 89: 가진 조각", "빨강 (차례): 남은 칸 89"},
      {stopped.View(), tmRed, true, "가진 조각", "빨강 (멈춘 판의 차례): 남은 칸 89"},
      {gaveUp.View(), tmYellow, false, nullptr, "노랑 (포기): 남은 칸 89"},
      {none, tmRed, false, "가진 조각", "빨강"},
  };
  for (const auto &example : cases) {
    SCOPED_TRACE(example.Marker);
    // Cases whose list words are null check the marker only.
    if (example.List) {
      // Once a piece is chosen, "고른 조각 없음" drops out of the list's name.
      EXPECT_EQ(ListName(example.View), QString::fromUtf8(example.List));
    }
    // Blue, in this two-player game, gets a marker that reads its colour with no count.
    EXPECT_EQ(MarkerName(example.View, example.Team, example.Outlined),
              QString::fromUtf8(example.Marker));
  }
}

TEST(ScreenReaderWords, ATransformTellsThePiecesNewWayAndOnTheBoardItsVerdict) {
  TDrawnGame game(gmFourPlayers);
  // With no piece chosen, the transform's name gives way to the no-piece sentence.
  EXPECT_EQ(TransformWords(game.View(), TTransform::Clockwise, std::nullopt),
            QStringLiteral("고른 조각이 없습니다"));
  // Piece 3, the small V, is given one clockwise turn before the cases.
  game.Turn(tmRed, 3)->RotateClockwise();
  const struct {
    TTransform Transform;
    std::optional<TPoint> KeyboardCell;
    const char *Words;
  } cases[] = {
      {TTransform::Clockwise, std::nullopt,
       "시계 방향으로 돌림. 3칸 V자: 1줄 1부터 2열, 2줄 1열, 가운데 1줄 1열"},
      {TTransform::Counterclockwise, TPoint{0, 0},
       "반시계 방향으로 돌림. 3칸 V자: 1줄 1부터 2열, 2줄 1열, 가운데 1줄 1열. 놓을 수 있음"},
      {TTransform::UpDown, TPoint{0, 5},
       "위아래로 뒤집음. 3칸 V자: 1줄 1부터 2열, 2줄 1열, 가운데 1줄 1열. 놓을 수 없음: 시작 칸을 "
       "덮어야 합니다"},
      {TTransform::LeftRight, std::nullopt,
       "좌우로 뒤집음. 3칸 V자: 1줄 1부터 2열, 2줄 1열, 가운데 1줄 1열"},
  };
  // The shape words are the same after every transform, so the call reads the piece as it now lies
  // and does not turn it itself; a keyboard cell adds the verdict, and at (0, 5) the piece covers
  // no start cell.
  for (const auto &example : cases)
    EXPECT_EQ(TransformWords(game.View(), example.Transform, example.KeyboardCell),
              QString::fromUtf8(example.Words));
}

TEST(ScreenReaderWords, NSaysWhetherAnotherWayFitsAndWReadsTheWalls) {
  // The walls stand at 1행 5열 and 2행 1열; Red's start is the top-left corner.
  TDrawnGame game(gmFourPlayers, {"....#", "#"});
  EXPECT_EQ(NoFitWords(game.View()), QStringLiteral("고른 조각이 없습니다"));
  game.Turn(tmRed, 20);
  EXPECT_EQ(NoFitWords(game.View()),
            QStringLiteral("이 조각은 돌리거나 뒤집어도 놓을 곳이 없습니다"))
      << "the cross covers no corner";
  game.Turn(tmRed, 15);
  EXPECT_EQ(NoFitWords(game.View()),
            QStringLiteral("이대로는 놓을 곳이 없습니다. 돌리거나 뒤집으면 놓을 곳이 있습니다"))
      << "the T stands on its bar";
  // The walls are counted, then listed in reading order.
  EXPECT_EQ(WallWords(game.View()), QStringLiteral("벽 2개: 1행 5열과 2행 1열"));
  EXPECT_EQ(WallWords(TDrawnGame(gmFourPlayers).View()), QStringLiteral("판 안에 벽이 없습니다"));
}

// The README calls the places where keys work so.
QString PlaceInReadme(TKeyPlace place) {
  // Each place is mapped to the README's words for it; the "Buttons" and "Mode" entries name the
  // window's own Korean captions.
  switch (place) {
  case TKeyPlace::Anywhere:
    return QStringLiteral("anywhere");
  case TKeyPlace::Buttons:
    return QStringLiteral("시작 or another button");
  case TKeyPlace::Mode:
    return QStringLiteral("\"둘이서\" / \"넷이서\"");
  case TKeyPlace::PieceList:
    return QStringLiteral("the piece list");
  case TKeyPlace::Board:
    return QStringLiteral("the board");
  case TKeyPlace::GiveUpQuestion:
    return QStringLiteral("the give-up question");
  case TKeyPlace::WinnerMessage:
    return QStringLiteral("the winner's message");
  }
  // A value outside the listed places gives an empty name, which matches no row of the README.
  return {};
}

// The README's table of keys, a row each: where, which keys.
std::vector<std::pair<QString, QString>> ReadmeKeyRows() {
  // MORVANE_SOURCE_DIR is a string literal joined to the path at compile time.
  QFile readme(QStringLiteral(MORVANE_SOURCE_DIR "/README.md"));
  // A failed open records the failure and goes on; the stream then yields no lines and no rows.
  EXPECT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
  QTextStream text(&readme);
  std::vector<std::pair<QString, QString>> rows;
  bool inTable = false;
  for (QString line; text.readLineInto(&line);) {
    // The table is found only by this exact heading line.
    if (line == QStringLiteral("| where the focus is | key | what it does |")) {
      inTable = true;
      text.readLine(); // the rule under the heading
      continue;
    }
    // The table ends at its first line that does not start with "|".
    if (inTable && !line.startsWith(QLatin1Char('|')))
      break;
    if (inTable) {
      // mid(2) drops the leading "| "; the cells are split on " | ", and value() gives an empty
      // string for a missing cell. The third column, what a key does, is not compared.
      const QStringList cells = line.mid(2).split(QStringLiteral(" | "));
      rows.push_back({cells.value(0), cells.value(1)});
    }
  }
  return rows;
}

TEST(KeyTable, TheReadmesTableListsItsKeysRowByRow) {
  std::vector<std::pair<QString, QString>> table;
  // Each row of the key table becomes its place's README words and its keys' names joined by ", ".
  for (const TKeyRow &row : KeyRows()) {
    QStringList names;
    for (std::size_t i = 0; i < row.Count(); ++i)
      names << QString::fromUtf8(row.Keys[i].Name);
    table.push_back({PlaceInReadme(row.Place), names.join(QStringLiteral(", "))});
  }
  // Rows must match in number, order and text.
  EXPECT_EQ(ReadmeKeyRows(), table);
}

TEST(KeyTable, TheBoardTellsEveryKeyThatWorksThere) {
  EXPECT_EQ(BoardKeyWords(),
            QStringLiteral(
                "칸을 옮기면 고른 조각의 가운데 칸이 따라갑니다. Left, Right, Up, Down: 한 칸씩 "
                "옮깁니다. Home, End: 줄의 처음, 끝으로 갑니다. Page Up, Page Down: 다섯 줄 위, "
                "아래로 갑니다. Ctrl+Home, Ctrl+End: 판의 왼쪽 위, 오른쪽 아래 칸으로 갑니다. "
                "Return, Enter, Space: 조각을 놓습니다. F12: 디버그 창을 엽니다. R: 조각을 시계 "
                "방향으로 돌립니다. Shift+R: 조각을 반시계 방향으로 돌립니다. F: 조각을 좌우로 "
                "뒤집습니다. Shift+F: 조각을 위아래로 뒤집습니다. N, Shift+N: 조각을 놓을 수 있는 "
                "다음 칸, 앞 칸으로 갑니다. V, Shift+V: 다음, 앞 열린 모서리로 갑니다. S: 점수를 "
                "읽습니다. W: 벽을 읽습니다."));
  // A tip gives the action's words with its key in parentheses.
  EXPECT_EQ(KeyTip(TKeyAction::Counterclockwise),
            QStringLiteral("조각을 반시계 방향으로 돌립니다 (Shift+R)"));
}

TEST(KeyTable, AKeyDoesItsActionOnlyWhereItWorks) {
  const struct {
    TKeyPlace Place;
    QKeyCombination Key;
    std::optional<TKeyAction> Action;
  } cases[] = {
      {TKeyPlace::Board, Qt::Key_Return, TKeyAction::Drop},
      {TKeyPlace::Board, Qt::KeypadModifier | Qt::Key_Enter, TKeyAction::Drop},
      {TKeyPlace::Board, Qt::ControlModifier | Qt::Key_End, TKeyAction::BoardEnd},
      {TKeyPlace::Board, Qt::Key_End, TKeyAction::RowEnd},
      {TKeyPlace::Board, Qt::Key_N, std::nullopt},
      {TKeyPlace::Anywhere, Qt::ShiftModifier | Qt::Key_V, TKeyAction::PreviousCorner},
      {TKeyPlace::Anywhere, Qt::Key_C, std::nullopt},
      {TKeyPlace::Anywhere, Qt::Key_Tab, std::nullopt},
      {TKeyPlace::PieceList, Qt::Key_B, std::nullopt},
  };
  // An action comes back only for a key that works in that place, modifiers included: End and
  // Ctrl+End differ, the keypad's Enter is asked with its KeypadModifier, and N asked for the
  // board gives none.
  for (const auto &example : cases)
    EXPECT_EQ(KeyAction(example.Place, example.Key), example.Action)
        << QKeySequence(example.Key).toString().toStdString();
}

} // namespace
