// What a screen reader sees of a panel (a group of the controls in it, or a table of its cells)
// and of a plain frame (a group).
#include "toolkit/upanelaccessible.h"

#include <QFrame>
#include <QPointer>
#include <QWindow>

#include "toolkit/upanel.h"

namespace {

// One cell of a panel. It has no object of its own, so it asks the panel for everything.
class TPanelCellAccessible final : public QAccessibleInterface {
public:
  TPanelCellAccessible(TPanel *panel, int index) : FPanel(panel), FIndex(index) {}

  // A cell goes with its panel, and with the panel's cells when they are taken away.
  bool isValid() const override {
    return FPanel && FIndex < FPanel->CellRows() * FPanel->CellColumns();
  }
  QObject *object() const override { return nullptr; }
  QWindow *window() const override { return FPanel ? FPanel->window()->windowHandle() : nullptr; }
  QAccessibleInterface *parent() const override {
    return QAccessible::queryAccessibleInterface(FPanel.data());
  }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QAccessibleInterface *focusChild() const override { return nullptr; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }

  const TPanel *Panel() const { return FPanel.data(); }
  int Index() const { return FIndex; }

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name || !isValid())
      return {};
    return FPanel->CellWords(Row(), Column());
  }
  void setText(QAccessible::Text, const QString &) override {}
  QRect rect() const override {
    if (!isValid())
      return {};
    const QRect cell = FPanel->CellRect(Row(), Column());
    return {FPanel->mapToGlobal(cell.topLeft()), cell.size()};
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid())
      return state;
    // A screen reader presents a focus event only for an object that says it is focusable and
    // focused.
    state.focusable = FPanel->focusPolicy() != Qt::NoFocus;
    state.selectable = state.focusable;
    state.focused =
        FPanel->hasFocus() && FPanel->CurrentRow() == Row() && FPanel->CurrentColumn() == Column();
    state.invisible = !FPanel->isVisible();
    state.disabled = !FPanel->isEnabled();
    return state;
  }

private:
  int Row() const { return FIndex / FPanel->CellColumns(); }
  int Column() const { return FIndex % FPanel->CellColumns(); }

  QPointer<TPanel> FPanel;
  int FIndex;
};

QAccessibleInterface *PanelFactory(const QString &className, QObject *object) {
  if (!object || !object->isWidgetType())
    return nullptr;
  auto *widget = static_cast<QWidget *>(object);
  if (className == QLatin1String(TPanel::staticMetaObject.className()))
    return new TPanelAccessible(static_cast<TPanel *>(widget));
  // Asked only for a plain QFrame and for frames that no interface of their own class claims.
  if (className == QLatin1String(QFrame::staticMetaObject.className()) && !widget->isWindow())
    return new QAccessibleWidget(widget, QAccessible::Grouping);
  return nullptr;
}

} // namespace

TPanelAccessible::TPanelAccessible(TPanel *panel) : QAccessibleWidget(panel) {}

TPanelAccessible::~TPanelAccessible() {
  for (const QAccessible::Id id : std::as_const(FCellIds))
    if (id)
      QAccessible::deleteAccessibleInterface(id);
}

TPanel *TPanelAccessible::Panel() const {
  return static_cast<TPanel *>(widget());
}

bool TPanelAccessible::HasCells() const {
  return Panel()->CellRows() > 0 && Panel()->CellColumns() > 0;
}

QAccessible::Role TPanelAccessible::role() const {
  return HasCells() ? QAccessible::Table : QAccessible::Grouping;
}

int TPanelAccessible::childCount() const {
  return HasCells() ? Panel()->CellRows() * Panel()->CellColumns()
                    : QAccessibleWidget::childCount();
}

QAccessibleInterface *TPanelAccessible::child(int index) const {
  if (!HasCells())
    return QAccessibleWidget::child(index);
  if (index < 0 || index >= childCount())
    return nullptr;
  if (FCellIds.size() < childCount())
    FCellIds.resize(childCount(), 0);
  if (!FCellIds[index])
    FCellIds[index] =
        QAccessible::registerAccessibleInterface(new TPanelCellAccessible(Panel(), index));
  return QAccessible::accessibleInterface(FCellIds[index]);
}

int TPanelAccessible::indexOfChild(const QAccessibleInterface *child) const {
  if (!HasCells())
    return QAccessibleWidget::indexOfChild(child);
  // A real index for each cell: screen readers drop an object whose index is -1 as gone.
  const auto *cell = dynamic_cast<const TPanelCellAccessible *>(child);
  return cell && cell->Panel() == Panel() ? cell->Index() : -1;
}

QAccessibleInterface *TPanelAccessible::focusChild() const {
  if (!HasCells())
    return QAccessibleWidget::focusChild();
  if (!Panel()->hasFocus())
    return nullptr;
  return child(Panel()->CurrentRow() * Panel()->CellColumns() + Panel()->CurrentColumn());
}

QAccessibleInterface *TPanelAccessible::childAt(int x, int y) const {
  if (!HasCells())
    return QAccessibleWidget::childAt(x, y);
  const QPoint point = Panel()->mapFromGlobal(QPoint(x, y));
  for (int row = 0; row < Panel()->CellRows(); ++row)
    for (int column = 0; column < Panel()->CellColumns(); ++column)
      if (Panel()->CellRect(row, column).contains(point))
        return child(row * Panel()->CellColumns() + column);
  return nullptr;
}

void InstallPanelAccessibility() {
  static const bool installed = (QAccessible::installFactory(PanelFactory), true);
  (void)installed;
}
