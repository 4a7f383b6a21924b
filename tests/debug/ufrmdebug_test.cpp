// The debug window: cell texts, tints, the dump, selection, hidden reports, the log limit, layout,
// tooltips, names for a screen reader and colours on a dark desktop.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "debug/ufrmdebug.h"
#include "engine/udiagnostics.h"
#include "engine/ugameboard.h"
#include "engine/upiece.h"
#include "tests/debug/debug_test_support.h"
#include "tests/support/udesktoptestsupport.h"
#include "toolkit/udesktop.h"

namespace {

// The backgrounds the grids are expected to paint: white behind plain cells, grey behind the wall
// ring, and the light tints behind Red's and Yellow's squares.
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Grey = qRgb(143, 143, 143);
constexpr QRgb LightPink = qRgb(244, 209, 206);
constexpr QRgb LightYellow = qRgb(255, 255, 170);

// Row-major index into the grid; with BoardGridSize 22, as the 198-character dump lines below
// imply, cell (5, 5) is 115.
int Index(int row, int column) {
  return row * BoardGridSize + column;
}

// True for the outermost rows and columns, 0 and BoardGridSize - 1.
bool IsRing(int row, int column) {
  return row == 0 || column == 0 || row == BoardGridSize - 1 || column == BoardGridSize - 1;
}

// Each test gets a fresh window under an owner widget and a four-player board; gtest calls
// TearDown before destroying members, so the diagnostics sink is cleared while Form still exists.
class DebugWindow : public ::testing::Test {
protected:
  void SetUp() override {
    Owner = std::make_unique<QWidget>();
    // The owner takes the window as its Qt child, so destroying Owner deletes Form.
    Form = new TfrmDebug(Owner.get());
    Board.InitBoard(gmFourPlayers);
  }
  void TearDown() override { SetDiagnosticsSink(nullptr); }

  // The cell must already hold an item: item() gives nullptr for a cell that has none.
  static QString Text(const QTableWidget *grid, int row, int column) {
    return grid->item(row, column)->text();
  }

  // The colour just inside the top-right corner of a cell, clear of its text.
  static QRgb Paint(const QImage &picture, const QTableWidget *grid, int row, int column) {
    // Cell rectangles are in viewport coordinates, which is why Picture grabs the viewport rather
    // than the whole grid.
    const QRect cell = grid->visualItemRect(grid->item(row, column));
    // Setting the alpha byte makes the pixel comparable with qRgb values, which are always opaque.
    return picture.pixel(cell.right() - 1, cell.top() + 1) | 0xFF000000u;
  }

  static QImage Picture(QTableWidget *grid) { return grid->viewport()->grab().toImage(); }

  // One entry per text block, so a report holding a line break counts as two lines and an empty
  // report as one empty line.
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

// A cell reads as its team letters, its edge marks (N), its corner marks (D) and M for a square,
// joined by slashes; only the exact wall word gives X, because the wall bits read as the four edge
// marks once other bits join them.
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
  // The failing word is printed in hexadecimal beside the mismatch.
  for (const auto &c : cases)
    EXPECT_EQ(CellText(c.Word), QString::fromUtf8(c.Text)) << std::hex << c.Word;
}

// What a grid shows of a cell: its text and the colour behind it.
struct TCellLook {
  int Row, Column;
  QString Text;
  QRgb Paint;
};

// Every cell of the four players' empty board: a grey ring of walls, the start corners' marks
// unpainted.
std::vector<TCellLook> FourPlayerStart() {
  // Each start corner carries only its own colour's corner mark: Red top left, Blue top right,
  // Green bottom left, Yellow bottom right.
  const struct {
    int Row, Column;
    const char *Text;
  } starts[] = {{1, 1, "R//RD/"}, {1, 20, "B//BD/"}, {20, 1, "G//GD/"}, {20, 20, "Y//YD/"}};
  std::vector<TCellLook> cells;
  for (int row = 0; row < BoardGridSize; ++row)
    for (int column = 0; column < BoardGridSize; ++column) {
      QString text = IsRing(row, column) ? QStringLiteral("X") : QString();
      for (const auto &start : starts)
        if (start.Row == row && start.Column == column)
          text = QString::fromUtf8(start.Text);
      // Only the ring is painted; a start corner's mark alone leaves its cell white.
      cells.push_back({row, column, text, IsRing(row, column) ? Grey : White});
    }
  return cells;
}

TEST_F(DebugWindow, PaintsOnlyTheSquaresOfPiecesAndTheRing) {
  // Each case shows a board of the four players changed by it, or a piece.
  const auto board = [](std::function<void(TMorvaneBoard &)> change) {
    return [change](TfrmDebug &form) {
      // Every case starts from its own fresh four-player board, so no case sees an earlier case's
      // changes.
      TMorvaneBoard shown;
      shown.InitBoard(gmFourPlayers);
      change(shown);
      form.ShowBoard(shown.Cells);
    };
  };
  const auto boardGrid = [](TfrmDebug &form) -> QTableWidget * { return form.StringGridBoard; };
  const struct {
    const char *What;
    std::function<void(TfrmDebug &)> Show;
    std::function<QTableWidget *(TfrmDebug &)> Grid;
    std::vector<TCellLook> Cells;
  } cases[] = {
      {"the start", board([](TMorvaneBoard &) {}), boardGrid, FourPlayerStart()},
      {"Red's square on its corner, its marks beside it",
       board([](TMorvaneBoard &shown) {
         TPieceList hand(tmRed);
         // Drop point (0, 0) is grid cell (1, 1), the red start corner; the expectations below
         // show one square there with its edge and corner marks around it.
         ASSERT_TRUE(TryPut(shown.Cells, hand.GetItem(0), 0, 0));
       }),
       boardGrid,
       {{1, 1, "R///M", LightPink},
        {1, 2, "R/RN//", White},
        {2, 1, "R/RN//", White},
        {2, 2, "R//RD/", White},
        {3, 3, "", White}}},
      {"a cell touching all four colours along edges, which is no wall",
       board([](TMorvaneBoard &shown) { shown.Cells[Index(5, 5)] = cfTeamMask | cfWall; }),
       boardGrid,
       {{5, 5, "RBGY/RNBNGNYN//", White}}},
      {"Yellow's square in the piece grid, its marks beside it",
       [](TfrmDebug &form) { form.ShowPiece(TPieceList(tmYellow).GetItem(0)->FData); },
       [](TfrmDebug &form) -> QTableWidget * { return form.StringGridPiece; },
       {{3, 3, "Y///M", LightYellow}, {2, 3, "Y/YN//", White}, {2, 2, "Y//YD/", White}}},
  };
  // Shown once before the loop so the grids are laid out when their cells are measured and
  // grabbed.
  Form->show();
  for (const auto &paintCase : cases) {
    // Failures inside the loop are tagged with the case's description.
    SCOPED_TRACE(paintCase.What);
    paintCase.Show(*Form);
    QTableWidget *grid = paintCase.Grid(*Form);
    const QImage picture = Picture(grid);
    for (const TCellLook &cell : paintCase.Cells) {
      EXPECT_EQ(Text(grid, cell.Row, cell.Column), cell.Text) << cell.Row << ", " << cell.Column;
      EXPECT_EQ(Paint(picture, grid, cell.Row, cell.Column), cell.Paint)
          << cell.Row << ", " << cell.Column;
    }
  }
}

TEST_F(DebugWindow, BoardInformationDumpsTheWordsOnlyWhenTicked) {
  // Lines already in the log are counted so only the new ones are compared.
  const qsizetype before = LogLines().size();
  Form->ShowBoard(Board.Cells);
  // Unticked, showing a board adds nothing to the log.
  EXPECT_EQ(LogLines().size(), before);

  Form->CheckBoxBoardInfor->setChecked(true);
  Form->ShowBoard(Board.Cells);
  const QStringList dump = LogLines().mid(before, BoardGridSize);
  ASSERT_EQ(dump.size(), BoardGridSize);
  // Each word is printed as eight hex digits and a space; a ring row is walls throughout.
  const QString ring = QStringLiteral("00000740 ").repeated(BoardGridSize);
  EXPECT_EQ(dump.first(), ring);
  EXPECT_EQ(dump.last(), ring);
  // Row 1 holds the wall, Red's start corner at column 1, eighteen empty cells, Blue's start
  // corner at column 20 and the wall again.
  EXPECT_EQ(dump[1],
            "00000740 00010020 " + QStringLiteral("00000000 ").repeated(18) + "00004010 00000740 ");
  // 22 words of 9 characters make 198.
  for (const QString &line : dump)
    EXPECT_EQ(line.size(), 198);
  // The dump's own last line break ends its last line and opens no empty one.
  EXPECT_EQ(LogLines().size(), before + BoardGridSize);
  // The next report lands directly after the dump.
  Form->Log("GameStop");
  EXPECT_EQ(LogLines().mid(before + BoardGridSize), QStringList{"GameStop"});
}

TEST_F(DebugWindow, SelectingACellLogsItsText) {
  Form->ShowBoard(Board.Cells);
  // Each case selects a cell and expects one log line with its text; an empty cell logs an empty
  // line, and nothing was put in the third grid yet.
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
    // Setting the current cell alone, with no mouse, is enough to log.
    c.Grid->setCurrentCell(c.Row, c.Column);
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), before + 1) << c.Row << ", " << c.Column;
    EXPECT_EQ(lines.last(), QString::fromUtf8(c.Logged));
  }
}

TEST_F(DebugWindow, ReportsWhileHiddenAreThereWhenShown) {
  // Reports go to the window before it has ever been shown.
  SetDiagnosticsSink(Form);
  EXPECT_FALSE(Form->isVisible());
  Diagnostics().Log("GameStart");
  Diagnostics().Log("빨강 차례");
  Diagnostics().ShowBoard(Board.Cells);
  TPieceList hand(tmRed);
  // Only the third grid shows this drop: no board is reported after it, and its result is not
  // needed here.
  TryPut(Board.Cells, hand.GetItem(0), 0, 0);

  // A hundred more lines make the log taller than its view, so the scroll position can be checked.
  for (int line = 0; line < 100; ++line)
    Diagnostics().Log("line " + std::to_string(line));

  Form->show();
  EXPECT_TRUE(Form->isVisible());
  // The log opens with a heading and an empty line before the first report.
  EXPECT_EQ(LogLines().mid(0, 4),
            QStringList({"Morvane Log Message", "", "GameStart", QStringLiteral("빨강 차례")}));
  EXPECT_EQ(LogLines().last(), "line 99");
  // The newest lines are in view.
  const QScrollBar *scroll = Form->mmLog->verticalScrollBar();
  EXPECT_GT(scroll->maximum(), 0);
  EXPECT_EQ(scroll->value(), scroll->maximum());
  // Nothing reported the board after the drop, so the board grid still shows the untouched red
  // corner.
  EXPECT_EQ(Text(Form->StringGridBoard, 1, 1), "R//RD/");
  EXPECT_EQ(Text(Form->StringGridDebug, 3, 3), "R//RD/");

  // Closing only hides the window; it still takes reports.
  Form->close();
  EXPECT_FALSE(Form->isVisible());
  // The closed window still takes reports.
  Diagnostics().Log("GameStop");
  EXPECT_EQ(LogLines().last(), "GameStop");
}

TEST_F(DebugWindow, BuildsItsControlsOnlyWhenFirstShownFromTheReportsKeptUntilThen) {
  // Three grids, one log and one check box make five controls once built.
  const auto controlCount = [this] {
    return Form->findChildren<QTableWidget *>().size() +
           Form->findChildren<QPlainTextEdit *>().size() + Form->findChildren<QCheckBox *>().size();
  };
  EXPECT_EQ(controlCount(), 0);

  SetDiagnosticsSink(Form);
  // A two-player board is shown first and the fixture's four-player board last, so the board grid
  // must end with the last one.
  TMorvaneBoard first;
  first.InitBoard(gmTwoPlayers);
  Diagnostics().ShowBoard(first.Cells);
  Diagnostics().Log("GameStart");
  TPieceList hand(tmRed);
  ASSERT_TRUE(TryPut(Board.Cells, hand.GetItem(0), 0, 0));
  Diagnostics().ShowBoard(Board.Cells);
  Diagnostics().ShowPiece(hand.GetItem(1)->FData);
  // A report with a line break becomes two log lines and an empty report one empty line, as the
  // expected list shows.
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
  // Blue's corner from the four-player board shows as well.
  EXPECT_EQ(Text(Form->StringGridBoard, 1, 20), "B//BD/");
  EXPECT_EQ(Text(Form->StringGridDebug, 3, 3), "R//RD/");
  // The piece grid holds every word of the piece reported while the window was hidden.
  const int32_t *piece = hand.GetItem(1)->FData;
  for (int cell = 0; cell < PieceGridCells; ++cell)
    EXPECT_EQ(Text(Form->StringGridPiece, cell / PieceGridSize, cell % PieceGridSize),
              CellText(piece[cell]))
        << cell;

  // Later reports go straight to the controls, shown or hidden.
  Form->hide();
  // After the first show, reports reach the controls directly even while the window is hidden.
  Diagnostics().Log("GameStart");
  Diagnostics().ShowPiece(hand.GetItem(0)->FData);
  EXPECT_EQ(LogLines().last(), "GameStart");
  EXPECT_EQ(Text(Form->StringGridPiece, 3, 3), "R///M");
}

TEST_F(DebugWindow, GridsNeverFilledBeforeTheFirstShowStayEmpty) {
  SetDiagnosticsSink(Form);
  Diagnostics().Log("GameStart");
  Form->show();
  // With no board or piece reported before the first show, every cell still has an item, with
  // empty text.
  for (const QTableWidget *grid :
       {Form->StringGridBoard, Form->StringGridPiece, Form->StringGridDebug})
    for (int row = 0; row < grid->rowCount(); ++row)
      for (int column = 0; column < grid->columnCount(); ++column)
        EXPECT_EQ(Text(grid, row, column), QString()) << row << ", " << column;
}

TEST_F(DebugWindow, LaysOutTheGridsAndTheLogAndCentresOverItsOwner) {
  EXPECT_EQ(Form->windowTitle(), "Debug View");
  // The owner's centre is (649, 558); the window must be 1168 by 700 and share it.
  Owner->setGeometry(300, 300, 700, 518);
  Owner->show();
  Form->show();
  EXPECT_EQ(Form->size(), QSize(1168, 700));
  EXPECT_EQ(Form->geometry().center(), Owner->geometry().center());
  // The panel with the grids takes the top 475 pixels and the log the remaining 225 of the
  // window's 700.
  EXPECT_EQ(Form->Panel1->geometry(), QRect(0, 0, 1168, 475));
  EXPECT_EQ(Form->mmLog->geometry(), QRect(0, 475, 1168, 225));
  EXPECT_FALSE(Form->CheckBoxBoardInfor->isChecked());
  // Each grid's sections are 38 pixels wide and 20 high.
  for (QTableWidget *grid : {Form->StringGridBoard, Form->StringGridPiece, Form->StringGridDebug})
    for (int section = 0; section < grid->rowCount(); ++section) {
      EXPECT_EQ(grid->columnWidth(section), 38);
      EXPECT_EQ(grid->rowHeight(section), 20);
    }
  EXPECT_EQ(Form->StringGridBoard->rowCount(), BoardGridSize);
  EXPECT_EQ(Form->StringGridPiece->columnCount(), PieceGridSize);

  // Near the screen's corner the window stays on the screen.
  Form->hide();
  // Centring over an owner at (0, 0) would put the window's top left near (-234, -91) on the 1280
  // x 1024 test screen; it is kept at (0, 0) instead.
  Owner->move(0, 0);
  Form->show();
  EXPECT_EQ(Form->pos(), QPoint(0, 0));
}

TEST_F(DebugWindow, EveryClickOnACellLogsItOnceAndGridsStartOnTheirTopLeftCell) {
  // Filled from the words kept while the window had no controls yet.
  SetDiagnosticsSink(Form);
  // The board and piece reported before the first show are applied when it happens, and every grid
  // then starts with its top-left cell current.
  Diagnostics().ShowBoard(Board.Cells);
  TPieceList hand(tmRed);
  Diagnostics().ShowPiece(hand.GetItem(0)->FData);
  Form->show();
  for (const QTableWidget *grid :
       {Form->StringGridBoard, Form->StringGridPiece, Form->StringGridDebug}) {
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 0);
  }

  const auto click = [](QTableWidget *grid, int row, int column) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(row, column)).center());
  };
  // What a cell receives of a double click: a press and a release, then a double-click event in
  // place of the second press, and a release.
  const auto doubleClick = [](QTableWidget *grid, int row, int column) {
    const QPoint centre = grid->visualItemRect(grid->item(row, column)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre);
  };
  // The key ignores the row and column given: the current cell moves from (0, 7), where the double
  // click left it, to (0, 8).
  const auto right = [](QTableWidget *grid, int, int) { QTest::keyClick(grid, Qt::Key_Right); };
  // Steps run in order, each starting from the current cell the previous one left.
  const struct {
    const char *What;
    std::function<void(QTableWidget *, int, int)> Act;
    QTableWidget *Grid;
    int Row, Column;
    const char *Logged;
  } steps[] = {
      {"the current top-left wall", click, Form->StringGridBoard, 0, 0, "X"},
      {"the same cell again", click, Form->StringGridBoard, 0, 0, "X"},
      {"another cell", click, Form->StringGridBoard, 1, 1, "R//RD/"},
      {"an empty cell", click, Form->StringGridBoard, 5, 5, ""},
      {"a double click on the current cell", doubleClick, Form->StringGridBoard, 5, 5, ""},
      {"a double click on another cell", doubleClick, Form->StringGridBoard, 0, 7, "X"},
      {"the key to the right", right, Form->StringGridBoard, 0, 8, "X"},
      {"the piece's current top-left cell", click, Form->StringGridPiece, 0, 0, ""},
      {"a square of the piece", click, Form->StringGridPiece, 3, 3, "R///M"},
  };
  for (const auto &step : steps) {
    const qsizetype before = LogLines().size();
    step.Act(step.Grid, step.Row, step.Column);
    // Exactly one line, whether the cell was already current, reached by a double click or reached
    // by a key.
    EXPECT_EQ(LogLines().mid(before), QStringList{QString::fromUtf8(step.Logged)}) << step.What;
    EXPECT_EQ(step.Grid->currentRow(), step.Row) << step.What;
    EXPECT_EQ(step.Grid->currentColumn(), step.Column) << step.What;
  }
}

TEST_F(DebugWindow, LogKeepsItsNewestLinesBeforeAndAfterTheFirstShow) {
  // Two lines to an entry while hidden, so the kept log counts lines, not entries.
  const int entries = (LogLineLimit + 50) / 2;
  // 5025 entries give 10050 lines; the kept first and last lines, "hidden 50" and "hidden 10049",
  // put LogLineLimit at 10000, show the oldest 50 dropped and show that each entry's closing line
  // break adds no empty line.
  for (int entry = 0; entry < entries; ++entry)
    Form->Log("hidden " + std::to_string(2 * entry) + "\nhidden " + std::to_string(2 * entry + 1) +
              "\n");
  Form->show();
  QStringList lines = LogLines();
  ASSERT_EQ(lines.size(), LogLineLimit);
  EXPECT_EQ(lines.first(), "hidden 50");
  EXPECT_EQ(lines.last(), "hidden 10049");

  // Once shown, the live log drops its oldest lines the same way.
  for (int line = 0; line < LogLineLimit + 50; ++line)
    Form->Log("shown " + std::to_string(line));
  lines = LogLines();
  ASSERT_EQ(lines.size(), LogLineLimit);
  EXPECT_EQ(lines.first(), "shown 50");
  EXPECT_EQ(lines.last(), "shown 10049");
}

TEST_F(DebugWindow, EveryCellCarriesItsWholeTextAsTooltip) {
  // Every team and mark bit gives the longest text, which the tooltip must hold whole.
  Board.Cells[Index(5, 5)] = cfTeamMask | cfMarkMask;
  Form->ShowBoard(Board.Cells);
  QStringList texts, tooltips;
  for (int row = 0; row < BoardGridSize; ++row)
    for (int column = 0; column < BoardGridSize; ++column) {
      texts << Text(Form->StringGridBoard, row, column);
      tooltips << Form->StringGridBoard->item(row, column)->toolTip();
    }
  EXPECT_EQ(tooltips, texts);
  EXPECT_EQ(Form->StringGridBoard->item(5, 5)->toolTip(), "RBGY/RNBNGNYN/RDBDGDYD/M");
}

TEST_F(DebugWindow, CaptionsFitTheirPlaces) {
  Form->show();
  // Each label's text fits its contents rectangle in width and height.
  for (const QLabel *label : {Form->Label1.get(), Form->Label2.get()}) {
    const QRect room = label->contentsRect();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), room.width())
        << label->text().toStdString();
    EXPECT_LE(label->fontMetrics().height(), room.height()) << label->text().toStdString();
  }
  const QCheckBox *box = Form->CheckBoxBoardInfor;
  QStyleOptionButton option;
  option.initFrom(box);
  option.text = box->text();
  // The check box's text room is the style's contents area, apart from the indicator.
  const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
  EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), room.width());
  EXPECT_LE(box->fontMetrics().height(), room.height());
}

TEST_F(DebugWindow, EveryPartHasAKoreanNameForAScreenReader) {
  Form->show();
  // True when a text holds any Hangul syllable, the block from 가 to 힣.
  const auto korean = [](const QString &text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar letter) { return letter >= u'가' && letter <= u'힣'; });
  };
  const QAccessibleInterface *window = QAccessible::queryAccessibleInterface(Form);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(korean(window->text(QAccessible::Name)));
  // Every child widget, not only the named controls, needs such a name.
  for (QWidget *part : Form->findChildren<QWidget *>()) {
    const QAccessibleInterface *access = QAccessible::queryAccessibleInterface(part);
    ASSERT_NE(access, nullptr) << part->metaObject()->className();
    EXPECT_TRUE(korean(access->text(QAccessible::Name)))
        << part->metaObject()->className() << " " << access->text(QAccessible::Name).toStdString();
  }
  // The grids, the log and the panel say what they show; the check box what it does.
  const QWidget *described[] = {Form->Panel1,          Form->StringGridBoard,
                                Form->StringGridPiece, Form->StringGridDebug,
                                Form->mmLog,           Form->CheckBoxBoardInfor};
  for (const QWidget *control : described)
    EXPECT_TRUE(korean(QAccessible::queryAccessibleInterface(const_cast<QWidget *>(control))
                           ->text(QAccessible::Description)))
        << control->metaObject()->className();
  // Each label names the grid under it; the names tell the three grids apart.
  EXPECT_EQ(Form->Label2->buddy(), Form->StringGridPiece);
  EXPECT_EQ(Form->Label1->buddy(), Form->StringGridDebug);
  // Three distinct names tell the grids apart.
  const QSet<QString> gridNames = {Form->StringGridBoard->accessibleName(),
                                   Form->StringGridPiece->accessibleName(),
                                   Form->StringGridDebug->accessibleName()};
  EXPECT_EQ(gridNames.size(), 3);
}

TEST(DebugWindowOnADarkDesktop, EveryTextKeepsItsContrast) {
  // The desktop's palette comes back however the test ends.
  const struct TDesktopPalette {
    QPalette Saved = QApplication::palette();
    // Restores the palette on destruction, so a failing ASSERT cannot leave later tests on the
    // dark palette.
    ~TDesktopPalette() { QApplication::setPalette(Saved); }
  } desktop;
  QApplication::setPalette(DarkDesktopPalette());
  QWidget owner;
  // Owned by the local owner, so it goes when the test ends.
  auto *form = new TfrmDebug(&owner);
  TMorvaneBoard board;
  board.InitBoard(gmFourPlayers);
  TPieceList hand(tmRed);
  ASSERT_TRUE(TryPut(board.Cells, hand.GetItem(0), 0, 0));
  form->ShowBoard(board.Cells);
  form->ShowPiece(hand.GetItem(1)->FData);
  form->show();

  const QColor background = form->palette().color(form->backgroundRole());
  // The window keeps its own button-face background rather than the dark desktop's.
  EXPECT_EQ(background, ButtonFaceColor());
  // Labels and the check box need a contrast ratio of at least 4.5 against that background.
  for (const QWidget *control :
       {static_cast<QWidget *>(form->Label1.get()), static_cast<QWidget *>(form->Label2.get()),
        static_cast<QWidget *>(form->CheckBoxBoardInfor.get())})
    EXPECT_GE(ContrastRatio(control->palette().color(control->foregroundRole()), background), 4.5)
        << control->metaObject()->className();
  const QPalette memo = form->mmLog->palette();
  EXPECT_GE(ContrastRatio(memo.color(QPalette::Text), memo.color(QPalette::Base)), 4.5);

  // Cells as drawn: the text colour of the grid against each cell's own background, in
  // ordinary cells, painted squares, a painted wall and the selected top-left wall.
  const struct {
    // A mark beside Red's square, the square, a painted ring wall and the selected top-left wall,
    // then a square and a mark in the piece grid.
    QTableWidget *Grid;
    int Row, Column;
  } cells[] = {{form->StringGridBoard, 1, 2}, {form->StringGridBoard, 1, 1},
               {form->StringGridBoard, 0, 5}, {form->StringGridBoard, 0, 0},
               {form->StringGridPiece, 3, 3}, {form->StringGridPiece, 2, 3}};
  for (const auto &cell : cells) {
    const QImage picture = cell.Grid->viewport()->grab().toImage();
    const QRect area = cell.Grid->visualItemRect(cell.Grid->item(cell.Row, cell.Column));
    // Sampled at the same corner as Paint, clear of the text.
    const QColor ground = picture.pixelColor(area.right() - 1, area.top() + 1);
    EXPECT_GE(ContrastRatio(cell.Grid->palette().color(QPalette::Text), ground), 4.5)
        << cell.Row << ", " << cell.Column;
  }
}

} // namespace
