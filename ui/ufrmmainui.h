// The main window: the board, the game buttons, the players' markers, the piece preview and the
// list of the pieces in hand, and its answers to the player's commands and the controller's events.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/ugameview.h"
#include "engine/upoint.h"
#include "toolkit/ubitmap.h"
#include "ui/uboardcursor.h"
#include "ui/ucallguard.h"
#include "ui/ukeytable.h"
#include "ui/uscreenreader.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QToolButton;
class TImage;
class TImageList;
class TListView;
class TPanel;
class TPieceItem;
class TPlayMorvane;
class TPlayUser;
class TAnnouncer;
class TBlockedWindowWatch;
class TBoardFinder;
class TCloseQuestion;
class TFloatingPiece;
class THandList;
class TPiecePreview;
class TShape;
class TTeamMarkers;
class TTimer;

class TfrmMainUI : public QWidget {
  Q_OBJECT

public:
  // Builds the window from its layout, then runs FormCreate.
  TfrmMainUI();
  ~TfrmMainUI() override;

  QPushButton *ButtonStart;
  QPushButton *ButtonEnd;
  TImage *ImagePiece;
  QPushButton *ButtonFlipVertical;
  QPushButton *ButtonCounterclockwise;
  QPushButton *ButtonClockwise;
  QPushButton *ButtonSymmetrical;
  TShape *ShapePieceRound;
  TShape *ShapeRed;
  TShape *ShapeBlue;
  TShape *ShapeGreen;
  TShape *ShapeYellow;
  TListView *ListViewPieceList;
  TImageList *ImageListPieceList;
  TShape *ShapeTeamRound;
  TTimer *Timer;
  TPanel *PanelBoard;
  TImage *ImageTarget;
  TImage *ImageBoard;
  QPushButton *ButtonGiveUp;
  QLabel *LabelRed;
  QLabel *LabelBlue;
  QLabel *LabelGreen;
  QLabel *LabelYellow;
  QRadioButton *RadioButtonTwo;
  QRadioButton *RadioButtonFour;
  QToolButton *SpeedButtonAbout;
  // The status line, whose sentences a screen reader speaks.
  TAnnouncer *FAnnouncer;

  std::unique_ptr<TPlayMorvane> FGame;
  std::unique_ptr<TBitmap> FPieceBitmap;

  void FormCreate(QObject *sender);
  void FormClose(QObject *sender);
  void ButtonStartClick(QObject *sender);
  void ButtonEndClick(QObject *sender);
  void ButtonGiveUpClick(QObject *sender);
  void ButtonFlipVerticalClick(QObject *sender);
  void ButtonClockwiseClick(QObject *sender);
  void ButtonCounterclockwiseClick(QObject *sender);
  void ButtonSymmetricalClick(QObject *sender);
  // Any button: the piece goes to the board cell where the button was released, whichever of the
  // board and the floating picture received the release; (x, y) are in the sender's pixels.
  void ImageBoardMouseUp(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                         int x, int y);
  void ListViewPieceListSelectItem(QObject *sender, QListWidgetItem *item, bool selected);
  void TimerTimer(QObject *sender);
  // Opens the debug window; F12 does the same.
  void ImagePieceDblClick(QObject *sender);
  void SpeedButtonAboutClick(QObject *sender);
  // The board's keys, as the key table has them: they move the keyboard's cell, and the chosen
  // piece with it, or drop the piece there.
  void PanelBoardKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
  // A wheel notch away from the user turns the piece clockwise, one towards him the other way.
  void PanelBoardMouseWheel(QObject *sender, int notches);
  // With a piece chosen, the board taking focus brings the piece to the keyboard's cell.
  void PanelBoardEnter(QObject *sender);

  // Running: the game buttons, the list and the board react; idle: only the start and the mode
  // choice.
  void EnableGameControls(bool running);

  void DoPlayerPieceCount(TPlayUser *player, uint16_t count);
  void DoBoardChange(int32_t *cells);
  void DoChoicePiece(TPieceItem *piece);
  void DoChangePlayer(TPlayUser *player);
  void DoPlayEnd(TPlayUser *winner);

protected:
  // While a game runs, a close asks first.
  void closeEvent(QCloseEvent *event) override;

private:
  // The window's form, in a file of its own: its size, colours and title, and its controls with
  // their places, captions, tab order and the words a screen reader reads of those that never
  // change.
  void CreateControls();
  // The window's parts, which work its controls: each made here and owned by the window.
  void CreateParts();
  void ConnectHandlers();
  // The controller and the piece bitmap go, once no operation of the controller is under way.
  void ReleaseGame();
  // The game as it stands; no game once the controller is gone.
  TGameView GameView() const;
  // Calls into the controller. A close while an operation of the controller is on the stack
  // releases the controller when the operation returns; otherwise the window follows the game
  // once the outermost call has returned.
  template <typename TOperation> void Call(TOperation operation) {
    const TCallGuard::TCall call(FGameGuard);
    operation(*FGame);
  }
  // What the game did since the window last looked, told and shown: each move spoken, the end of
  // the game, the keyboard's cell at a new turn, and the names that follow the game (the markers'
  // and the list's). Runs once a call into the controller has returned, and before the winner's
  // message holds the window.
  void FollowGame();
  // Keyboard focus goes where the player carries on: the piece list in a game, "시작" when idle.
  void FocusForNextMove();
  // Drops the chosen piece at a point (a cell when inCells, else a board pixel) and hides the
  // floating picture when it was placed, or says why it was not; returns whether it was.
  bool DropPiece(bool inCells, TPoint point);
  // Turns or mirrors the chosen piece and says how it lies now.
  void TransformPiece(void (TPlayMorvane::*transform)(), TTransform kind);
  // Does what a key of the key table does.
  void ActOnKey(TKeyAction action);
  // Speaks a sentence to a screen reader; the words are made only while one listens.
  void Say(const std::function<QString()> &words);

  TCallGuard FGameGuard;
  TBoardCursor FBoardCursor;
  std::unique_ptr<TTeamMarkers> FMarkers;
  std::unique_ptr<THandList> FHandList;
  std::unique_ptr<TPiecePreview> FPreview;
  std::unique_ptr<TBlockedWindowWatch> FBlockedWatch;
  std::unique_ptr<TCloseQuestion> FCloseQuestion;
  std::unique_ptr<TFloatingPiece> FFloatingPiece;
  std::unique_ptr<TBoardFinder> FBoardFinder;
  // What the window has followed of the game: the moves told so far, and whether a turn began or
  // the game ended since it last looked.
  std::size_t FMovesTold = 0;
  bool FTurnBegan = false;
  bool FGameEnded = false;
};
