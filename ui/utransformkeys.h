// The keys that turn and mirror the chosen piece, and the transform buttons' tooltips that name
// them.
#pragma once

#include <QObject>
#include <functional>

class QPushButton;
class QWidget;

// R turns the piece clockwise and Shift+R the other way, F mirrors it left to right and Shift+F
// upside down, wherever the focus is in the window. A key does what its button's click does,
// also while the button is disabled: the transform itself decides whether there is a piece to
// turn.
class TTransformKeys : public QObject {
  Q_OBJECT

public:
  // A transform's button, whose tooltip names the key, and what a click on it does.
  struct TAction {
    QPushButton *Button;
    std::function<void()> Act;
  };

  // window: where the keys are pressed.
  TTransformKeys(QWidget *window, const TAction &clockwise, const TAction &counterclockwise,
                 const TAction &leftRight, const TAction &upDown);
};
