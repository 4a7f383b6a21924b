// A list view whose items show the icons of an image list by position and report each selection
// change of an item.
#pragma once

#include <QListWidget>
#include <QPointer>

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

signals:
  // An item gained (selected true) or lost (false) the selection, by mouse, keys or program.
  void SelectItem(QListWidget *sender, QListWidgetItem *item, bool selected);

private:
  void ImagesChanged();
  void SelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

  QPointer<TImageList> FImages;
  int FUpdateCount = 0;
};
