// The keys of the main window: what each does, the words that tell it and where it works.
#include "ui/ukeytable.h"

#include <QKeySequence>
#include <QShortcut>
#include <QStringList>
#include <QWidget>

namespace {

using enum TKeyAction;
using enum TKeyPlace;

constexpr QKeyCombination Shift(Qt::Key key) {
  return Qt::ShiftModifier | key;
}

constexpr QKeyCombination Control(Qt::Key key) {
  return Qt::ControlModifier | key;
}

constexpr TKeyRow Rows[] = {
    {Anywhere, {{{Qt::Key_Tab, "Tab"}, {Qt::Key_Backtab, "Shift+Tab"}}}},
    {Anywhere, {{{Qt::AltModifier | Qt::Key_Question, "Alt+?"}}}},
    {Anywhere, {{{Qt::Key_F12, "F12", DebugWindow}}}, "디버그 창을 엽니다"},
    {Anywhere, {{{Qt::Key_R, "R", Clockwise}}}, "조각을 시계 방향으로 돌립니다"},
    {Anywhere,
     {{{Shift(Qt::Key_R), "Shift+R", Counterclockwise}}},
     "조각을 반시계 방향으로 돌립니다"},
    {Anywhere, {{{Qt::Key_F, "F", LeftRight}}}, "조각을 좌우로 뒤집습니다"},
    {Anywhere, {{{Shift(Qt::Key_F), "Shift+F", UpDown}}}, "조각을 위아래로 뒤집습니다"},
    {Anywhere,
     {{{Qt::Key_N, "N", NextFit}, {Shift(Qt::Key_N), "Shift+N", PreviousFit}}},
     "조각을 놓을 수 있는 다음 칸, 앞 칸으로 갑니다"},
    {Anywhere,
     {{{Qt::Key_V, "V", NextCorner}, {Shift(Qt::Key_V), "Shift+V", PreviousCorner}}},
     "다음, 앞 열린 모서리로 갑니다"},
    {Anywhere, {{{Qt::Key_S, "S", Score}}}, "점수를 읽습니다"},
    {Anywhere, {{{Qt::Key_W, "W", Walls}}}, "벽을 읽습니다"},
    {Buttons, {{{Qt::Key_Space, "Space"}}}},
    {Mode,
     {{{Qt::Key_Left, "Left"},
       {Qt::Key_Right, "Right"},
       {Qt::Key_Up, "Up"},
       {Qt::Key_Down, "Down"}}}},
    {PieceList,
     {{{Qt::Key_Left, "Left"},
       {Qt::Key_Right, "Right"},
       {Qt::Key_Up, "Up"},
       {Qt::Key_Down, "Down"},
       {Qt::Key_Home, "Home"},
       {Qt::Key_End, "End"},
       {Qt::Key_Space, "Space"}}}},
    // The list's type-ahead search, which goes to the item whose caption begins with what was
    // typed: the letters of "Block" and the digits of its numbers.
    {PieceList,
     {{{Qt::Key_B, "B"},
       {Qt::Key_L, "L"},
       {Qt::Key_O, "O"},
       {Qt::Key_C, "C"},
       {Qt::Key_K, "K"},
       {Qt::Key_0, "0"},
       {Qt::Key_1, "1"},
       {Qt::Key_2, "2"},
       {Qt::Key_3, "3"},
       {Qt::Key_4, "4"},
       {Qt::Key_5, "5"},
       {Qt::Key_6, "6"},
       {Qt::Key_7, "7"},
       {Qt::Key_8, "8"},
       {Qt::Key_9, "9"}}}},
    {Board,
     {{{Qt::Key_Left, "Left", CellLeft},
       {Qt::Key_Right, "Right", CellRight},
       {Qt::Key_Up, "Up", CellUp},
       {Qt::Key_Down, "Down", CellDown}}},
     "한 칸씩 옮깁니다"},
    {Board,
     {{{Qt::Key_Home, "Home", RowStart}, {Qt::Key_End, "End", RowEnd}}},
     "줄의 처음, 끝으로 갑니다"},
    {Board,
     {{{Qt::Key_PageUp, "Page Up", FiveRowsUp}, {Qt::Key_PageDown, "Page Down", FiveRowsDown}}},
     "다섯 줄 위, 아래로 갑니다"},
    {Board,
     {{{Control(Qt::Key_Home), "Ctrl+Home", BoardStart},
       {Control(Qt::Key_End), "Ctrl+End", BoardEnd}}},
     "판의 왼쪽 위, 오른쪽 아래 칸으로 갑니다"},
    {Board,
     {{{Qt::Key_Return, "Return", Drop},
       {Qt::Key_Enter, "Enter", Drop},
       {Qt::Key_Space, "Space", Drop}}},
     "조각을 놓습니다"},
    {GiveUpQuestion, {{{Qt::Key_Return, "Return"}, {Qt::Key_Escape, "Escape"}}}},
    {WinnerMessage, {{{Qt::Key_Return, "Return"}, {Qt::Key_Escape, "Escape"}}}},
};

// The window's shortcuts take their keys before the focused control sees them, and a key the
// window acts on in the list never reaches the list's own handling: neither may be a key the
// list's type-ahead search needs, with or without Shift (the search ignores case).
consteval bool TheTypeAheadKeepsItsKeys() {
  for (const TKeyRow &taken : Rows)
    for (const TKeyRow &search : Rows)
      if ((taken.Place == Anywhere || taken.Place == PieceList) && search.Place == PieceList &&
          !search.Words)
        for (std::size_t i = 0; i < taken.Count(); ++i)
          for (std::size_t j = 0; j < search.Count(); ++j)
            if (taken.Keys[i].Action != Toolkit &&
                taken.Keys[i].Combination.key() == search.Keys[j].Combination.key())
              return false;
  return true;
}
static_assert(TheTypeAheadKeepsItsKeys(),
              "a key of the window takes a letter or digit the piece list searches for");

// Each row tells its keys and is told only where the window does something with them.
consteval bool RowsAreWellFormed() {
  for (const TKeyRow &row : Rows) {
    if (row.Count() == 0)
      return false;
    for (std::size_t i = 0; i < row.Count(); ++i)
      if ((row.Keys[i].Action == Toolkit) != (row.Words == nullptr))
        return false;
  }
  return true;
}
static_assert(RowsAreWellFormed(), "every row has keys, and words exactly where the window acts");

// "N, Shift+N".
QString Names(const TKeyRow &row) {
  QStringList names;
  for (std::size_t i = 0; i < row.Count(); ++i)
    names << QString::fromUtf8(row.Keys[i].Name);
  return names.join(QStringLiteral(", "));
}

} // namespace

std::span<const TKeyRow> KeyRows() {
  return Rows;
}

std::optional<TKeyAction> KeyAction(TKeyPlace place, QKeyCombination key) {
  // A key of the number pad is the key it stands for.
  key = QKeyCombination(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key());
  for (const TKeyRow &row : Rows)
    for (std::size_t i = 0; i < row.Count(); ++i)
      if (row.Place == place && row.Keys[i].Combination == key && row.Keys[i].Action != Toolkit)
        return row.Keys[i].Action;
  return std::nullopt;
}

QString BoardKeyWords() {
  QStringList told{QStringLiteral("칸을 옮기면 고른 조각의 가운데 칸이 따라갑니다.")};
  // The board's own keys first, then those that work anywhere.
  for (const TKeyPlace place : {Board, Anywhere})
    for (const TKeyRow &row : Rows)
      if (row.Place == place && row.Words)
        told << Names(row) + QStringLiteral(": ") + QString::fromUtf8(row.Words) + QLatin1Char('.');
  return told.join(QLatin1Char(' '));
}

QString KeyTip(TKeyAction action) {
  for (const TKeyRow &row : Rows)
    for (std::size_t i = 0; i < row.Count(); ++i)
      if (row.Keys[i].Action == action)
        return QString::fromUtf8(row.Words) + QStringLiteral(" (") +
               QString::fromUtf8(row.Keys[i].Name) + QLatin1Char(')');
  return {};
}

void BindWindowKeys(QWidget *window, const std::function<void(TKeyAction)> &act) {
  for (const TKeyRow &row : Rows)
    for (std::size_t i = 0; i < row.Count(); ++i)
      if (row.Place == Anywhere && row.Keys[i].Action != Toolkit)
        QObject::connect(new QShortcut(QKeySequence(row.Keys[i].Combination), window),
                         &QShortcut::activated, window,
                         [act, action = row.Keys[i].Action] { act(action); });
}
