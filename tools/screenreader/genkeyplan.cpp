// Plans a whole game played with the keys alone for the check under a real screen reader: prints
// the steps of tools/screenreader/run-orca.sh, each key with the words the reader must speak
// after it, from the first turn to the winner's message; and, on standard error, the keys each
// drop took.
//
// usage: genkeyplan MODE ROUNDS < WALLS
//   MODE    2 or 4 players; the game has just started and the piece list has the focus
//   ROUNDS  rounds of drops before the players give up one after the other
//   WALLS   the two-player game's walls, a "row column" line each (from 0), as the board reads
//
// Each turn is the tests' key player's: the largest piece that fits, found with N and dropped
// with Return. The game is played on the rules themselves, so each expected word follows from the
// board as it stands.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "engine/ugameboard.h"
#include "engine/ugameview.h"
#include "engine/upiece.h"
#include "engine/uplayeruser.h"
#include "tests/support/ukeyplayer.h"

namespace {

const char *const WinnerNames[] = {"Red", "Blue", "Green", "Yellow"};

void Key(const std::string &key) {
  std::cout << "key " << key << '\n';
}

// Words the reader must say; a quote stands for the start of what it says. The words are taken
// literally, so the characters a regular expression reads otherwise are escaped.
void Expect(const std::string &words) {
  std::string escaped;
  for (const char letter : words) {
    if (std::string("()[]{}.*+?^$|\\").find(letter) != std::string::npos)
      escaped += '\\';
    escaped += letter;
  }
  std::cout << "expect " << escaped << '\n';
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
    // Before a piece is chosen, N says that none is; S reads the score.
    Key("n");
    Expect("고른 조각이 없습니다");
    Key("s");
    Expect(KoreanName(FPlayer->FTeam) + " 차례");
    const int32_t turns = rounds * static_cast<int32_t>(FPlayers.FItems.size());
    for (int32_t turn = 0; turn < turns && FPlayer; ++turn)
      Turn();
    if (FPlayer)
      GiveUp("Escape");
    while (FPlayer)
      GiveUp("Return");
  }

  // The keys of each drop, in the order of the drops.
  const std::vector<std::size_t> &KeysPerDrop() const { return FKeysPerDrop; }

private:
  TPoint Cursor(int32_t team) const { return FCursors[TeamIndex(team)].value_or(StartCell(team)); }
  TGameView View() const { return TGameView({FBoard.Cells, &FPlayers, FPlayer}); }

  void Turn() {
    const TTurnPlan plan = PlanTurn(View(), Cursor(FPlayer->FTeam));
    if (!plan.Drops) {
      GiveUp("Return");
      return;
    }
    for (const TKeyStep &step : plan.Keys) {
      Key(step.Key);
      Expect(step.Heard);
    }
    FKeysPerDrop.push_back(plan.Keys.size());
    TPieceItem *piece = FPlayer->FPieces->GetItem(plan.Piece);
    for (const auto transform : plan.Transforms)
      (piece->*transform)();
    PutPiece(FBoard.Cells, piece, plan.Cell.X, plan.Cell.Y);
    FPlayer->RemovePiece(piece);
    FCursors[TeamIndex(FPlayer->FTeam)] = plan.Cell;
    NextTurn();
  }

  // From the list past the board to "포기", and the question answered with the key.
  void GiveUp(const std::string &answer) {
    Key("Tab");
    Expect("'" + CellName(Cursor(FPlayer->FTeam)) + ",");
    Key("Tab");
    Expect("포기");
    Key("space");
    Expect(KoreanName(FPlayer->FTeam) + ", 포기하시겠습니까");
    Key(answer);
    if (answer != "Return") {
      // 아니요: the keys go back to his list, which names him again.
      Expect(NextTurnWords(View()));
      return;
    }
    Expect(KoreanName(FPlayer->FTeam) + "이 포기했습니다. 남은 칸 " +
           std::to_string(FPlayer->RemainingSquares()));
    FPlayers.GiveUp(FPlayer);
    NextTurn();
  }

  // The next player's list is read, or the squares and the winner's message end the game.
  void NextTurn() {
    FPlayer = FPlayers.NextPlayer();
    if (FPlayer) {
      Expect(NextTurnWords(View()));
      return;
    }
    Expect("판이 끝났습니다");
    Expect(std::string(WinnerNames[TeamIndex(FPlayers.FindWinner()->FTeam)]) + "가 승리했습니다");
    Key("Return");
    Expect("시작");
  }

  TPlayerList FPlayers;
  TMorvaneBoard FBoard;
  std::vector<std::optional<TPoint>> FCursors;
  TPlayUser *FPlayer = nullptr;
  std::vector<std::size_t> FKeysPerDrop;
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

  std::vector<std::size_t> keys = plan.KeysPerDrop();
  if (keys.empty())
    return 0;
  const std::size_t first = keys.front();
  const double mean =
      double(std::accumulate(keys.begin(), keys.end(), std::size_t{0})) / double(keys.size());
  std::sort(keys.begin(), keys.end());
  std::cerr << keys.size() << " drops, keys per drop: mean " << mean << ", median "
            << keys[keys.size() / 2] << ", worst " << keys.back() << ", first drop " << first
            << '\n';
  return 0;
}
