// A panel: a container with a background colour that can take keyboard focus, outlines itself
// while it has it, and reports the keys, wheel turns and focus it receives.
#pragma once

#include <QFrame>

class TPanel : public QFrame {
  Q_OBJECT

public:
  explicit TPanel(QWidget *parent);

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
  int FWheelTurn = 0;
};
