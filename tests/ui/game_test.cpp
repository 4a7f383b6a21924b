// Whole games played on the main window as players do (clicks on buttons and list items, the
// cursor over the board, mouse releases, answers to the message boxes), and what they see after
// each step: the counts on the circles, the outline, the preview, the list, the floating picture
// and the board.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>

#include "debug/ufrmdebug.h"
#include "engine/uplaymorvane.h"
#include "render/ublockimage.h"
#include "render/ugraphicprc.h"
#include "tests/support/utiles.h"
#include "tests/ui/ui_test_support.h"
#include "toolkit/uimage.h"
#include "toolkit/uimagelist.h"
#include "toolkit/ulistview.h"
#include "toolkit/upanel.h"
#include "toolkit/ushape.h"
#include "toolkit/utimer.h"
#include "ui/uhandlist.h"

namespace {

constexpr int Red = 0, Blue = 1, Green = 2, Yellow = 3, Nobody = -1;

class TGameTest : public TMainWindowTest {
protected:
  std::array<QLabel *, 4> Labels() const {
    return {Form->LabelRed, Form->LabelBlue, Form->LabelGreen, Form->LabelYellow};
  }
  std::array<TShape *, 4> Circles() const {
    return {Form->ShapeRed, Form->ShapeBlue, Form->ShapeGreen, Form->ShapeYellow};
  }

  // The numbers on the four circles and which one is outlined, also as the window paints them.
  void ExpectMarkers(const std::array<const char *, 4> &counts, int outlined) const {
    const QImage window = Form->grab().toImage();
    for (int team = Red; team <= Yellow; ++team) {
      SCOPED_TRACE(team);
      EXPECT_EQ(Labels()[team]->text(), counts[team]);
      EXPECT_EQ(Circles()[team]->PenStyle(),
                team == outlined ? TPenStyle::psSolid : TPenStyle::psClear);
      // The left edge of the circle, half-way down: the outline's black or the circle's fill.
      const QRect circle = Circles()[team]->geometry();
      const QColor edge = window.pixel(circle.left() + 1, circle.top() + circle.height() / 2);
      EXPECT_EQ(edge.value() < 100, team == outlined) << edge.name().toStdString();
    }
  }

  // The list holds the hand of the player to move, Block1 onwards, each icon its piece.
  void ExpectListShowsHand() const {
    const TGameView game = View();
    ASSERT_EQ(Form->ListViewPieceList->count(), game.HandSize());
    EXPECT_EQ(Form->ImageListPieceList->Count(), game.HandSize());
    EXPECT_EQ(Form->ListViewPieceList->iconSize(), QSize(24, 24));
    for (int i = 0; i < game.HandSize(); ++i) {
      SCOPED_TRACE(i);
      const QListWidgetItem *item = Form->ListViewPieceList->item(i);
      EXPECT_EQ(item->text(), QStringLiteral("Block%1").arg(i + 1));
      EXPECT_EQ(ItemIcon(item), PieceIcon(game.HandPiece(i)));
    }
    EXPECT_TRUE(Form->ListViewPieceList->selectedItems().isEmpty());
  }

  // The floating picture shows the piece and follows the mouse, or is gone.
  void ExpectFloating(const TPieceItem *piece) const {
    EXPECT_EQ(Form->ImageTarget->isVisible(), piece != nullptr);
    EXPECT_EQ(Form->Timer->isActive(), piece != nullptr);
    if (!piece)
      return;
    EXPECT_EQ(Form->ImageTarget->size(), QSize(125, 125));
    EXPECT_EQ(Form->ImageTarget->Bitmap().Image().convertToFormat(QImage::Format_RGB32),
              PiecePicture(piece));
    EXPECT_EQ(Form->ImageTarget->Bitmap().TransparentColor(), clFuchsia);
    EXPECT_FALSE(PreviewIsBlank());
    // Neither the preview nor the picture over the board paints its fuchsia.
    EXPECT_FALSE(ShowsFuchsia(Preview()));
    EXPECT_FALSE(ShowsFuchsia(Form->PanelBoard->grab().toImage()));
  }

  static bool ShowsFuchsia(const QImage &picture) {
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (QColor(picture.pixel(x, y)) == QColor(255, 0, 255))
          return true;
    return false;
  }

  // Drops the chosen piece with the cursor on the board pixel, as a player does: the floating
  // picture comes to the cursor and receives the release.
  void DropAtPixel(int x, int y) {
    PointAtBoardPixel(x, y);
    WaitForFloatingPicture();
    Release();
  }
  void DropAtCell(int row, int column) { DropAtPixel(column * 25 + 12, row * 25 + 12); }

  // Presses 포기 and answers the question; a Yes that ends the game also answers the winner's
  // message.
  void GiveUp(QMessageBox::StandardButton answer, TSeenBox *question, TSeenBox *winner = nullptr) {
    std::vector<TAnswer> answers{{answer, question}};
    if (winner)
      answers.push_back({QMessageBox::Ok, winner});
    const auto answering = AnswerMessageBoxes(answers);
    Click(Form->ButtonGiveUp);
  }

  void ExpectCell(int row, int column, int8_t tile) const {
    EXPECT_EQ(CellOf(Form->ImageBoard->Bitmap().Image(), row, column), TileImage(tile))
        << "cell " << row << ", " << column;
  }

  void ExpectRunning(bool running) const {
    EXPECT_EQ(Form->ButtonStart->isEnabled(), !running);
    EXPECT_EQ(Form->ButtonGiveUp->isEnabled(), running);
    EXPECT_EQ(Form->ListViewPieceList->isEnabled(), running);
  }
};

// A piece of a fresh hand, turned as the players turned it.
struct TFreshPiece {
  TFreshPiece(int32_t team, int index, std::initializer_list<void (TPieceItem::*)()> turns = {})
      : Hand(team), Piece(Hand.GetItem(index)) {
    for (auto turn : turns)
      (Piece->*turn)();
  }
  TPieceList Hand;
  TPieceItem *Piece;
};

TEST_F(TGameTest, TwoPlayerGameFromStartToTheWinner) {
  Click(Form->RadioButtonTwo);
  qsizetype mark = LogLines().size();
  Click(Form->ButtonStart);
  EXPECT_EQ(EventsSince(mark), QStringList({"OnChangePlayer", "OnBoardChange"}));
  ExpectRunning(true);
  ExpectMarkers({"0", "0", "0", "0"}, Red);
  EXPECT_TRUE(PreviewIsBlank());
  ExpectFloating(nullptr);
  ExpectListShowsHand();
  ExpectCell(0, 0, tiRedStart);
  ExpectCell(19, 19, tiYellowStart);
  ExpectCell(0, 19, tiEmpty);

  // Red chooses the two-square piece: the preview and the floating picture show it upright.
  mark = LogLines().size();
  ClickItem(1);
  EXPECT_EQ(LogSince(mark).first(), "ChoicePiece - Piece Index : 1");
  EXPECT_EQ(EventsSince(mark), QStringList({"OnChoicePiece"}));
  ExpectFloating(TFreshPiece(tmRed, 1).Piece);
  EXPECT_EQ(ItemIcon(Form->ListViewPieceList->item(1)), PieceIcon(TFreshPiece(tmRed, 1).Piece));

  // Turned clockwise it lies flat; the selected icon follows, the others stay.
  mark = LogLines().size();
  Click(Form->ButtonClockwise);
  EXPECT_EQ(LogSince(mark).first(), "시계 방향");
  EXPECT_EQ(EventsSince(mark), QStringList({"OnChoicePiece"}));
  const TFreshPiece flat(tmRed, 1, {&TPieceItem::RotateClockwise});
  ExpectFloating(flat.Piece);
  EXPECT_EQ(ItemIcon(Form->ListViewPieceList->item(1)), PieceIcon(flat.Piece));
  EXPECT_EQ(ItemIcon(Form->ListViewPieceList->item(2)), PieceIcon(TFreshPiece(tmRed, 2).Piece));

  // Far from Red's corner the drop is refused and nothing changes.
  mark = LogLines().size();
  DropAtPixel(260, 30);
  EXPECT_EQ(LogSince(mark), QStringList({"Piece Drop X:1  Y:10", "Piece Drop Result : False"}));
  ExpectFloating(flat.Piece);
  ExpectMarkers({"0", "0", "0", "0"}, Red);

  // On the corner it lies down; Yellow is next.
  mark = LogLines().size();
  DropAtPixel(10, 12);
  EXPECT_EQ(LogSince(mark).mid(0, 2),
            QStringList({"Piece Drop X:0  Y:0", "Piece Drop Result : True"}));
  EXPECT_EQ(EventsSince(mark), QStringList({"OnChoicePiece", "OnBoardChange", "OnPlayerPieceCount",
                                            "OnChangePlayer"}));
  ExpectCell(0, 0, tiRedBlock);
  ExpectCell(0, 1, tiRedBlock);
  ExpectCell(1, 0, tiEmpty);
  ExpectMarkers({"87", "0", "0", "0"}, Yellow);
  ExpectFloating(nullptr);
  EXPECT_TRUE(PreviewIsBlank());
  ASSERT_EQ(View().TeamToMove(), tmYellow);
  ExpectListShowsHand();

  // Yellow chooses a piece, then gives up: Red has fewer squares left and wins.
  ClickItem(4);
  ExpectFloating(TFreshPiece(tmYellow, 4).Piece);
  const QImage lastPreview = Preview();
  TSeenBox question;
  TSeenBox winner;
  mark = LogLines().size();
  GiveUp(QMessageBox::Yes, &question, &winner);
  ASSERT_TRUE(question.Seen);
  EXPECT_EQ(question.Title.trimmed(), "") << "an empty title bar";
  EXPECT_EQ(question.Text, "노랑, 포기하시겠습니까?") << "the question names the player it asks";
  EXPECT_EQ(question.Icon, QMessageBox::NoIcon);
  EXPECT_EQ(question.Buttons, QMessageBox::Yes | QMessageBox::No);
  ASSERT_TRUE(winner.Seen);
  EXPECT_EQ(winner.Title, "Morvane");
  EXPECT_EQ(winner.Text, "Red가 승리했습니다. \r\n 나머진 패배자. 풋~");
  EXPECT_EQ(winner.Icon, QMessageBox::Information);
  EXPECT_EQ(winner.Buttons, QMessageBox::Ok);
  EXPECT_EQ(EventsSince(mark), QStringList({"OnChangePlayer", "OnPlayEnd"}));

  // Idle again; the last preview and Yellow's list stay until the next start.
  ExpectRunning(false);
  ExpectMarkers({"87", "0", "0", "0"}, Nobody);
  ExpectFloating(nullptr);
  EXPECT_EQ(Preview(), lastPreview);
  EXPECT_EQ(Form->ListViewPieceList->count(), 21);
  EXPECT_EQ(ItemIcon(Form->ListViewPieceList->item(4)), PieceIcon(TFreshPiece(tmYellow, 4).Piece));
  EXPECT_TRUE(frmDebug->findChildren<QWidget *>().isEmpty())
      << "a game with the debug window closed does not build its controls";
}

TEST_F(TGameTest, FourPlayerGameFromStartToTheWinner) {
  Click(Form->ButtonStart);
  ExpectMarkers({"0", "0", "0", "0"}, Red);
  ExpectListShowsHand();
  for (const auto &[row, column, tile] : {std::tuple{0, 0, tiRedStart},
                                          {0, 19, tiBlueStart},
                                          {19, 0, tiGreenStart},
                                          {19, 19, tiYellowStart}})
    ExpectCell(row, column, tile);

  // Red turns the long bar, then takes the single square instead and drops it in his corner.
  ClickItem(9);
  Click(Form->ButtonClockwise);
  ClickItem(0);
  ExpectFloating(TFreshPiece(tmRed, 0).Piece);
  DropAtCell(0, 0);
  ExpectCell(0, 0, tiRedBlock);
  ExpectMarkers({"88", "0", "0", "0"}, Blue);

  ClickItem(0);
  DropAtCell(0, 19);
  ExpectCell(0, 19, tiBlueBlock);
  ExpectMarkers({"88", "88", "0", "0"}, Green);

  ClickItem(0);
  DropAtCell(19, 0);
  ExpectCell(19, 0, tiGreenBlock);
  ExpectMarkers({"88", "88", "88", "0"}, Yellow);

  // Yellow's bar stands upright in the last column, its end on his corner.
  ClickItem(9);
  DropAtCell(17, 19);
  for (int row = 15; row <= 19; ++row)
    ExpectCell(row, 19, tiYellowBlock);
  ExpectCell(14, 19, tiEmpty);
  ExpectMarkers({"88", "88", "88", "84"}, Red);

  // Red's list counts from Block1 again and shows his bar still turned.
  ASSERT_EQ(View().TeamToMove(), tmRed);
  ExpectListShowsHand();
  EXPECT_EQ(Form->ListViewPieceList->item(19)->text(), "Block20");
  EXPECT_EQ(ItemIcon(Form->ListViewPieceList->item(8)),
            PieceIcon(TFreshPiece(tmRed, 9, {&TPieceItem::RotateClockwise}).Piece));

  // No to the question changes nothing, the floating picture included.
  ClickItem(3);
  qsizetype mark = LogLines().size();
  TSeenBox question;
  GiveUp(QMessageBox::No, &question);
  ASSERT_TRUE(question.Seen);
  EXPECT_TRUE(LogSince(mark).isEmpty());
  ExpectFloating(View().HandPiece(3));
  ExpectMarkers({"88", "88", "88", "84"}, Red);
  EXPECT_EQ(View().TeamToMove(), tmRed);

  // Yes: the picture goes, the turn passes, and the count stays as it was.
  mark = LogLines().size();
  GiveUp(QMessageBox::Yes, &question);
  EXPECT_EQ(EventsSince(mark), QStringList({"OnChangePlayer"}));
  ExpectFloating(nullptr);
  ExpectMarkers({"88", "88", "88", "84"}, Blue);

  GiveUp(QMessageBox::Yes, &question);
  ExpectMarkers({"88", "88", "88", "84"}, Green);
  ExpectListShowsHand();

  // Green gives up: only Yellow can move, and his fewest squares win.
  TSeenBox winner;
  mark = LogLines().size();
  GiveUp(QMessageBox::Yes, &question, &winner);
  EXPECT_EQ(EventsSince(mark), QStringList({"OnChangePlayer", "OnPlayEnd"}));
  ASSERT_TRUE(winner.Seen);
  EXPECT_EQ(winner.Text, "Yellow가 승리했습니다. \r\n 나머진 패배자. 풋~");
  ExpectRunning(false);
  ExpectMarkers({"88", "88", "88", "84"}, Nobody);
  EXPECT_TRUE(PreviewIsBlank());
  EXPECT_EQ(Form->ListViewPieceList->count(), 20) << "Green's list stays";

  // A new game starts afresh.
  Click(Form->ButtonStart);
  ExpectMarkers({"0", "0", "0", "0"}, Red);
  ExpectCell(0, 0, tiRedStart);
}

TEST_F(TGameTest, ReselectingTheChosenPieceAndTurningWithoutASelection) {
  Click(Form->ButtonStart);
  ClickItem(4);
  Click(Form->ButtonClockwise);
  const TFreshPiece once(tmRed, 4, {&TPieceItem::RotateClockwise});
  EXPECT_EQ(ItemIcon(Form->ListViewPieceList->item(4)), PieceIcon(once.Piece));

  // Ctrl-click clears the selection; the piece stays chosen.
  qsizetype mark = LogLines().size();
  ClickItem(4, Qt::ControlModifier);
  EXPECT_TRUE(Form->ListViewPieceList->selectedItems().isEmpty());
  EXPECT_TRUE(LogSince(mark).isEmpty());

  // Turned again: the preview and the floating picture follow, the icon keeps the first turn.
  Click(Form->ButtonClockwise);
  const TFreshPiece twice(tmRed, 4, {&TPieceItem::RotateClockwise, &TPieceItem::RotateClockwise});
  ExpectFloating(twice.Piece);
  EXPECT_EQ(ItemIcon(Form->ListViewPieceList->item(4)), PieceIcon(once.Piece));

  // Selecting the chosen piece again is only logged: nothing is redrawn.
  mark = LogLines().size();
  ClickItem(4);
  EXPECT_EQ(LogSince(mark), QStringList({"ChoicePiece - Piece Index : 4"}));
  ExpectFloating(twice.Piece);
  EXPECT_EQ(ItemIcon(Form->ListViewPieceList->item(4)), PieceIcon(once.Piece));
}

TEST_F(TGameTest, ReleasesOffTheBoardPassTheirPixelsUnchangedAndAreRefused) {
  struct TCase {
    QPoint Pixel;
    bool OnFloatingPicture;
    const char *Logged;
  };
  const TCase cases[] = {
      {{-30, 520}, false, "Piece Drop X:20  Y:-1"},
      {{505, -3}, false, "Piece Drop X:0  Y:20"},
      // Less than a cell off the board still counts as row and column 0.
      {{-24, -24}, true, "Piece Drop X:0  Y:0"},
      {{-1, 250}, true, "Piece Drop X:10  Y:0"},
  };
  Click(Form->ButtonStart);
  ClickItem(9); // the long bar, upright: it fits nowhere at the board's edge
  const TPieceItem *bar = View().HandPiece(9);
  for (const TCase &drop : cases) {
    SCOPED_TRACE(drop.Logged);
    PointAtBoardPixel(drop.Pixel.x(), drop.Pixel.y());
    const qsizetype mark = LogLines().size();
    Release(drop.OnFloatingPicture ? static_cast<QWidget *>(Form->ImageTarget)
                                   : static_cast<QWidget *>(Form->ImageBoard));
    EXPECT_EQ(LogSince(mark), QStringList({drop.Logged, "Piece Drop Result : False"}));
    ExpectFloating(bar);
    ExpectMarkers({"0", "0", "0", "0"}, Red);
  }
}

TEST_F(TGameTest, TheFloatingPictureFollowsTheCursorOnlyWithinItsBounds) {
  struct TCase {
    QPoint Cursor; // window coordinates
    QPoint Place;  // where the picture goes in the board panel; none: it stays
    bool Moves;
  };
  const TCase cases[] = {
      {{300, 200}, {228, 128}, true}, {{12, 12}, {-60, -60}, true}, {{512, 512}, {440, 440}, true},
      {{11, 300}, {}, false},         {{300, 513}, {}, false},      {{600, 100}, {}, false},
  };
  Click(Form->ButtonStart);
  ClickItem(0);
  for (const TCase &step : cases) {
    SCOPED_TRACE(step.Cursor.x() * 1000 + step.Cursor.y());
    const QPoint before = Form->ImageTarget->pos();
    // The tick that answers the movement decides.
    MoveCursorAndWaitForTheTick(Form->mapToGlobal(step.Cursor));
    EXPECT_EQ(Form->ImageTarget->pos(), step.Moves ? step.Place : before);
    EXPECT_TRUE(Form->ImageTarget->isVisible());
  }
}

TEST_F(TGameTest, TheWinnersMessageNamesEachTeam) {
  const std::pair<int32_t, const char *> teams[] = {
      {tmRed, "Red가 승리했습니다. \r\n 나머진 패배자. 풋~"},
      {tmBlue, "Blue가 승리했습니다. \r\n 나머진 패배자. 풋~"},
      {tmGreen, "Green가 승리했습니다. \r\n 나머진 패배자. 풋~"},
      {tmYellow, "Yellow가 승리했습니다. \r\n 나머진 패배자. 풋~"},
  };
  for (const auto &[team, message] : teams) {
    SCOPED_TRACE(message);
    Click(Form->ButtonStart);
    TPlayUser winner(nullptr, team);
    TSeenBox seen;
    {
      const auto answering = AnswerMessageBoxes({{QMessageBox::Ok, &seen}});
      Form->DoPlayEnd(&winner);
    }
    ASSERT_TRUE(seen.Seen);
    EXPECT_EQ(seen.Text, QString::fromUtf8(message));
    EXPECT_EQ(seen.Title, "Morvane");
    ExpectRunning(false);
    Form->FGame->GameStop();
  }

  // With no winner the window only turns idle.
  Click(Form->ButtonStart);
  const qsizetype mark = LogLines().size();
  {
    const auto watch = WhenModal([](QWidget *modal) {
      ADD_FAILURE() << "a box came up";
      modal->close();
    });
    Form->DoPlayEnd(nullptr);
  }
  EXPECT_EQ(LogSince(mark), QStringList({"OnPlayEnd"}));
  ExpectRunning(false);
}

TEST_F(TGameTest, ADoubleClickOnThePreviewShowsTheDebugWindowInBothStates) {
  for (const bool running : {false, true}) {
    SCOPED_TRACE(running ? "running" : "idle");
    if (running)
      Click(Form->ButtonStart);
    frmDebug->hide();
    QTest::mouseDClick(Form->ImagePiece, Qt::LeftButton);
    EXPECT_TRUE(frmDebug->isVisible());
  }
}

TEST(MakeListIcon, ShrinksAPiecePictureOntoFuchsia) {
  const TFreshPiece square(tmBlue, 0);
  TBitmap picture;
  TGrphicPrc renderer;
  renderer.LoadTiles();
  renderer.DrawPiece(&picture, square.Piece);
  TBitmap icon; // of another size, which the icon replaces
  icon.SetWidth(40);
  icon.SetHeight(7);
  MakeListIcon(picture, icon);
  ASSERT_EQ(icon.Width(), 24);
  ASSERT_EQ(icon.Height(), 24);
  for (const QPoint corner : {QPoint(0, 0), QPoint(23, 0), QPoint(0, 23), QPoint(23, 23)})
    EXPECT_EQ(icon.Pixel(corner.x(), corner.y()), clFuchsia);
  // The one square fills the middle fifth: 125 pixels shrunk to 24.
  EXPECT_NE(icon.Pixel(12, 12), clFuchsia);
  EXPECT_EQ(icon.Pixel(8, 12), clFuchsia);
  EXPECT_EQ(icon.Pixel(15, 12), clFuchsia);
}

} // namespace
