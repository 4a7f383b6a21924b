// What a screen reader reads and hears in the main window, as words made from the game's state.
#include "ui/uscreenreader.h"

#include <QList>
#include <QStringList>
#include <vector>

#include "engine/ugameview.h"
#include "engine/upiece.h"
#include "ui/uteams.h"

namespace {
// The shapes' names in the order of the templates; with the size they tell every piece apart.
constexpr const char *ShapeNames[PieceCount] = {
    "점",  "막대", "막대", "V자", "막대", "L자", "T자", "네모", "Z자", "막대", "L자",
    "N자", "P자",  "U자",  "Y자", "T자",  "V자", "W자", "Z자",  "F자", "X자"};

// "3", "1부터 3": a run of numbers, first and last included; joined, it ends in the particle
// "과" or "와" that links it to the next, as the Korean reading of the last number asks for
// (일, 삼, 육, 칠 end in a consonant).
QString Span(int first, int last, bool joined = false) {
  QString words =
      first == last ? QString::number(first) : QStringLiteral("%1부터 %2").arg(first).arg(last);
  if (joined)
    words += last == 1 || last == 3 || last == 6 || last == 7 ? QStringLiteral("과")
                                                              : QStringLiteral("와");
  return words;
}

// "1부터 3열", "1과 3열": the columns of a row's squares, counted from 1.
QString ColumnWords(uint8_t columns) {
  QList<std::pair<int, int>> runs;
  for (int column = 0; column < PieceGridSize; ++column)
    if (columns & (1u << column)) {
      if (!runs.isEmpty() && runs.last().second == column)
        runs.last().second = column + 1;
      else
        runs.append({column + 1, column + 1});
    }
  QString words;
  for (qsizetype i = 0; i < runs.size(); ++i) {
    const auto [first, last] = runs[i];
    if (i + 2 < runs.size())
      words += Span(first, last) + QStringLiteral(", ");
    else if (i + 2 == runs.size())
      words += Span(first, last, true) + QLatin1Char(' ');
    else
      words += Span(first, last);
  }
  return words + QStringLiteral("열");
}

QString CellName(TPoint cell) {
  return QStringLiteral("%1행 %2열").arg(cell.X + 1).arg(cell.Y + 1);
}

// "1행 1열", "1행 1열과 1행 2열", "1행 1열, 1행 2열과 2행 2열": "열" ends in a consonant.
QString CellList(const std::vector<TPoint> &cells) {
  QString words;
  for (std::size_t i = 0; i < cells.size(); ++i)
    words += (i == 0                  ? QString()
              : i + 1 == cells.size() ? QStringLiteral("과 ")
                                      : QStringLiteral(", ")) +
             CellName(cells[i]);
  return words;
}

QString TeamWords(int32_t team) {
  return QString::fromUtf8(KoreanTeamName(team));
}

// "2칸 막대", as the list and the drops name a piece.
QString PieceName(int32_t shape, int32_t squares) {
  return QStringLiteral("%1칸 ").arg(squares) +
         (shape < 0 ? QStringLiteral("조각") : QString::fromUtf8(ShapeNames[shape]));
}

QString ReasonWords(TPlacement placement) {
  switch (placement) {
  case TPlacement::Fits:
    return {};
  case TPlacement::OffBoard:
    return QStringLiteral("판 밖으로 나갑니다");
  case TPlacement::CoversWall:
    return QStringLiteral("벽에 걸립니다");
  case TPlacement::CoversSquare:
    return QStringLiteral("놓인 조각과 겹칩니다");
  case TPlacement::TouchesOwnEdge:
    return QStringLiteral("같은 색 조각과 변이 닿습니다");
  case TPlacement::MissesStartCorner:
    return QStringLiteral("시작 칸을 덮어야 합니다");
  case TPlacement::NoCornerContact:
    return QStringLiteral("같은 색 조각과 꼭짓점으로 닿아야 합니다");
  }
  return {};
}

// Every player's squares left, and who gave up: "빨강 84칸, 파랑 89칸 포기".
QString Squares(const TGameView &game) {
  QStringList players;
  for (const TStanding &player : game.Standings())
    players << TeamWords(player.Team) + QStringLiteral(" %1칸").arg(player.SquaresLeft) +
                   (player.Playing ? QString() : QStringLiteral(" 포기"));
  return players.join(QStringLiteral(", "));
}

// "놓을 수 있음", or why not: the verdict on the keyboard's cell.
QString VerdictOnCell(const TVerdict &verdict) {
  return verdict.Fits() ? QStringLiteral("놓을 수 있음")
                        : QStringLiteral("놓을 수 없음: ") + VerdictWords(verdict);
}

} // namespace

QString PieceWords(const int32_t *grid) {
  const TPieceRows rows = PieceRows(grid);
  const int32_t shape = PieceShape(grid);
  int squares = 0;
  for (int32_t row = 0; row < rows.Count; ++row)
    for (int column = 0; column < PieceGridSize; ++column)
      squares += (rows.Columns[row] >> column) & 1;
  QStringList rowWords;
  for (int32_t first = 0; first < rows.Count;) {
    int32_t last = first;
    while (last + 1 < rows.Count && rows.Columns[last + 1] == rows.Columns[first])
      ++last;
    rowWords << Span(first + 1, last + 1) + QStringLiteral("줄 ") +
                    ColumnWords(rows.Columns[first]);
    first = last + 1;
  }
  // The reference square, which every piece covers and every turn keeps in place.
  const TPieceExtent extent = PieceExtent(grid);
  rowWords << QStringLiteral("가운데 %1줄 %2열")
                  .arg(PieceCenter - extent.Top + 1)
                  .arg(PieceCenter - extent.Left + 1);
  return PieceName(shape, squares) + QStringLiteral(": ") + rowWords.join(QStringLiteral(", "));
}

QString HandItemWords(int32_t position, int32_t count, const int32_t *grid) {
  return QStringLiteral("%1 / %2, ").arg(position + 1).arg(count) + PieceWords(grid);
}

QString VerdictWords(const TVerdict &verdict) {
  const QString words = ReasonWords(verdict.Placement);
  return verdict.Wall ? words + QStringLiteral(" (") + CellName(*verdict.Wall) + QLatin1Char(')')
                      : words;
}

TControlWords ControlWords(TNamedControl control) {
  switch (control) {
  case TNamedControl::Start:
    return {nullptr, "고른 인원으로 새 판을 시작합니다."};
  case TNamedControl::End:
    return {nullptr, "판을 멈춥니다. 멈춘 판은 이어 할 수 없습니다."};
  case TNamedControl::GiveUp:
    return {nullptr, "이번 판에서 물러납니다. 남은 칸은 승자를 가릴 때 그대로 셉니다."};
  case TNamedControl::TwoPlayers:
    return {nullptr, "두 사람: 빨강과 노랑, 판 가운데에 벽 25개."};
  case TNamedControl::FourPlayers:
    return {nullptr, "네 사람: 빨강, 파랑, 초록, 노랑."};
  case TNamedControl::About:
    return {"정보", "프로그램 정보 창을 엽니다. Alt+?"};
  case TNamedControl::PieceList:
    return {nullptr, "둘 차례인 사람이 가진 조각. 조각마다 순서, 크기와 모양, 줄마다 칸을 "
                     "읽습니다. 화살표 키로 고르고, N으로 놓을 칸을 찾거나 Tab으로 판에 갑니다."};
  case TNamedControl::Board:
    return {"게임판", nullptr};
  case TNamedControl::BoardPicture:
    return {"판 그림", "마우스 단추를 떼는 칸에 고른 조각의 가운데 칸이 놓입니다."};
  case TNamedControl::FloatingPicture:
    return {"고른 조각", "마우스나 화살표 키를 따라 판 위를 움직입니다."};
  case TNamedControl::Preview:
    return {nullptr, "두 번 누르거나 F12를 누르면 디버그 창이 열립니다."};
  case TNamedControl::Announcer:
    return {"알림", "판에서 일어난 일을 화면 읽기 프로그램에 알립니다."};
  case TNamedControl::Marker:
    return {nullptr, "손에 남은 칸 수. 검은 테두리가 있는 색이 둘 차례입니다."};
  }
  return {nullptr, nullptr};
}

QString CellWords(const TGameView &game, TPoint cell, bool keyboardCell) {
  const TCellContent content = game.CellAt(cell);
  const QString team = TeamWords(content.Team);
  const QString what[] = {QStringLiteral("빈 칸"), QStringLiteral("벽"),
                          team + QStringLiteral(" 조각"), team + QStringLiteral(" 시작 칸")};
  const std::optional<TVerdict> verdict = keyboardCell ? game.PlacementAt(cell) : std::nullopt;
  QString words = CellName(cell);
  // With a piece on the cell the verdict matters most; an empty cell goes without saying.
  if (!verdict || content.Kind != TCellContent::Empty)
    words += QStringLiteral(", ") + what[content.Kind];
  if (verdict)
    words += QStringLiteral(", ") + VerdictOnCell(*verdict);
  return words;
}

QString CentreSquareWords() {
  return QStringLiteral("조각 가운데 자리");
}

QString NoFitWords(const TGameView &game) {
  if (!game.Chosen())
    return QStringLiteral("고른 조각이 없습니다");
  return game.FitsInSomeOrientation()
             ? QStringLiteral("이대로는 놓을 곳이 없습니다. 돌리거나 뒤집으면 놓을 곳이 있습니다")
             : QStringLiteral("이 조각은 돌리거나 뒤집어도 놓을 곳이 없습니다");
}

QString CornerWords(int32_t found, int32_t count) {
  return count == 0 ? QStringLiteral("열린 모서리가 없습니다")
                    : QStringLiteral("열린 모서리 %1곳 중 %2번째").arg(count).arg(found);
}

QString ScoreWords(const TGameView &game) {
  if (game.Standings().empty())
    return QStringLiteral("시작한 판이 없습니다");
  return Squares(game) + QStringLiteral(". ") +
         (game.TeamToMove() ? TeamWords(game.TeamToMove()) + QStringLiteral(" 차례")
                            : QStringLiteral("판이 끝났습니다"));
}

QString WallWords(const TGameView &game) {
  const std::vector<TPoint> walls = game.Walls();
  return walls.empty() ? QStringLiteral("판 안에 벽이 없습니다")
                       : QStringLiteral("벽 %1개: ").arg(walls.size()) + CellList(walls);
}

QString TransformWords(const TGameView &game, TTransform transform,
                       std::optional<TPoint> keyboardCell) {
  if (!game.Chosen())
    return QStringLiteral("고른 조각이 없습니다");
  const QString done[] = {QStringLiteral("시계 방향으로 돌림"),
                          QStringLiteral("반시계 방향으로 돌림"), QStringLiteral("좌우로 뒤집음"),
                          QStringLiteral("위아래로 뒤집음")};
  QString sentence =
      done[static_cast<int>(transform)] + QStringLiteral(". ") + PieceWords(game.Chosen()->FData);
  if (keyboardCell)
    sentence += QStringLiteral(". ") + VerdictOnCell(*game.PlacementAt(*keyboardCell));
  return sentence;
}

QString RefusedDropWords(const TGameView &game) {
  const std::optional<TDropAttempt> attempt = game.LastAttempt();
  return attempt ? QStringLiteral("놓을 수 없습니다: ") + VerdictWords(attempt->Verdict)
                 : QStringLiteral("고른 조각이 없습니다");
}

QString MoveWords(const TMove &move) {
  // Every colour's name ends in a consonant; "점" does too, every other shape's name in a vowel.
  if (move.Kind == TMove::GiveUp)
    return TeamWords(move.Team) +
           QStringLiteral("이 포기했습니다. 남은 칸 %1.").arg(move.SquaresLeft);
  const QString object = move.Shape == 0 ? QStringLiteral("을 ") : QStringLiteral("를 ");
  return TeamWords(move.Team) + QStringLiteral(", ") + PieceName(move.Shape, move.Squares) +
         object + CellList(move.Cells) +
         QStringLiteral("에 놓았습니다. 남은 칸 %1.").arg(move.SquaresLeft);
}

QString GameOverWords(const TGameView &game) {
  return QStringLiteral("판이 끝났습니다. ") + Squares(game) + QLatin1Char('.');
}

QString ListEndWords(bool last) {
  return last ? QStringLiteral("목록 끝") : QStringLiteral("목록 처음");
}

QString ListName(const TGameView &game) {
  const QString hand = QStringLiteral("가진 조각");
  const int32_t team = game.TeamToMove();
  if (!team)
    return hand;
  int32_t squaresLeft = 0;
  for (const TStanding &player : game.Standings())
    if (player.Team == team)
      squaresLeft = player.SquaresLeft;
  QString name =
      QStringLiteral("%1 차례, 남은 칸 %2: ").arg(TeamWords(team)).arg(squaresLeft) + hand;
  if (!game.Chosen())
    name += QStringLiteral(", 고른 조각 없음");
  return name;
}

QString MarkerName(const TGameView &game, int32_t team, bool outlined) {
  QString name = TeamWords(team);
  for (const TStanding &player : game.Standings()) {
    if (player.Team != team)
      continue;
    // The outline stays on the player who was to move when a game is stopped.
    if (outlined)
      name += game.TeamToMove() == team ? QStringLiteral(" (차례)")
                                        : QStringLiteral(" (멈춘 판의 차례)");
    else if (!player.Playing)
      name += QStringLiteral(" (포기)");
    name += QStringLiteral(": 남은 칸 %1").arg(player.SquaresLeft);
  }
  return name;
}

QString PreviewName(const int32_t *grid) {
  return grid ? QStringLiteral("미리 보기, ") + PieceWords(grid)
              : QStringLiteral("미리 보기: 고른 조각 없음");
}
