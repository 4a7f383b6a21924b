// The list of the pieces in hand: an icon and a caption per piece.
#include "ui/uhandlist.h"

#include <QListWidgetItem>

#include "toolkit/ubitmap.h"
#include "toolkit/uimagelist.h"
#include "toolkit/ulistview.h"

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

THandList::THandList(TListView *list, TImageList *icons) : FList(list), FIcons(icons) {}

void THandList::Fill(int32_t count, const std::function<void(int32_t, TBitmap &)> &draw,
                     const std::function<QString(int32_t)> &words) {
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
        ->setData(Qt::AccessibleTextRole, words(i));
  // No piece is chosen yet, so no item is current.
  FList->ClearCurrent();
  FList->EndUpdate();
}

void THandList::ReplaceSelected(const TBitmap &picture, const QString &words) {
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
  selection.first()->setData(Qt::AccessibleTextRole, words);
}
