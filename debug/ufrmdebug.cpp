// The debug window: cell words as text in three grids, walls and squares tinted, and the log.
#include "ufrmdebug.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "ugameboard.h"
#include "upiece.h"

const QString BlockMarker = QStringLiteral("M");
TfrmDebug *frmDebug = nullptr;

namespace {

const QString WallText = QStringLiteral("X");
const QString PartSeparator = QStringLiteral("/");

// The window as laid out: client area, the panel of grids on top and the log below it.
constexpr int ClientWidth = 1168;
constexpr int ClientHeight = 700;
constexpr int PanelHeight = 475;
constexpr QRect BoardGridPlace(0, 0, 865, 473);
constexpr QRect PieceLabelPlace(887, 8, 80, 13);
constexpr QRect PieceGridPlace(880, 24, 281, 153);
constexpr QRect DebugLabelPlace(887, 184, 90, 13);
constexpr QRect DebugGridPlace(888, 200, 273, 153);
constexpr QRect BoardInfoPlace(888, 368, 113, 17);

const QString WindowFace = QStringLiteral("MS Sans Serif");
const QString GridFace = QStringLiteral("굴림");
constexpr int FontPointSize = 8;
constexpr int GridColumnWidth = 38;
constexpr int GridRowHeight = 20;
// A painted cell's text starts this far below the cell's top edge.
constexpr int PaintedTextTop = 3;

struct TWordLabel {
  int32_t Bit;
  const char *Text;
};

constexpr TWordLabel TeamLetters[] = {{tmRed, "R"}, {tmBlue, "B"}, {tmGreen, "G"}, {tmYellow, "Y"}};
constexpr TWordLabel EdgeLabels[] = {{RN, "RN"}, {BN, "BN"}, {GN, "GN"}, {YN, "YN"}};
constexpr TWordLabel CornerLabels[] = {{RD, "RD"}, {BD, "BD"}, {GD, "GD"}, {YD, "YD"}};

template <size_t Count> QString LabelsOf(int32_t word, const TWordLabel (&labels)[Count]) {
  QString text;
  for (const TWordLabel &label : labels)
    if (word & label.Bit)
      text += QLatin1String(label.Text);
  return text;
}

// The tint of a painted cell by the first letter of its text; none for any other letter.
std::optional<QColor> PaintColour(QChar letter) {
  switch (letter.unicode()) {
  case u'B':
    return QColor(159, 154, 252);
  case u'G':
    return QColor(164, 255, 187);
  case u'R':
    return QColor(244, 209, 206);
  case u'X':
    return QColor(143, 143, 143);
  case u'Y':
    return QColor(255, 255, 170);
  default:
    return std::nullopt;
  }
}

// The colour the grid fills the cell with when it draws it the ordinary way.
QColor OrdinaryBrush(const QStyleOptionViewItem &state) {
  return state.palette.color((state.state & QStyle::State_Selected) ? QPalette::Highlight
                                                                    : QPalette::Base);
}

// Draws a cell the ordinary way, then lets the window paint over it.
class TGridCellDelegate final : public QStyledItemDelegate {
public:
  explicit TGridCellDelegate(TfrmDebug *form) : QStyledItemDelegate(form), FForm(form) {}

  void paint(QPainter *painter, const QStyleOptionViewItem &option,
             const QModelIndex &index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (const auto *grid = qobject_cast<const QTableWidget *>(option.widget))
      FForm->StringGridBoardDrawCell(grid, index.column(), index.row(), option.rect, painter,
                                     option);
  }

private:
  TfrmDebug *FForm;
};

// Fills the grid, or keeps a copy of the words for it while there is no grid yet.
void FillOrKeep(QTableWidget *grid, std::vector<int32_t> &kept, const int32_t *words,
                int32_t cells) {
  if (grid)
    FillGrid(grid, words);
  else
    kept.assign(words, words + cells);
}

} // namespace

QString CellText(int32_t word) {
  if (word == cfWall)
    return WallText;
  if (word == 0)
    return {};
  return QStringList{LabelsOf(word, TeamLetters), LabelsOf(word, EdgeLabels),
                     LabelsOf(word, CornerLabels), (word & cfBlock) ? BlockMarker : QString()}
      .join(PartSeparator);
}

void FillGrid(QTableWidget *grid, const int32_t *words) {
  const int size = grid->columnCount();
  for (int row = 0; row < grid->rowCount(); ++row)
    for (int column = 0; column < size; ++column)
      grid->item(row, column)->setText(CellText(words[row * size + column]));
}

TfrmDebug::TfrmDebug(QWidget *owner)
    : QWidget(owner, Qt::Window), FKeptLog{QStringLiteral("Morvane Log Message"), QString()} {
  setWindowTitle(QStringLiteral("Debug View"));
  setBackgroundRole(QPalette::Button);
  setFont(QFont(WindowFace, FontPointSize));
  resize(ClientWidth, ClientHeight);
}

void TfrmDebug::EnsureControls() {
  if (FControls.mmLog)
    return;
  TControls controls;
  controls.Panel1 = new QFrame(this);
  controls.Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  controls.Panel1->setFixedHeight(PanelHeight);

  auto *cellDelegate = new TGridCellDelegate(this);
  controls.StringGridBoard =
      CreateGrid(controls.Panel1, BoardGridSize, BoardGridPlace, cellDelegate);
  controls.Label2 = new QLabel(QStringLiteral("Piece Data"), controls.Panel1);
  controls.Label2->setGeometry(PieceLabelPlace);
  controls.StringGridPiece =
      CreateGrid(controls.Panel1, PieceGridSize, PieceGridPlace, cellDelegate);
  controls.Label1 = new QLabel(QStringLiteral("지도 선택 영역"), controls.Panel1);
  controls.Label1->setGeometry(DebugLabelPlace);
  controls.StringGridDebug =
      CreateGrid(controls.Panel1, PieceGridSize, DebugGridPlace, cellDelegate);

  controls.mmLog = new QPlainTextEdit(this);
  controls.mmLog->setFrameShape(QFrame::NoFrame);
  controls.mmLog->setReadOnly(true);
  // The log only grows over a run: keeping undo steps for it would only cost memory.
  controls.mmLog->setUndoRedoEnabled(false);
  controls.mmLog->setLineWrapMode(QPlainTextEdit::NoWrap);
  controls.mmLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  controls.mmLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // One insertion for all the kept lines, the first two being the log's heading and a blank.
  controls.mmLog->setPlainText(FKeptLog.join(QLatin1Char('\n')));
  FKeptLog = QStringList();

  controls.CheckBoxBoardInfor = new QCheckBox(QStringLiteral("보드 정보 보기"), controls.Panel1);
  controls.CheckBoxBoardInfor->setGeometry(BoardInfoPlace);

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(controls.Panel1);
  layout->addWidget(controls.mmLog, 1);

  const auto showKept = [](QTableWidget *grid, std::vector<int32_t> &kept) {
    if (!kept.empty())
      FillGrid(grid, kept.data());
    kept = std::vector<int32_t>();
  };
  showKept(controls.StringGridBoard, FKeptBoard);
  showKept(controls.StringGridPiece, FKeptPiece);
  showKept(controls.StringGridDebug, FKeptDebug);
  FControls = controls;
}

void TfrmDebug::setVisible(bool visible) {
  // Built before the window shows, so that the controls show with it.
  if (visible)
    EnsureControls();
  QWidget::setVisible(visible);
}

QTableWidget *TfrmDebug::CreateGrid(QWidget *panel, int size, const QRect &place,
                                    QStyledItemDelegate *cellDelegate) {
  auto *grid = new QTableWidget(panel);
  grid->setGeometry(place);
  grid->setFrameShape(QFrame::NoFrame);
  grid->setFont(QFont(GridFace, FontPointSize));
  QPalette palette = grid->palette();
  palette.setColor(QPalette::Base, Qt::white);
  grid->setPalette(palette);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  // A long text stays on one line and is cut at the cell's edge, not shortened with an ellipsis.
  grid->setWordWrap(false);
  grid->setTextElideMode(Qt::ElideNone);
  grid->setItemDelegate(cellDelegate);

  // The minimum sizes too: they default to more than a row's height for some fonts.
  const auto setSections = [](QHeaderView *header, int sectionSize) {
    header->hide();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(sectionSize);
    header->setDefaultSectionSize(sectionSize);
  };
  setSections(grid->horizontalHeader(), GridColumnWidth);
  setSections(grid->verticalHeader(), GridRowHeight);

  grid->setColumnCount(size);
  grid->setRowCount(size);
  for (int row = 0; row < size; ++row)
    for (int column = 0; column < size; ++column)
      grid->setItem(row, column, new QTableWidgetItem);
  // The grid starts on its top-left cell, so that first focus selects nothing of its own.
  grid->setCurrentCell(0, 0);
  connect(grid, &QTableWidget::currentCellChanged, this, [this, grid](int row, int column) {
    if (row >= 0 && column >= 0)
      StringGridBoardSelectCell(grid, column, row);
  });
  return grid;
}

void TfrmDebug::Log(std::string_view text) {
  const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (FControls.mmLog)
    FControls.mmLog->appendPlainText(line);
  else
    FKeptLog.append(line);
}

void TfrmDebug::ShowBoard(const int32_t *words) {
  FillOrKeep(FControls.StringGridBoard, FKeptBoard, words, BoardGridCells);
  // Before the controls exist the box cannot have been ticked.
  if (!FControls.CheckBoxBoardInfor || !FControls.CheckBoxBoardInfor->isChecked())
    return;
  // Each word as 8 hexadecimal digits and a blank, a line per row, each line ending in a break.
  constexpr size_t WordWidth = 9;
  std::string dump;
  dump.reserve(BoardGridCells * WordWidth + BoardGridSize);
  char hex[WordWidth + 1];
  for (int32_t row = 0; row < BoardGridSize; ++row) {
    for (int32_t column = 0; column < BoardGridSize; ++column) {
      std::snprintf(hex, sizeof hex, "%08X ",
                    static_cast<uint32_t>(words[row * BoardGridSize + column]));
      dump += hex;
    }
    dump += '\n';
  }
  Log(dump);
}

void TfrmDebug::ShowPiece(const int32_t *words) {
  FillOrKeep(FControls.StringGridPiece, FKeptPiece, words, PieceGridCells);
}

void TfrmDebug::ShowDebug(const int32_t *words) {
  FillOrKeep(FControls.StringGridDebug, FKeptDebug, words, PieceGridCells);
}

void TfrmDebug::StringGridBoardSelectCell(const QTableWidget *sender, int column, int row) {
  const QByteArray text = sender->item(row, column)->text().toUtf8();
  Log(std::string_view(text.constData(), static_cast<size_t>(text.size())));
}

void TfrmDebug::StringGridBoardDrawCell(const QTableWidget *sender, int column, int row,
                                        const QRect &rect, QPainter *canvas,
                                        const QStyleOptionViewItem &state) {
  const QTableWidgetItem *item = sender->item(row, column);
  const QString text = item ? item->text() : QString();
  if (!text.contains(BlockMarker) && !text.contains(WallText))
    return;
  canvas->save();
  canvas->fillRect(rect, PaintColour(text.front()).value_or(OrdinaryBrush(state)));
  canvas->setFont(sender->font());
  canvas->setPen(state.palette.color(QPalette::Text));
  canvas->drawText(rect.adjusted(0, PaintedTextTop, 0, 0),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  canvas->restore();
}

void TfrmDebug::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (event->spontaneous())
    return;
  CenterOverOwner();
  // Opened at any time, the log shows its newest lines, including those logged while hidden.
  QScrollBar *scroll = FControls.mmLog->verticalScrollBar();
  scroll->setValue(scroll->maximum());
}

void TfrmDebug::CenterOverOwner() {
  const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
  if (!owner)
    return;
  // Our frame is taken to be as wide as the owner's, which is already on the screen.
  const QRect ownerFrame = owner->frameGeometry();
  QRect frame(QPoint(), size() + (ownerFrame.size() - owner->size()));
  frame.moveCenter(ownerFrame.center());
  // Keep the title bar reachable when the owner sits near the edge of its screen.
  if (const QScreen *screen = owner->screen()) {
    const QRect area = screen->availableGeometry();
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
  }
  move(frame.topLeft());
}
