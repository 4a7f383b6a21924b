// The keys that turn and mirror the chosen piece, and the tooltips that name them.
#include "ui/utransformkeys.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

TTransformKeys::TTransformKeys(QWidget *window, const TAction &clockwise,
                               const TAction &counterclockwise, const TAction &leftRight,
                               const TAction &upDown)
    : QObject(window) {
  // The list's type-ahead search looks for "Block", whose letters these are not.
  const struct {
    QKeySequence Keys;
    const char *Tip;
    const TAction &Transform;
  } keys[] = {
      {QKeySequence(Qt::Key_R), "조각을 시계 방향으로 돌립니다 (R)", clockwise},
      {QKeySequence(Qt::SHIFT | Qt::Key_R), "조각을 반시계 방향으로 돌립니다 (Shift+R)",
       counterclockwise},
      {QKeySequence(Qt::Key_F), "조각을 좌우로 뒤집습니다 (F)", leftRight},
      {QKeySequence(Qt::SHIFT | Qt::Key_F), "조각을 위아래로 뒤집습니다 (Shift+F)", upDown}};
  for (const auto &[sequence, tip, transform] : keys) {
    transform.Button->setToolTip(QString::fromUtf8(tip));
    connect(new QShortcut(sequence, window), &QShortcut::activated, this, transform.Act);
  }
}
