// The debug window: the board, piece and placement-window grids as text, and the run's log.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <string_view>

#include "udiagnostics.h"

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

// The text a grid shows for a cell word: "X" for a wall, empty for 0, else team letters,
// edge labels, corner labels and the block marker joined by "/".
QString CellText(int32_t word);

// Fills a square grid with the texts of its words, row by row; words must hold every cell.
void FillGrid(QTableWidget *grid, const int32_t *words);

class TfrmDebug : public QWidget, public TDiagnosticsSink {
  Q_OBJECT

public:
  // A window of its own, hidden until shown; centred over the owner whenever it is shown.
  explicit TfrmDebug(QWidget *owner);

  void Log(std::string_view text) override;
  // With CheckBoxBoardInfor ticked it also logs the words in hexadecimal, one line per row.
  void ShowBoard(const int32_t *words) override;
  void ShowPiece(const int32_t *words) override;
  void ShowDebug(const int32_t *words) override;

  // Logs the text of the cell the user selected.
  void StringGridBoardSelectCell(const QTableWidget *sender, int column, int row);
  // Paints covered cells and walls in the colour of their first letter, over the ordinary drawing.
  void StringGridBoardDrawCell(const QTableWidget *sender, int column, int row, const QRect &rect,
                               QPainter *canvas, const QStyleOptionViewItem &state);

  QFrame *Panel1;
  QTableWidget *StringGridBoard;
  QLabel *Label2;
  QTableWidget *StringGridPiece;
  QLabel *Label1;
  QTableWidget *StringGridDebug;
  QPlainTextEdit *mmLog;
  QCheckBox *CheckBoxBoardInfor;

protected:
  void showEvent(QShowEvent *event) override;

private:
  QTableWidget *CreateGrid(int size, const QRect &place, QStyledItemDelegate *cellDelegate);
  void CenterOverOwner();
};

// The one debug window of the run, once the main window has created it.
extern TfrmDebug *frmDebug;
