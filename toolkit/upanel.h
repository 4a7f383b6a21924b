// A panel: a container with a background colour that can take keyboard focus, outlines itself
// while it has it, reports the keys, wheel turns and focus it receives, and may read as a grid
// of cells for a screen reader.
#pragma once

#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

class TPanel : public QWidget {
  Q_OBJECT

public:
  // The words a screen reader reads for the cell in a row and a column, counted from 0.
  using TCellWords = std::function<QString(int row, int column)>;

  explicit TPanel(QWidget *parent);

  // Makes a screen reader read the panel as a table of rows x columns cells that share the area
  // (in the panel's pixels) evenly; a cell's words are asked for each time it is read. Without
  // cells the panel reads as a group of the controls in it.
  void SetCells(int rows, int columns, const QRect &area, TCellWords words);
  int CellRows() const { return FRows; }
  int CellColumns() const { return FColumns; }
  QString CellWords(int row, int column) const;
  // The cell's place in the panel's pixels.
  QRect CellRect(int row, int column) const;

  // The cell that has the focus for a screen reader while the panel has the keyboard focus; a
  // screen reader is told at once when it changes then, and when the panel gains the focus.
  void SetCurrentCell(int row, int column);
  int CurrentRow() const { return FCurrentRow; }
  int CurrentColumn() const { return FCurrentColumn; }

signals:
  // A key pressed while the panel has focus; a handler that uses the key sets it to 0, and any
  // other key goes on to the panel's parent.
  void KeyDown(TPanel *sender, int &key, Qt::KeyboardModifiers shift);
  // The wheel turned over the panel or a control in it, in whole notches: positive away from the
  // user. Finer turns of a touchpad add up to notches.
  void MouseWheel(TPanel *sender, int notches);
  // The panel gained keyboard focus.
  void Enter(TPanel *sender);

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

private:
  // Tells a screen reader that the current cell has the focus, while the panel has it.
  void ReportCurrentCell();

  int FWheelTurn = 0;
  int FRows = 0;
  int FColumns = 0;
  QRect FCellArea;
  TCellWords FCellWords;
  int FCurrentRow = 0;
  int FCurrentColumn = 0;
  // Qt reports the panel's own focus after focusInEvent returns, and the cell's must come after
  // it: one pending report, however often the focus comes in before the next turn of the loop.
  QTimer FCellFocusReport;
};
