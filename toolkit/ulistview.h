// A list view whose items show the icons of an image list by position and report each selection
// change of an item; a screen reader hears its current item whenever the focus comes to it.
#pragma once

#include <QListWidget>
#include <QPointer>
#include <QTimer>

#include "toolkit/uimagelist.h"

class TListView : public QListWidget {
  Q_OBJECT

public:
  explicit TListView(QWidget *parent);

  // The image list whose icons the items show; the view follows its changes and its icon size.
  void SetImages(TImageList *images);
  TImageList *Images() const { return FImages; }

  // Adds an item with the caption and the icon at imageIndex of the image list.
  QListWidgetItem *AddItem(const QString &caption, int imageIndex);
  // Between these two the view is not repainted; the end repaints it once.
  void BeginUpdate();
  void EndUpdate();
  // Leaves the view with no current item: the keyboard focus coming in then picks none (Qt
  // would make the first item current without selecting it), and the first key that moves
  // selects the item it moves to: the last for End and the keys that move back, else the first
  // (Space too).
  void ClearCurrent();

protected:
  void focusInEvent(QFocusEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

signals:
  // An item gained (selected true) or lost (false) the selection, by mouse, keys or program.
  void SelectItem(QListWidget *sender, QListWidgetItem *item, bool selected);

private:
  void ImagesChanged();
  void SelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

  // Tells a screen reader that the current item has the focus, while the view has it.
  void ReportCurrentItem();

  QPointer<TImageList> FImages;
  int FUpdateCount = 0;
  // Qt reports the view's own focus after focusInEvent returns, which makes a screen reader
  // forget the item it was told of before: one report of the item comes after it.
  QTimer FItemFocusReport;
};
