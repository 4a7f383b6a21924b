// The main window: the board, the game buttons, the players' markers, the piece preview and the
// list of the pieces in hand, and its answers to the player's commands and the controller's events.
#pragma once

#include <QPoint>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/upoint.h"
#include "toolkit/ubitmap.h"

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
class TShape;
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
  void ImagePieceDblClick(QObject *sender);
  void SpeedButtonAboutClick(QObject *sender);
  // The board from the keyboard: the arrow keys move the chosen piece a cell at a time, Return,
  // Enter or Space drops it there.
  void PanelBoardKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
  // A wheel notch away from the user turns the piece clockwise, one towards him the other way.
  void PanelBoardMouseWheel(QObject *sender, int notches);
  // With a piece chosen, the board taking focus brings the piece to the keyboard's cell.
  void PanelBoardEnter(QObject *sender);

  // Running: the game buttons and the list react; idle: only the start and the mode choice.
  void EnableGameControls(bool running);

  void DoPlayerPieceCount(TPlayUser *player, uint16_t count);
  void DoBoardChange(int32_t *cells);
  void DoChoicePiece(TPieceItem *piece);
  void DoChangePlayer(TPlayUser *player);
  void DoPlayEnd(TPlayUser *winner);

protected:
  void closeEvent(QCloseEvent *event) override;
  bool event(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // Marks a call into the controller as running; see FormClose.
  class TGameCall {
  public:
    explicit TGameCall(TfrmMainUI &form);
    ~TGameCall();
    TGameCall(const TGameCall &) = delete;
    TGameCall &operator=(const TGameCall &) = delete;

  private:
    TfrmMainUI &FForm;
  };

  // The controls of a team, its names and where its first piece goes.
  struct TTeamControls {
    int Index;
    QLabel *Label;
    TShape *Shape;
    // In the winner's message.
    const char *Name;
    // For a screen reader.
    const char *KoreanName;
    // The drop point (row, column) that covers the team's start cell.
    TPoint StartCell;
  };

  void CreateControls();
  void ConnectHandlers();
  void SetAccessibleTexts();
  std::optional<TTeamControls> TeamControls(int32_t team) const;
  void ReleaseGame();
  // Keyboard focus goes where the player carries on: the piece list in a game, "시작" when idle.
  void FocusForNextMove();
  // Puts the floating picture so that the piece's centre cell covers the keyboard's cell.
  void PlaceTargetAtBoardCell();
  // Drops the chosen piece at a point (a cell when inCells, else a board pixel), hides the
  // floating picture when it was placed and keeps the cell for its player; returns whether it was.
  bool DropPiece(bool inCells, TPoint point);
  // Names, for a screen reader, the markers with the squares each player has left, the preview
  // with the chosen piece and the board with its cell under the keyboard's cursor.
  void NameMarkers();
  void NamePreview(const TPieceItem *piece);
  void NameBoardCell();

  // The controller's operations now on the stack, and whether the window closed meanwhile.
  int FGameCalls = 0;
  bool FReleasePending = false;
  // Where the pointer last moved, on the screen; none when no movement waits for the timer.
  std::optional<QPoint> FPointerMoved;
  // The board cell (row, column) under the keyboard's cursor, and whether the keys, not the
  // mouse, placed the floating picture last.
  TPoint FBoardCell;
  bool FKeysSteer = false;
  // Where each team's last piece went (row, column), by team order; none before its first.
  std::array<std::optional<TPoint>, 4> FLastDrops;
};

// The window's piece picture shrunk to a list icon: 24 x 24 on fuchsia.
void MakeListIcon(const TBitmap &source, TBitmap &target);

// The main window of the run, from the moment the application creates it.
extern TfrmMainUI *frmMainUI;
