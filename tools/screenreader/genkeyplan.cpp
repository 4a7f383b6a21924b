// Plans a whole game played with the keys alone for the check under a real screen reader: prints
// the steps of tools/screenreader/run-orca.sh, each key with the words the reader must speak
// after it, from the first turn to the winner's message.
//
// usage: genkeyplan MODE ROUNDS < WALLS
//   MODE    2 or 4 players; the game has just started and the piece list has the focus
//   ROUNDS  rounds of drops before the players give up one after the other
//   WALLS   the two-player game's walls, a "row column" line each (from 0), as the board reads
//
// Each player drops the last piece of his list that fits anywhere (the largest), turned with the
// keys until it does, on the cell nearest to where the keyboard's cell starts; on the way he
// tries a drop where it does not fit, and once a game he turns it with a button as well. The
// game is played on the rules themselves, so each expected word follows from the board as it
// stands.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/ugameboard.h"
#include "engine/upiece.h"
#include "engine/uplayeruser.h"

namespace {

// The colours as the game names them, in turn order.
const char *const TeamNames[] = {"빨강", "파랑", "초록", "노랑"};
const char *const WinnerNames[] = {"Red", "Blue", "Green", "Yellow"};

std::string Name(int32_t team) {
  return TeamNames[TeamIndex(team)];
}

std::string CellLabel(TPoint cell) {
  return std::to_string(cell.X + 1) + "행 " + std::to_string(cell.Y + 1) + "열";
}

void Key(const std::string &key) {
  std::cout << "key " << key << '\n';
}

// Words Orca must say; a quote stands for the start of what it says.
void Expect(const std::string &words) {
  std::cout << "expect " << words << '\n';
}

class TPlan {
public:
  TPlan(uint8_t mode, const std::vector<TPoint> &walls) {
    FPlayers.SetupPlayers(mode);
    FBoard.InitBoard(mode);
    // The program drew its own walls; the plan takes those the board reads.
    for (int32_t row = 1; row <= BoardPlaySize; ++row)
      for (int32_t column = 1; column <= BoardPlaySize; ++column)
        if (FBoard.Cells[row * BoardGridSize + column] == cfWall)
          FBoard.Cells[row * BoardGridSize + column] = 0;
    for (const TPoint wall : walls)
      FBoard.Cells[(wall.X + 1) * BoardGridSize + wall.Y + 1] = cfWall;
    FCursors.resize(TeamOrder.size());
    FPlayer = FPlayers.NextPlayer();
  }

  void Play(int32_t rounds) {
    // Before a piece is chosen, a transform says that none is.
    Key("r");
    Expect("고른 조각이 없습니다");
    const int32_t turns = rounds * static_cast<int32_t>(FPlayers.FItems.size());
    for (int32_t turn = 0; turn < turns && FPlayer; ++turn)
      if (!Drop(turn == 0))
        GiveUp("Return");
    if (FPlayer)
      GiveUp("Escape");
    while (FPlayer)
      GiveUp("Return");
  }

private:
  TPoint Cursor(int32_t team) const { return FCursors[TeamIndex(team)].value_or(StartCell(team)); }

  // The cell nearest to the cursor where the piece may lie, if any.
  std::optional<TPoint> Nearest(const TPieceItem *piece, TPoint cursor) const {
    std::optional<TPoint> best;
    int32_t bestSteps = 0;
    for (int32_t row = 0; row < BoardPlaySize; ++row)
      for (int32_t column = 0; column < BoardPlaySize; ++column) {
        if (CheckPlacement(FBoard.Cells, piece, row, column) != TPlacement::Fits)
          continue;
        const int32_t steps = std::abs(row - cursor.X) + std::abs(column - cursor.Y);
        if (!best || steps < bestSteps) {
          best = TPoint{row, column};
          bestSteps = steps;
        }
      }
    return best;
  }

  // The player to move takes his turn; false when none of his pieces fits.
  bool Drop(bool showButtons) {
    const int32_t team = FPlayer->FTeam;
    struct TTransform {
      const char *Key;
      const char *Words;
      void (TPieceItem::*Apply)();
    };
    const TTransform transforms[] = {
        {"r", "시계 방향으로 돌림", &TPieceItem::RotateClockwise},
        {"r", "시계 방향으로 돌림", &TPieceItem::RotateClockwise},
        {"r", "시계 방향으로 돌림", &TPieceItem::RotateClockwise},
        {"f", "좌우로 뒤집음", &TPieceItem::MirrorLeftRight},
        {"shift+r", "반시계 방향으로 돌림", &TPieceItem::RotateCounterclockwise},
        {"shift+r", "반시계 방향으로 돌림", &TPieceItem::RotateCounterclockwise},
        {"shift+r", "반시계 방향으로 돌림", &TPieceItem::RotateCounterclockwise},
        {"shift+f", "위아래로 뒤집음", &TPieceItem::MirrorUpDown}};
    // From the largest pieces at the end of the list: End, then Left to the one before.
    const int32_t count = FPlayer->FPieces->Count();
    for (int32_t back = 0; back < count; ++back) {
      TPieceItem *piece = FPlayer->FPieces->GetItem(count - 1 - back);
      Key(back == 0 ? "End" : "Left");
      Expect("'[0-9]칸 ");
      // A turn each time, so that every piece is heard in two orientations.
      Key("r");
      Expect("시계 방향으로 돌림. [0-9]칸 ");
      piece->RotateClockwise();
      for (const TTransform &transform : transforms) {
        if (const std::optional<TPoint> target = Nearest(piece, Cursor(team))) {
          if (showButtons)
            TurnWithAButton();
          Walk(piece, *target);
          Place(piece, *target);
          return true;
        }
        Key(transform.Key);
        Expect(transform.Words);
        (piece->*transform.Apply)();
      }
    }
    return false;
  }

  // A mirror by the button beside the list and back by its key; the list reads the piece again.
  void TurnWithAButton() {
    Key("shift+Tab");
    Expect("좌우 대칭");
    Key("space");
    Expect("좌우로 뒤집음");
    Key("Tab");
    Expect("가진 조각");
    Key("f");
    Expect("좌우로 뒤집음");
  }

  // Tabs to the board, tries a drop on the cursor's cell where the piece does not fit there, and
  // walks the keyboard's cell to the target, each cell read.
  void Walk(const TPieceItem *piece, TPoint target) {
    TPoint at = Cursor(piece->FTeam);
    Key("Tab");
    Expect("'" + CellLabel(at) + ",");
    if (CheckPlacement(FBoard.Cells, piece, at.X, at.Y) != TPlacement::Fits) {
      Key("Return");
      Expect("놓을 수 없습니다");
    } else if (at.Y + 1 < BoardPlaySize &&
               CheckPlacement(FBoard.Cells, piece, at.X, at.Y + 1) != TPlacement::Fits) {
      // A first piece on its corner: one cell aside and back, with the refused drop between.
      Key("Right");
      Expect("'" + CellLabel({at.X, at.Y + 1}) + ",");
      Key("Return");
      Expect("놓을 수 없습니다");
      Key("Left");
      Expect("'" + CellLabel(at) + ",");
    }
    while (!(at == target)) {
      if (at.X != target.X) {
        Key(at.X < target.X ? "Down" : "Up");
        at.X += at.X < target.X ? 1 : -1;
      } else {
        Key(at.Y < target.Y ? "Right" : "Left");
        at.Y += at.Y < target.Y ? 1 : -1;
      }
      Expect("'" + CellLabel(at) + ",");
    }
  }

  void Place(TPieceItem *piece, TPoint target) {
    const int32_t team = FPlayer->FTeam;
    PutPiece(FBoard.Cells, piece, target.X, target.Y);
    FPlayer->RemovePiece(piece);
    FCursors[TeamIndex(team)] = target;
    Key("Return");
    Expect(Name(team) + ", " + CellLabel(target) + "에 놓았습니다. 남은 칸 " +
           std::to_string(FPlayer->RemainingSquares()));
    NextTurn();
  }

  // From the list past the board to "포기", and the question answered with the key.
  void GiveUp(const std::string &answer) {
    Key("Tab");
    Expect("행 ");
    Key("Tab");
    Expect("포기");
    Key("space");
    Expect(Name(FPlayer->FTeam) + ", 포기하시겠습니까");
    Key(answer);
    if (answer != "Return") {
      // 아니요: the keys go back to his list, which names him again.
      Expect(Name(FPlayer->FTeam) + " 차례, 남은 칸");
      return;
    }
    FPlayers.GiveUp(FPlayer);
    NextTurn();
  }

  // The next player's list is read, or the winner's message closes the game.
  void NextTurn() {
    FPlayer = FPlayers.NextPlayer();
    if (FPlayer) {
      Expect(Name(FPlayer->FTeam) + " 차례, 남은 칸 " +
             std::to_string(FPlayer->RemainingSquares()));
      return;
    }
    Expect(std::string(WinnerNames[TeamIndex(FPlayers.FindWinner()->FTeam)]) + "가 승리했습니다");
    Key("Return");
    Expect("시작");
  }

  TPlayerList FPlayers;
  TMorvaneBoard FBoard;
  std::vector<std::optional<TPoint>> FCursors;
  TPlayUser *FPlayer = nullptr;
};

} // namespace

int main(int argc, char **argv) {
  if (argc != 3 || (std::string(argv[1]) != "2" && std::string(argv[1]) != "4")) {
    std::cerr << "usage: genkeyplan 2|4 ROUNDS < WALLS\n";
    return 2;
  }
  std::vector<TPoint> walls;
  for (TPoint wall; std::cin >> wall.X >> wall.Y;)
    walls.push_back(wall);
  TPlan plan(std::string(argv[1]) == "2" ? gmTwoPlayers : gmFourPlayers, walls);
  plan.Play(std::atoi(argv[2]));
  return 0;
}
