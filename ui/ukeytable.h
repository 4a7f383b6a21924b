// The keys of the main window, each with what it does, the words that tell it and where it works:
// the one table the window binds its keys from, the board's spoken description is made from and
// the README's key table follows.
#pragma once

#include <QKeyCombination>
#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>

class QWidget;

// Where a key works: where the keyboard focus is.
enum class TKeyPlace { Anywhere, Buttons, Mode, PieceList, Board, GiveUpQuestion, WinnerMessage };

// What a key does. Toolkit: the toolkit's own controls and boxes answer it, as they answer it
// everywhere; the rest the window does.
enum class TKeyAction {
  Toolkit,
  DebugWindow,
  Clockwise,
  Counterclockwise,
  LeftRight,
  UpDown,
  NextFit,
  PreviousFit,
  NextCorner,
  PreviousCorner,
  Score,
  Walls,
  CellLeft,
  CellRight,
  CellUp,
  CellDown,
  RowStart,
  RowEnd,
  FiveRowsUp,
  FiveRowsDown,
  BoardStart,
  BoardEnd,
  Drop
};

struct TKey {
  QKeyCombination Combination;
  // As the README and the board's description name it; none past a row's last key.
  const char *Name = nullptr;
  TKeyAction Action = TKeyAction::Toolkit;
};

constexpr std::size_t MaxKeysInRow = 15;

// Keys that work at one place and are told together, a line of the README's table each.
struct TKeyRow {
  TKeyPlace Place;
  std::array<TKey, MaxKeysInRow> Keys;
  // What the keys do, in the Korean the board's description and the tooltips say; none for the
  // toolkit's own keys, which the program does not tell.
  const char *Words = nullptr;

  constexpr std::size_t Count() const {
    std::size_t count = 0;
    while (count < Keys.size() && Keys[count].Name)
      ++count;
    return count;
  }
};

// The whole table, in the README's order.
std::span<const TKeyRow> KeyRows();

// What the key does at the place, if the window does something with it there.
std::optional<TKeyAction> KeyAction(TKeyPlace place, QKeyCombination key);
// The board's description: what its keyboard cell is, then every key of the window that works on
// the board with what it does ("N, Shift+N: 조각을 놓을 수 있는 다음 칸, 앞 칸으로 갑니다.").
QString BoardKeyWords();
// A tooltip that names the action's key: "조각을 시계 방향으로 돌립니다 (R)".
QString KeyTip(TKeyAction action);
// Makes the keys that work anywhere shortcuts of the window, each doing its action through act.
void BindWindowKeys(QWidget *window, const std::function<void(TKeyAction)> &act);
