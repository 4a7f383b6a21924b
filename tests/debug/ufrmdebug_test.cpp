// The debug window: cell texts, tints, the hexadecimal dump, selection, hidden reports, layout.
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "udiagnostics.h"
#include "ufrmdebug.h"
#include "ugameboard.h"
#include "upiece.h"

namespace {

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Grey = qRgb(143, 143, 143);
constexpr QRgb LightPink = qRgb(244, 209, 206);
constexpr QRgb LightYellow = qRgb(255, 255, 170);

int Index(int row, int column) {
  return row * BoardGridSize + column;
}

bool IsRing(int row, int column) {
  return row == 0 || column == 0 || row == BoardGridSize - 1 || column == BoardGridSize - 1;
}

class DebugWindow : public ::testing::Test {
protected:
  void SetUp() override {
    Owner = std::make_unique<QWidget>();
    Form = new TfrmDebug(Owner.get());
    Board.InitBoard(gmFourPlayers);
  }
  void TearDown() override { SetDiagnosticsSink(nullptr); }

  static QString Text(const QTableWidget *grid, int row, int column) {
    return grid->item(row, column)->text();
  }

  // The colour just inside the top-right corner of a cell, clear of its text.
  static QRgb Paint(const QImage &picture, const QTableWidget *grid, int row, int column) {
    const QRect cell = grid->visualItemRect(grid->item(row, column));
    return picture.pixel(cell.right() - 1, cell.top() + 1) | 0xFF000000u;
  }

  static QImage Picture(QTableWidget *grid) { return grid->viewport()->grab().toImage(); }

  QStringList LogLines() const {
    QStringList lines;
    for (QTextBlock block = Form->mmLog->document()->begin(); block.isValid(); block = block.next())
      lines << block.text();
    return lines;
  }

  std::unique_ptr<QWidget> Owner;
  TfrmDebug *Form;
  TMorvaneBoard Board;
};

TEST(CellText, ShowsWallsEmptyCellsAndTheFourParts) {
  const struct {
    int32_t Word;
    const char *Text;
  } cases[] = {
      {cfWall, "X"},
      {0, ""},
      {tmRed | cfBlock, "R///M"},
      {tmRed | RD, "R//RD/"},
      {tmRed | RN, "R/RN//"},
      {tmRed | tmBlue | BN | RD, "RB/BN/RD/"},
      {cfTeamMask | cfWall, "RBGY/RNBNGNYN//"},
      {cfWall | cfBlock, "/RNBNGNYN//M"},
      {cfTeamMask | cfMarkMask, "RBGY/RNBNGNYN/RDBDGDYD/M"},
      {tmYellow | cfBlock | RN | GD, "Y/RN/GD/M"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(CellText(c.Word), QString::fromUtf8(c.Text)) << std::hex << c.Word;
}

TEST_F(DebugWindow, FourPlayerStartShowsGreyRingAndUnpaintedStartCells) {
  Form->show();
  Form->ShowBoard(Board.Cells);
  const QTableWidget *grid = Form->StringGridBoard;
  const QImage picture = Picture(Form->StringGridBoard);
  const struct {
    int Row, Column;
    const char *Text;
  } starts[] = {{1, 1, "R//RD/"}, {1, 20, "B//BD/"}, {20, 1, "G//GD/"}, {20, 20, "Y//YD/"}};
  for (int row = 0; row < BoardGridSize; ++row)
    for (int column = 0; column < BoardGridSize; ++column) {
      QString expected = IsRing(row, column) ? QStringLiteral("X") : QString();
      for (const auto &start : starts)
        if (start.Row == row && start.Column == column)
          expected = QString::fromUtf8(start.Text);
      EXPECT_EQ(Text(grid, row, column), expected) << row << ", " << column;
      EXPECT_EQ(Paint(picture, grid, row, column), IsRing(row, column) ? Grey : White)
          << row << ", " << column;
    }
}

TEST_F(DebugWindow, RedSquareOnItsCornerIsPaintedAndItsMarksAreNot) {
  TPieceList hand(tmRed);
  ASSERT_TRUE(TryPut(Board.Cells, hand.GetItem(0), 0, 0));
  Form->show();
  Form->ShowBoard(Board.Cells);
  const QTableWidget *grid = Form->StringGridBoard;
  const QImage picture = Picture(Form->StringGridBoard);
  const struct {
    int Row, Column;
    const char *Text;
    QRgb Paint;
  } cells[] = {{1, 1, "R///M", LightPink},
               {1, 2, "R/RN//", White},
               {2, 1, "R/RN//", White},
               {2, 2, "R//RD/", White},
               {3, 3, "", White}};
  for (const auto &cell : cells) {
    EXPECT_EQ(Text(grid, cell.Row, cell.Column), QString::fromUtf8(cell.Text));
    EXPECT_EQ(Paint(picture, grid, cell.Row, cell.Column), cell.Paint)
        << cell.Row << ", " << cell.Column;
  }
}

TEST_F(DebugWindow, PieceSquaresArePaintedAndItsMarksAreNot) {
  TPieceList hand(tmYellow);
  Form->show();
  Form->ShowPiece(hand.GetItem(0)->FData);
  const QTableWidget *grid = Form->StringGridPiece;
  const QImage picture = Picture(Form->StringGridPiece);
  EXPECT_EQ(Text(grid, 3, 3), "Y///M");
  EXPECT_EQ(Paint(picture, grid, 3, 3), LightYellow);
  EXPECT_EQ(Text(grid, 2, 3), "Y/YN//");
  EXPECT_EQ(Text(grid, 2, 2), "Y//YD/");
  EXPECT_EQ(Paint(picture, grid, 2, 3), White);
  EXPECT_EQ(Paint(picture, grid, 2, 2), White);
}

TEST_F(DebugWindow, CellTouchingAllFourColoursAlongEdgesIsNotAWall) {
  Board.Cells[Index(5, 5)] = cfTeamMask | cfWall;
  Form->show();
  Form->ShowBoard(Board.Cells);
  EXPECT_EQ(Text(Form->StringGridBoard, 5, 5), "RBGY/RNBNGNYN//");
  EXPECT_EQ(Paint(Picture(Form->StringGridBoard), Form->StringGridBoard, 5, 5), White);
}

TEST_F(DebugWindow, BoardInformationDumpsTheWordsOnlyWhenTicked) {
  const qsizetype before = LogLines().size();
  Form->ShowBoard(Board.Cells);
  EXPECT_EQ(LogLines().size(), before);

  Form->CheckBoxBoardInfor->setChecked(true);
  Form->ShowBoard(Board.Cells);
  const QStringList dump = LogLines().mid(before, BoardGridSize);
  ASSERT_EQ(dump.size(), BoardGridSize);
  const QString ring = QStringLiteral("00000740 ").repeated(BoardGridSize);
  EXPECT_EQ(dump.first(), ring);
  EXPECT_EQ(dump.last(), ring);
  EXPECT_EQ(dump[1],
            "00000740 00010020 " + QStringLiteral("00000000 ").repeated(18) + "00004010 00000740 ");
  for (const QString &line : dump)
    EXPECT_EQ(line.size(), 198);
  // The dump's own last line break leaves the memo's last line empty.
  EXPECT_TRUE(LogLines().mid(before + BoardGridSize).join(QString()).isEmpty());
}

TEST_F(DebugWindow, SelectingACellLogsItsText) {
  Form->ShowBoard(Board.Cells);
  const struct {
    QTableWidget *Grid;
    int Row, Column;
    const char *Logged;
  } cases[] = {{Form->StringGridBoard, 5, 5, ""},
               {Form->StringGridBoard, 0, 7, "X"},
               {Form->StringGridBoard, 1, 1, "R//RD/"},
               {Form->StringGridDebug, 2, 2, ""}};
  for (const auto &c : cases) {
    const qsizetype before = LogLines().size();
    c.Grid->setCurrentCell(c.Row, c.Column);
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), before + 1) << c.Row << ", " << c.Column;
    EXPECT_EQ(lines.last(), QString::fromUtf8(c.Logged));
  }
}

TEST_F(DebugWindow, ReportsWhileHiddenAreThereWhenShown) {
  SetDiagnosticsSink(Form);
  EXPECT_FALSE(Form->isVisible());
  Diagnostics().Log("GameStart");
  Diagnostics().Log("빨강 차례");
  Diagnostics().ShowBoard(Board.Cells);
  TPieceList hand(tmRed);
  TryPut(Board.Cells, hand.GetItem(0), 0, 0);

  for (int line = 0; line < 100; ++line)
    Diagnostics().Log("line " + std::to_string(line));

  Form->show();
  EXPECT_TRUE(Form->isVisible());
  EXPECT_EQ(LogLines().mid(0, 4),
            QStringList({"Morvane Log Message", "", "GameStart", QStringLiteral("빨강 차례")}));
  EXPECT_EQ(LogLines().last(), "line 99");
  // The newest lines are in view.
  const QScrollBar *scroll = Form->mmLog->verticalScrollBar();
  EXPECT_GT(scroll->maximum(), 0);
  EXPECT_EQ(scroll->value(), scroll->maximum());
  EXPECT_EQ(Text(Form->StringGridBoard, 1, 1), "R//RD/");
  EXPECT_EQ(Text(Form->StringGridDebug, 3, 3), "R//RD/");

  // Closing only hides the window; it still takes reports.
  Form->close();
  EXPECT_FALSE(Form->isVisible());
  Diagnostics().Log("GameStop");
  EXPECT_EQ(LogLines().last(), "GameStop");
}

TEST_F(DebugWindow, BuildsItsControlsOnlyWhenFirstShownFromTheReportsKeptUntilThen) {
  const auto controlCount = [this] {
    return Form->findChildren<QTableWidget *>().size() +
           Form->findChildren<QPlainTextEdit *>().size() + Form->findChildren<QCheckBox *>().size();
  };
  EXPECT_EQ(controlCount(), 0);

  SetDiagnosticsSink(Form);
  TMorvaneBoard first;
  first.InitBoard(gmTwoPlayers);
  Diagnostics().ShowBoard(first.Cells);
  Diagnostics().Log("GameStart");
  TPieceList hand(tmRed);
  ASSERT_TRUE(TryPut(Board.Cells, hand.GetItem(0), 0, 0));
  Diagnostics().ShowBoard(Board.Cells);
  Diagnostics().ShowPiece(hand.GetItem(1)->FData);
  Diagnostics().Log("빨강 차례\n두 줄");
  Diagnostics().Log("");
  Diagnostics().Log("GameStop");
  EXPECT_EQ(controlCount(), 0) << "reports alone build nothing";

  Form->show();
  EXPECT_EQ(controlCount(), 5);
  EXPECT_EQ(LogLines(),
            QStringList({"Morvane Log Message", "", "GameStart", QStringLiteral("빨강 차례"),
                         QStringLiteral("두 줄"), "", "GameStop"}));
  // The last board shown, not the first; the placement window from the last check.
  EXPECT_EQ(Text(Form->StringGridBoard, 1, 1), "R///M");
  EXPECT_EQ(Text(Form->StringGridBoard, 1, 20), "B//BD/");
  EXPECT_EQ(Text(Form->StringGridDebug, 3, 3), "R//RD/");
  const int32_t *piece = hand.GetItem(1)->FData;
  for (int cell = 0; cell < PieceGridCells; ++cell)
    EXPECT_EQ(Text(Form->StringGridPiece, cell / PieceGridSize, cell % PieceGridSize),
              CellText(piece[cell]))
        << cell;

  // Later reports go straight to the controls, shown or hidden.
  Form->hide();
  Diagnostics().Log("GameStart");
  Diagnostics().ShowPiece(hand.GetItem(0)->FData);
  EXPECT_EQ(LogLines().last(), "GameStart");
  EXPECT_EQ(Text(Form->StringGridPiece, 3, 3), "R///M");
}

TEST_F(DebugWindow, GridsNeverFilledBeforeTheFirstShowStayEmpty) {
  SetDiagnosticsSink(Form);
  Diagnostics().Log("GameStart");
  Form->show();
  for (const QTableWidget *grid :
       {Form->StringGridBoard, Form->StringGridPiece, Form->StringGridDebug})
    for (int row = 0; row < grid->rowCount(); ++row)
      for (int column = 0; column < grid->columnCount(); ++column)
        EXPECT_EQ(Text(grid, row, column), QString()) << row << ", " << column;
}

TEST_F(DebugWindow, LaysOutTheGridsAndTheLogAndCentresOverItsOwner) {
  EXPECT_EQ(Form->windowTitle(), "Debug View");
  Owner->setGeometry(300, 300, 700, 518);
  Owner->show();
  Form->show();
  EXPECT_EQ(Form->size(), QSize(1168, 700));
  EXPECT_EQ(Form->geometry().center(), Owner->geometry().center());
  EXPECT_EQ(Form->Panel1->geometry(), QRect(0, 0, 1168, 475));
  EXPECT_EQ(Form->mmLog->geometry(), QRect(0, 475, 1168, 225));
  EXPECT_FALSE(Form->CheckBoxBoardInfor->isChecked());
  for (QTableWidget *grid : {Form->StringGridBoard, Form->StringGridPiece, Form->StringGridDebug})
    for (int section = 0; section < grid->rowCount(); ++section) {
      EXPECT_EQ(grid->columnWidth(section), 38);
      EXPECT_EQ(grid->rowHeight(section), 20);
    }
  EXPECT_EQ(Form->StringGridBoard->rowCount(), BoardGridSize);
  EXPECT_EQ(Form->StringGridPiece->columnCount(), PieceGridSize);

  // Near the screen's corner the window stays on the screen.
  Form->hide();
  Owner->move(0, 0);
  Form->show();
  EXPECT_EQ(Form->pos(), QPoint(0, 0));
}

} // namespace
