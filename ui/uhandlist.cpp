// The list of the pieces in hand: an icon and a caption per piece.
#include "ui/uhandlist.h"

#include <QKeyEvent>
#include <QListWidgetItem>
#include <QTimer>
#include <utility>

#include "toolkit/ubitmap.h"
#include "toolkit/uimagelist.h"
#include "toolkit/ulistview.h"
#include "ui/uscreenreader.h"

namespace {
constexpr int ListIconSize = 24;
} // namespace

void MakeListIcon(const TBitmap &source, TBitmap &target) {
  target.SetWidth(ListIconSize);
  target.SetHeight(ListIconSize);
  const TRect whole{0, 0, ListIconSize, ListIconSize};
  target.Canvas().BrushColor = clFuchsia;
  target.Canvas().FillRect(whole);
  target.Canvas().StretchDraw(whole, source);
}

THandList::THandList(TListView *list, TImageList *icons, std::function<void(bool)> stopped)
    : FList(list), FIcons(icons), FStopped(std::move(stopped)) {
  list->installEventFilter(this);
}

bool THandList::eventFilter(QObject *watched, QEvent *event) {
  if (watched == FList && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool last = key == Qt::Key_Right || key == Qt::Key_Down;
    // With an item current, an arrow that leaves it current found none further that way: the
    // list has handled the key once the loop turns.
    if ((last || key == Qt::Key_Left || key == Qt::Key_Up) && FList->currentItem())
      QTimer::singleShot(0, this, [this, row = FList->currentRow(), last] {
        if (FList->currentRow() == row)
          FStopped(last);
      });
  }
  return QObject::eventFilter(watched, event);
}

void THandList::Fill(int32_t count, const std::function<void(int32_t, TBitmap &)> &draw,
                     const std::function<const int32_t *(int32_t)> &grid) {
  // A new size empties the image list.
  FIcons->SetSize(ListIconSize, ListIconSize);
  TBitmap picture;
  TBitmap icon;
  for (int32_t i = 0; i < count; ++i) {
    draw(i, picture);
    MakeListIcon(picture, icon);
    FIcons->AddMasked(icon, clFuchsia);
  }
  FIcons->SetMasked(true);

  // The captions number the pieces; a screen reader reads what each one is. The list is
  // repainted once, at the end.
  FList->BeginUpdate();
  FList->clear();
  for (int i = 0; i < FIcons->Count(); ++i)
    FList->AddItem(QStringLiteral("Block%1").arg(i + 1), i)
        ->setData(Qt::AccessibleTextRole, HandItemWords(i, count, grid(i)));
  // No piece is chosen yet, so no item is current.
  FList->ClearCurrent();
  FList->EndUpdate();
}

void THandList::ReplaceSelected(const TBitmap &picture, const int32_t *grid) {
  // A piece turned after the selection was cleared leaves the list as it was.
  const QList<QListWidgetItem *> selection = FList->selectedItems();
  if (selection.isEmpty())
    return;
  TBitmap icon;
  TBitmap mask;
  MakeListIcon(picture, icon);
  mask.Assign(icon);
  mask.Mask(clFuchsia);
  FIcons->Replace(FList->row(selection.first()), icon, mask);
  const int row = FList->row(selection.first());
  selection.first()->setData(Qt::AccessibleTextRole, HandItemWords(row, FList->count(), grid));
}
