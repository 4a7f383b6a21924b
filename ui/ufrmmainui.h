// The main window: the board, the game buttons, the players' markers, the piece preview and the
// list of the pieces in hand, and its answers to the player's commands and the controller's events.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/upoint.h"
#include "toolkit/ubitmap.h"
#include "ui/uboardcursor.h"
#include "ui/ucallguard.h"
#include "ui/uhandlist.h"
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
class TCloseQuestion;
class TFloatingPiece;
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
  // The board from the keyboard: the arrow keys move the keyboard's cell, and the chosen piece
  // with it, a cell at a time; Return, Enter or Space drops the piece there.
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
  void ConnectHandlers();
  // The controller and the piece bitmap go, once no operation of the controller is under way.
  void ReleaseGame();
  // Keyboard focus goes where the player carries on: the piece list in a game, "시작" when idle.
  void FocusForNextMove();
  // Drops the chosen piece at a point (a cell when inCells, else a board pixel) and hides the
  // floating picture when it was placed, or says why it was not; returns whether it was.
  bool DropPiece(bool inCells, TPoint point);
  // Turns or mirrors the chosen piece and says how it lies now.
  void TransformPiece(void (TPlayMorvane::*transform)(), TTransform kind);
  // Puts the screen reader's words that follow the game on the controls: the markers and the list.
  void NameForScreenReader();
  // Speaks a sentence to a screen reader; the words are made only while one listens.
  void Say(const std::function<QString()> &words);

  // A close while an operation of the controller is on the stack releases the controller when
  // the operation returns; every call into the controller is counted.
  TCallGuard FGameGuard;
  TBoardCursor FBoardCursor;
  TBlockedWindowWatch *FBlockedWatch;
  TCloseQuestion *FCloseQuestion;
  TAnnouncer *FAnnouncer;
  std::unique_ptr<TTeamMarkers> FMarkers;
  THandList *FHandList;
  std::unique_ptr<TPiecePreview> FPreview;
  std::unique_ptr<TFloatingPiece> FFloatingPiece;
};

// The main window of the run, from the moment the application creates it.
extern TfrmMainUI *frmMainUI;
