// The main window: the board, the game buttons, the players' markers, the piece preview and the
// list of the pieces in hand, and its answers to the player's commands and the controller's events.
#pragma once

#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "ubitmap.h"

class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class TImage;
class TImageList;
class TListView;
class TPieceItem;
class TPlayMorvane;
class TPlayUser;
class TShape;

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
  QTimer *Timer;
  QFrame *PanelBoard;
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
  // Any button: the piece goes to the board cell under the cursor, wherever the release landed.
  void ImageBoardMouseUp(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                         int x, int y);
  void ListViewPieceListSelectItem(QObject *sender, QListWidgetItem *item, bool selected);
  void TimerTimer(QObject *sender);
  void ImagePieceDblClick(QObject *sender);
  void SpeedButtonAboutClick(QObject *sender);

  // Running: the game buttons and the list react; idle: only the start and the mode choice.
  void EnableGameControls(bool running);

  void DoPlayerPieceCount(TPlayUser *player, uint16_t count);
  void DoBoardChange(int32_t *cells);
  void DoChoicePiece(TPieceItem *piece);
  void DoChangePlayer(TPlayUser *player);
  void DoPlayEnd(TPlayUser *winner);

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void CreateControls();
  void ConnectHandlers();
  // The controls of a team and its name in the winner's message.
  struct TTeamControls {
    QLabel *Label;
    TShape *Shape;
    const char *Name;
  };
  std::optional<TTeamControls> TeamControls(int32_t team) const;

  // Where the last timer tick found the cursor, in client coordinates; none before the first
  // tick that follows a new floating picture.
  std::optional<QPoint> FLastCursor;
};

// The window's piece picture shrunk to a list icon: 24 x 24 on fuchsia.
void MakeListIcon(const TBitmap &source, TBitmap &target);

// The main window of the run, from the moment the application creates it.
extern TfrmMainUI *frmMainUI;
