// What a screen reader sees of a panel (a group of the controls in it, or a table of its cells)
// and of a plain frame (a group).
#pragma once

#include <QAccessibleWidget>
#include <QList>

class TPanel;

// A panel with cells reads as a table whose children are its cells, each with the row and
// column and what lies there in its name, and the current cell focused while the panel has the
// keyboard focus. It offers no table interface on purpose: with one, screen readers read a whole
// row of cells at every key.
class TPanelAccessible : public QAccessibleWidget {
public:
  explicit TPanelAccessible(TPanel *panel);
  ~TPanelAccessible() override;

  QAccessible::Role role() const override;
  int childCount() const override;
  QAccessibleInterface *child(int index) const override;
  int indexOfChild(const QAccessibleInterface *child) const override;
  QAccessibleInterface *focusChild() const override;
  QAccessibleInterface *childAt(int x, int y) const override;

private:
  TPanel *Panel() const;
  bool HasCells() const;

  // The cells' interfaces, made when first asked for; Qt's registry owns them until we release
  // them here.
  mutable QList<QAccessible::Id> FCellIds;
};

// Makes Qt build the interface above for every panel, and present a plain QFrame that is not a
// window as a group: Qt gives it the role of a window frame, and screen readers then ignore the
// focus of every control inside it. Once is enough; later calls do nothing.
void InstallPanelAccessibility();
