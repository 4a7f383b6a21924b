// Handlers that call back into the controller from inside its events: the operation under way
// goes on only while who plays is unchanged, and the game stays sound whatever the handler did.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/controller_journal.h"
#include "tests/support/ucontrollerprobe.h"
#include "tests/support/ugameinvariants.h"

namespace {

using TEntries = std::vector<std::string>;

// A state to start from, an operation on it and a call back into the controller.
using TStep = void (*)(TPlayMorvane &);
using TOperation = std::optional<bool> (*)(TPlayMorvane &);

void Fresh(TPlayMorvane &) {}

void StartTwo(TPlayMorvane &ctl) {
  ctl.GameStart(gmTwoPlayers);
}

void StartFour(TPlayMorvane &ctl) {
  ctl.GameStart(gmFourPlayers);
}

// Red holds his three-square corner piece, which fits only at (1, 0) of a fresh board.
void RedChoosesTheCorner(TPlayMorvane &ctl) {
  ctl.GameStart(gmFourPlayers);
  ctl.ChoicePiece(3);
}

void Stop(TPlayMorvane &ctl) {
  ctl.GameStop();
}

void GiveUp(TPlayMorvane &ctl) {
  ctl.GiveUp();
}

template <int32_t Index> void Choose(TPlayMorvane &ctl) {
  ctl.ChoicePiece(Index);
}

std::optional<bool> DropTheCorner(TPlayMorvane &ctl) {
  return ctl.PieceDrop(true, {1, 0});
}

std::optional<bool> StartGame(TPlayMorvane &ctl) {
  StartFour(ctl);
  return std::nullopt;
}

std::optional<bool> GiveUpTurn(TPlayMorvane &ctl) {
  ctl.GiveUp();
  return std::nullopt;
}

struct TReentryCase {
  const char *Name;
  TStep Enter;
  TOperation Operation;
  const char *At;
  TStep CallBack;
  std::optional<bool> Result;
  TEntries Journal;
  const char *Current;
  const char *Chosen;
};

// Names the case in test listings instead of a dump of its bytes.
void PrintTo(const TReentryCase &c, std::ostream *os) {
  *os << c.Name;
}

TEntries Joined(TEntries head, const TEntries &tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

const TEntries Dropped = {"Log(Piece Drop X:1  Y:0)", "Log(Piece Drop Result : True)"};
const TEntries FourStarted = {"Log(GameStart)", "ShowBoard(board)", "OnChangePlayer(Red)",
                              "OnBoardChange(board)"};
const TEntries TwoStarted = {"Log(GameStart)", "ShowBoard(board)", "OnChangePlayer(Red)",
                             "OnBoardChange(board)"};

const TReentryCase ReentryCases[] = {
    // A stop from any event of a drop ends the drop: nothing more is raised and nobody plays on.
    {"StopAtTheDropsChoice", RedChoosesTheCorner, DropTheCorner, "OnChoicePiece(none)", Stop, true,
     Joined(Dropped, {"OnChoicePiece(none)", "Log(GameStop)"}), "none", "none"},
    {"StopAtTheDropsBoardChange", RedChoosesTheCorner, DropTheCorner, "OnBoardChange(board)", Stop,
     true, Joined(Dropped, {"OnChoicePiece(none)", "OnBoardChange(board)", "Log(GameStop)"}),
     "none", "none"},
    {"StopAtTheDropsCount", RedChoosesTheCorner, DropTheCorner, "OnPlayerPieceCount(Red, 86)", Stop,
     true,
     Joined(Dropped, {"OnChoicePiece(none)", "OnBoardChange(board)", "ShowBoard(board)",
                      "OnPlayerPieceCount(Red, 86)", "Log(GameStop)"}),
     "none", "none"},
    {"StopAtTheDropsChangeOfPlayer", RedChoosesTheCorner, DropTheCorner, "OnChangePlayer(Blue)",
     Stop, true,
     Joined(Dropped, {"OnChoicePiece(none)", "OnBoardChange(board)", "ShowBoard(board)",
                      "OnPlayerPieceCount(Red, 86)", "OnChangePlayer(Blue)", "Log(GameStop)"}),
     "none", "none"},
    // A new game from inside a drop is left alone: its first player keeps his turn and gets no
    // count of the old game's drop.
    {"StartAtTheDropsChoice", RedChoosesTheCorner, DropTheCorner, "OnChoicePiece(none)", StartFour,
     true, Joined(Joined(Dropped, {"OnChoicePiece(none)"}), FourStarted), "Red", "none"},
    {"StartAtTheDropsBoardChange", RedChoosesTheCorner, DropTheCorner, "OnBoardChange(board)",
     StartFour, true,
     Joined(Joined(Dropped, {"OnChoicePiece(none)", "OnBoardChange(board)"}), FourStarted), "Red",
     "none"},
    // A give-up inside a drop passes the turn once, and the drop reports nothing after it.
    {"GiveUpAtTheDropsChoice", RedChoosesTheCorner, DropTheCorner, "OnChoicePiece(none)", GiveUp,
     true, Joined(Dropped, {"OnChoicePiece(none)", "OnChangePlayer(Blue)"}), "Blue", "none"},
    // A piece chosen inside a drop belongs to the turn that the drop ends; one chosen when the
    // new player is named belongs to his.
    {"ChoiceAtTheDropsChoice", RedChoosesTheCorner, DropTheCorner, "OnChoicePiece(none)", Choose<0>,
     true,
     Joined(Dropped, {"OnChoicePiece(none)", "Log(ChoicePiece - Piece Index : 0)",
                      "ShowPiece(Red 0)", "OnChoicePiece(Red 0)", "OnBoardChange(board)",
                      "ShowBoard(board)", "OnPlayerPieceCount(Red, 86)", "OnChangePlayer(Blue)"}),
     "Blue", "none"},
    {"ChoiceAtTheDropsChangeOfPlayer", RedChoosesTheCorner, DropTheCorner, "OnChangePlayer(Blue)",
     Choose<2>, true,
     Joined(Dropped,
            {"OnChoicePiece(none)", "OnBoardChange(board)", "ShowBoard(board)",
             "OnPlayerPieceCount(Red, 86)", "OnChangePlayer(Blue)",
             "Log(ChoicePiece - Piece Index : 2)", "ShowPiece(Blue 2)", "OnChoicePiece(Blue 2)"}),
     "Blue", "Blue 2"},
    // A start whose first player gives up at once reports the second and stops there.
    {"GiveUpAtTheStartsChangeOfPlayer",
     Fresh,
     StartGame,
     "OnChangePlayer(Red)",
     GiveUp,
     {},
     {"Log(GameStart)", "ShowBoard(board)", "OnChangePlayer(Red)", "OnChangePlayer(Blue)"},
     "Blue",
     "none"},
    // At the end of a game: a new game names no winner of the old one, a stop that stops nothing
    // does not keep the winner from being named.
    {"StartAtTheEndsChangeOfPlayer",
     StartTwo,
     GiveUpTurn,
     "OnChangePlayer(none)",
     StartTwo,
     {},
     Joined({"OnChangePlayer(none)"}, TwoStarted),
     "Red",
     "none"},
    {"IdleStopAtTheEndsChangeOfPlayer",
     StartTwo,
     GiveUpTurn,
     "OnChangePlayer(none)",
     Stop,
     {},
     {"OnChangePlayer(none)", "Log(GameStop)", "OnPlayEnd(Red)"},
     "none",
     "none"},
    {"StartAtTheEnd",
     StartTwo,
     GiveUpTurn,
     "OnPlayEnd(Red)",
     StartFour,
     {},
     Joined({"OnChangePlayer(none)", "OnPlayEnd(Red)"}, FourStarted),
     "Red",
     "none"},
};

class ControllerReentry : public testing::TestWithParam<TReentryCase> {};

TEST_P(ControllerReentry, OperationGoesOnOnlyWhileWhoPlaysIsUnchanged) {
  const TReentryCase &c = GetParam();
  TRig rig;
  TPlayMorvane &ctl = rig.Ctl;
  c.Enter(ctl);
  TGameInvariants invariants(ctl);
  ASSERT_EQ(invariants.Check(), "");
  rig.Journal.Take();
  rig.Journal.CallBackAt(c.At, [&ctl, &c] { c.CallBack(ctl); });

  EXPECT_EQ(c.Operation(ctl), c.Result);
  const TEntries journal = rig.Journal.Take();
  EXPECT_EQ(journal, c.Journal);
  EXPECT_EQ(PlayerName(TControllerProbe::CurrentPlayer(ctl)), c.Current);
  EXPECT_EQ(rig.Journal.PieceName(TControllerProbe::CurrentPiece(ctl)), c.Chosen);
  if (std::find(journal.begin(), journal.end(), "Log(GameStart)") != journal.end()) {
    EXPECT_EQ(invariants.GameStarted(), "");
  }
  EXPECT_EQ(invariants.Check(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, ControllerReentry, testing::ValuesIn(ReentryCases),
                         [](const testing::TestParamInfo<TReentryCase> &caseInfo) {
                           return std::string(caseInfo.param.Name);
                         });

} // namespace
