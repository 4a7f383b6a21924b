// A list view whose items show the icons of an image list by position and report each selection
// change of an item; a screen reader hears its current item whenever the focus comes to it.
#include "toolkit/ulistview.h"

#include <QAccessible>
#include <QKeyEvent>

#include "toolkit/uimagelist.h"

namespace {
// An item that takes its icon from the view's image list each time it is drawn, so a replaced
// icon shows without touching the item.
class TListItem : public QListWidgetItem {
public:
  TListItem(const QString &caption, int imageIndex)
      : QListWidgetItem(caption), FImageIndex(imageIndex) {}

  QVariant data(int role) const override {
    if (role == Qt::DecorationRole) {
      const auto *owner = static_cast<const TListView *>(listWidget());
      if (owner && owner->Images())
        return owner->Images()->Picture(FImageIndex);
      return {};
    }
    return QListWidgetItem::data(role);
  }

private:
  int FImageIndex;
};
} // namespace

TListView::TListView(QWidget *parent) : QListWidget(parent) {
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TListView::SelectionChanged);
  FItemFocusReport.setSingleShot(true);
  FItemFocusReport.setInterval(0);
  connect(&FItemFocusReport, &QTimer::timeout, this, &TListView::ReportCurrentItem);
}

void TListView::SetImages(TImageList *images) {
  if (FImages)
    disconnect(FImages, nullptr, this, nullptr);
  FImages = images;
  if (FImages)
    connect(FImages, &TImageList::Change, this, &TListView::ImagesChanged);
  ImagesChanged();
}

QListWidgetItem *TListView::AddItem(const QString &caption, int imageIndex) {
  auto *item = new TListItem(caption, imageIndex);
  addItem(item);
  return item;
}

void TListView::BeginUpdate() {
  if (FUpdateCount++ == 0)
    setUpdatesEnabled(false);
}

void TListView::EndUpdate() {
  if (--FUpdateCount != 0)
    return;
  // The items are laid out before the view may paint again: left to the view's delayed layout,
  // the first paint could come before it and show the list empty, and a compositing window
  // manager (mutter) keeps showing that frame until something else repaints the list.
  executeDelayedItemsLayout();
  setUpdatesEnabled(true);
}

void TListView::ClearCurrent() {
  // Through the view, not the selection model: the view then remembers that the current item
  // was set, and its focus-in leaves it unset.
  setCurrentIndex(QModelIndex());
}

void TListView::focusInEvent(QFocusEvent *event) {
  QListWidget::focusInEvent(event);
  FItemFocusReport.start();
}

void TListView::keyPressEvent(QKeyEvent *event) {
  // From no current item Qt moves to the first item whichever way the key points, and Space
  // selects nothing; here the keys that move back go to the last item and Space to the first.
  if (!currentIndex().isValid() && count() > 0 && event->modifiers() == Qt::NoModifier) {
    switch (event->key()) {
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_PageUp:
      setCurrentRow(count() - 1);
      event->accept();
      return;
    case Qt::Key_Space:
      setCurrentRow(0);
      event->accept();
      return;
    default:
      break;
    }
  }
  QListWidget::keyPressEvent(event);
}

void TListView::ReportCurrentItem() {
  if (!hasFocus() || currentRow() < 0 || !QAccessible::isActive())
    return;
  // The item's place among the view's accessible children is its row.
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(currentRow());
  QAccessible::updateAccessibility(&event);
}

void TListView::ImagesChanged() {
  if (FImages)
    setIconSize(QSize(FImages->Width(), FImages->Height()));
  viewport()->update();
}

void TListView::SelectionChanged(const QItemSelection &selected, const QItemSelection &deselected) {
  for (const QModelIndex &index : deselected.indexes())
    emit SelectItem(this, item(index.row()), false);
  for (const QModelIndex &index : selected.indexes())
    emit SelectItem(this, item(index.row()), true);
}
