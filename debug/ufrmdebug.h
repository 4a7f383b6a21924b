// The debug window: the board, piece and placement-window grids as text, and the run's log.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/udiagnostics.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QStyleOptionViewItem;
class QStyledItemDelegate;
class QTableWidget;

// Marks a covered cell in the grids; the cell painting looks for it.
extern const QString BlockMarker;

// The log keeps this many of its newest lines, so a long session cannot fill the memory.
constexpr int LogLineLimit = 10000;

// The text a grid shows for a cell word: "X" for a wall, empty for 0, else team letters,
// edge labels, corner labels and the block marker joined by "/".
QString CellText(int32_t word);

// Fills a square grid with the texts of its words, row by row; words must hold every cell.
void FillGrid(QTableWidget *grid, const int32_t *words);

class TfrmDebug : public QWidget, public TDiagnosticsSink {
  Q_OBJECT

  // The child controls; all null until they are built, together, when first needed.
  struct TControls {
    QFrame *Panel1 = nullptr;
    QTableWidget *StringGridBoard = nullptr;
    QLabel *Label2 = nullptr;
    QTableWidget *StringGridPiece = nullptr;
    QLabel *Label1 = nullptr;
    QTableWidget *StringGridDebug = nullptr;
    QPlainTextEdit *mmLog = nullptr;
    QCheckBox *CheckBoxBoardInfor = nullptr;
  };

public:
  // Reads like a pointer to one child control; reaching the control through it builds the
  // controls if they are not built yet.
  template <typename TControl> class TControlRef {
  public:
    TControlRef(TfrmDebug *form, TControl *TControls::*control) : FForm(form), FControl(control) {}
    TControl *get() const {
      FForm->EnsureControls();
      return FForm->FControls.*FControl;
    }
    operator TControl *() const { return get(); }
    TControl *operator->() const { return get(); }

  private:
    TfrmDebug *FForm;
    TControl *TControls::*FControl;
  };

  // A window of its own, hidden until shown; centred over the owner whenever it is shown, and made
  // small enough for the screen where it is larger.
  // Until it is first shown it keeps the reports as plain data and has no child controls.
  // Its colours are light on any desktop theme.
  explicit TfrmDebug(QWidget *owner);

  // Each line of the text becomes a line of the log; a final line break only ends the text.
  void Log(std::string_view text) override;
  // With CheckBoxBoardInfor ticked it also logs the words in hexadecimal, one line per row.
  void ShowBoard(const int32_t *words) override;
  void ShowPiece(const int32_t *words) override;
  void ShowDebug(const int32_t *words) override;

  // Builds the child controls and fills them from the reports kept so far; once only.
  void EnsureControls();
  void setVisible(bool visible) override;

  // Logs the text of the cell the user selected, also when it was already the current one.
  void StringGridBoardSelectCell(const QTableWidget *sender, int column, int row);
  // Paints covered cells and walls in the colour of their first letter, over the ordinary drawing.
  void StringGridBoardDrawCell(const QTableWidget *sender, int column, int row, const QRect &rect,
                               QPainter *canvas, const QStyleOptionViewItem &state);

  const TControlRef<QFrame> Panel1{this, &TControls::Panel1};
  const TControlRef<QTableWidget> StringGridBoard{this, &TControls::StringGridBoard};
  const TControlRef<QLabel> Label2{this, &TControls::Label2};
  const TControlRef<QTableWidget> StringGridPiece{this, &TControls::StringGridPiece};
  const TControlRef<QLabel> Label1{this, &TControls::Label1};
  const TControlRef<QTableWidget> StringGridDebug{this, &TControls::StringGridDebug};
  const TControlRef<QPlainTextEdit> mmLog{this, &TControls::mmLog};
  const TControlRef<QCheckBox> CheckBoxBoardInfor{this, &TControls::CheckBoxBoardInfor};

protected:
  void showEvent(QShowEvent *event) override;
  // Sees a click on a grid's current cell, which selects it again without changing it.
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QTableWidget *CreateGrid(QWidget *panel, int size, const QRect &place,
                           QStyledItemDelegate *cellDelegate);

  TControls FControls;
  // The reports made before the controls exist: the newest log lines in order (no more than the
  // log keeps), and the last words of each grid (none for a grid never filled). Dropped once the
  // controls show them.
  QStringList FKeptLog;
  std::vector<int32_t> FKeptBoard;
  std::vector<int32_t> FKeptPiece;
  std::vector<int32_t> FKeptDebug;
};

// The one debug window of the run, once the main window has created it.
extern TfrmDebug *frmDebug;
