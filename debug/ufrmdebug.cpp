// The debug window: cell words as text in three grids, walls and squares tinted, and the log.
#include "debug/ufrmdebug.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/ugameboard.h"
#include "engine/upiece.h"
#include "toolkit/udesktop.h"
#include "toolkit/ufonts.h"
#include "toolkit/upanelaccessible.h"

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

// A fixed-pitch face 4 pixels to a letter at 8 pixels: the longest texts of one colour,
// "G/GN/GD/" and "R/RN/RD/" with eight letters, fill the 32 pixels between a cell's text
// margins, at any screen scale. Texts of several colours run longer; their tooltips show them.
const QString GridFace = QStringLiteral("NanumGothicCoding");
constexpr int GridFontPixels = 8;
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

// The names a screen reader gives the controls, and what they show where the name alone does
// not say it.
const QString WindowName = QStringLiteral("디버그 창");
const QString PanelName = QStringLiteral("격자 영역");
const QString PanelDescription = QStringLiteral("판, 고른 말, 배치 검사 창의 칸 낱말 격자");
const QString BoardGridName = QStringLiteral("판 낱말 격자");
const QString BoardGridDescription =
    QStringLiteral("판의 22 × 22 칸 낱말: 벽은 X, 조각이 덮은 칸은 M이 붙습니다");
const QString PieceLabelName = QStringLiteral("말 정보");
const QString PieceGridName = QStringLiteral("말 낱말 격자");
const QString PieceGridDescription = QStringLiteral("고른 말의 7 × 7 칸 낱말");
const QString DebugGridName = QStringLiteral("배치 검사 격자");
const QString DebugGridDescription =
    QStringLiteral("마지막 배치 검사가 말과 견준 판의 7 × 7 부분의 칸 낱말");
const QString LogName = QStringLiteral("기록");
const QString LogDescription = QStringLiteral("게임의 모든 단계를 한 줄씩 적은 기록");
const QString BoardInfoDescription =
    QStringLiteral("켜 두면 판이 바뀔 때마다 칸 낱말을 16진수로 기록에 남깁니다");

void Name(QWidget *control, const QString &name, const QString &description = QString()) {
  control->setAccessibleName(name);
  control->setAccessibleDescription(description);
}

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

// A grid cell whose tooltip is its whole text: the longer texts of several colours run past the
// cell's edge. A screen reader reads it as the board's cells read: row, column and its words.
class TGridCell final : public QTableWidgetItem {
public:
  QVariant data(int role) const override {
    if (role == Qt::AccessibleTextRole) {
      const QString text = QTableWidgetItem::data(Qt::DisplayRole).toString();
      return QStringLiteral("%1행 %2열, %3")
          .arg(row() + 1)
          .arg(column() + 1)
          .arg(text.isEmpty() ? QStringLiteral("빈 칸") : text);
    }
    return QTableWidgetItem::data(role == Qt::ToolTipRole ? Qt::DisplayRole : role);
  }
};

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
  setAccessibleName(WindowName);
  // The grids' panel is a frame, which screen readers would take for a window of its own and
  // whose grids they would then not read.
  InstallPanelAccessibility();
  // Light on any desktop theme, on the button face's grey; the grids and the log are white.
  SetLightPalette(this, ButtonFaceColor());
  setFont(FormFont());
  resize(ClientWidth, ClientHeight);
}

void TfrmDebug::EnsureControls() {
  if (FControls.mmLog)
    return;
  TControls controls;
  controls.Panel1 = new QFrame(this);
  controls.Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  controls.Panel1->setFixedHeight(PanelHeight);
  Name(controls.Panel1, PanelName, PanelDescription);

  auto *cellDelegate = new TGridCellDelegate(this);
  controls.StringGridBoard =
      CreateGrid(controls.Panel1, BoardGridSize, BoardGridPlace, cellDelegate);
  Name(controls.StringGridBoard, BoardGridName, BoardGridDescription);
  controls.Label2 = new QLabel(QStringLiteral("Piece Data"), controls.Panel1);
  controls.Label2->setGeometry(PieceLabelPlace);
  controls.StringGridPiece =
      CreateGrid(controls.Panel1, PieceGridSize, PieceGridPlace, cellDelegate);
  Name(controls.StringGridPiece, PieceGridName, PieceGridDescription);
  Name(controls.Label2, PieceLabelName);
  // Each label names the grid under it.
  controls.Label2->setBuddy(controls.StringGridPiece);
  controls.Label1 = new QLabel(QStringLiteral("지도 선택 영역"), controls.Panel1);
  controls.Label1->setGeometry(DebugLabelPlace);
  controls.StringGridDebug =
      CreateGrid(controls.Panel1, PieceGridSize, DebugGridPlace, cellDelegate);
  Name(controls.StringGridDebug, DebugGridName, DebugGridDescription);
  Name(controls.Label1, controls.Label1->text());
  controls.Label1->setBuddy(controls.StringGridDebug);

  controls.mmLog = new QPlainTextEdit(this);
  controls.mmLog->setFrameShape(QFrame::NoFrame);
  controls.mmLog->setReadOnly(true);
  Name(controls.mmLog, LogName, LogDescription);
  // Kept as plain data so far, the log keeps its newest lines from here on too.
  controls.mmLog->setMaximumBlockCount(LogLineLimit);
  // Undo steps of a log would only cost memory.
  controls.mmLog->setUndoRedoEnabled(false);
  controls.mmLog->setLineWrapMode(QPlainTextEdit::NoWrap);
  controls.mmLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  controls.mmLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // On a screen too short for the whole window the log gives way first, down to nothing, and the
  // grids keep their room; it takes whatever height is left.
  controls.mmLog->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  // One insertion for all the kept lines, the first two being the log's heading and a blank.
  controls.mmLog->setPlainText(FKeptLog.join(QLatin1Char('\n')));
  FKeptLog = QStringList();

  controls.CheckBoxBoardInfor = new QCheckBox(QStringLiteral("보드 정보 보기"), controls.Panel1);
  controls.CheckBoxBoardInfor->setGeometry(BoardInfoPlace);
  Name(controls.CheckBoxBoardInfor, controls.CheckBoxBoardInfor->text(), BoardInfoDescription);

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

  // Qt's own parts of the controls (viewports, scroll bars, headers) take the name of the
  // control they belong to, so that no part of the window reads as nameless.
  for (QWidget *part : findChildren<QWidget *>())
    for (const QWidget *control = part->parentWidget();
         part->accessibleName().isEmpty() && control != this; control = control->parentWidget())
      part->setAccessibleName(control->accessibleName());
  FControls = controls;
}

void TfrmDebug::setVisible(bool visible) {
  if (visible && !isVisible()) {
    // Built before the window shows, so that the controls show with it.
    EnsureControls();
    PlaceOnScreen(this, parentWidget() ? parentWidget()->window() : nullptr);
  }
  QWidget::setVisible(visible);
}

QTableWidget *TfrmDebug::CreateGrid(QWidget *panel, int size, const QRect &place,
                                    QStyledItemDelegate *cellDelegate) {
  auto *grid = new QTableWidget(panel);
  grid->setGeometry(place);
  grid->setFrameShape(QFrame::NoFrame);
  QFont font(GridFace);
  font.setPixelSize(GridFontPixels);
  // Where the face is missing, another fixed-pitch face comes closest to it.
  font.setStyleHint(QFont::TypeWriter);
  grid->setFont(font);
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
  // The headers are hidden, and each cell says its row and column: a screen reader would read a
  // header's number before the cell.
  grid->setHorizontalHeaderLabels(QStringList(size, QString()));
  grid->setVerticalHeaderLabels(QStringList(size, QString()));
  for (int row = 0; row < size; ++row)
    for (int column = 0; column < size; ++column)
      grid->setItem(row, column, new TGridCell);
  // The grid starts on its top-left cell, so that first focus selects nothing of its own.
  grid->setCurrentCell(0, 0);
  connect(grid, &QTableWidget::currentCellChanged, this, [this, grid](int row, int column) {
    if (row >= 0 && column >= 0)
      StringGridBoardSelectCell(grid, column, row);
  });
  grid->viewport()->installEventFilter(this);
  return grid;
}

void TfrmDebug::Log(std::string_view text) {
  QString lines = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // A line break at the end closes the text's last line; it opens no empty line after it.
  if (lines.endsWith(QLatin1Char('\n')))
    lines.chop(1);
  if (FControls.mmLog) {
    FControls.mmLog->appendPlainText(lines);
    return;
  }
  FKeptLog.append(lines.split(QLatin1Char('\n')));
  if (FKeptLog.size() > LogLineLimit)
    FKeptLog.erase(FKeptLog.begin(), FKeptLog.end() - LogLineLimit);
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
  // Opened at any time, the log shows its newest lines, including those logged while hidden.
  QScrollBar *scroll = FControls.mmLog->verticalScrollBar();
  scroll->setValue(scroll->maximum());
}

bool TfrmDebug::eventFilter(QObject *watched, QEvent *event) {
  // A press on another cell makes that cell current, and the change logs it; a press on the
  // current cell changes nothing, so it is logged here. The second click of a double click comes
  // as a double-click event, not a press: it selects nothing more.
  if (event->type() == QEvent::MouseButtonPress)
    if (const auto *grid = qobject_cast<const QTableWidget *>(watched->parent())) {
      const QModelIndex cell =
          grid->indexAt(static_cast<const QMouseEvent *>(event)->position().toPoint());
      if (cell.isValid() && cell == grid->currentIndex())
        StringGridBoardSelectCell(grid, cell.column(), cell.row());
    }
  return QWidget::eventFilter(watched, event);
}
