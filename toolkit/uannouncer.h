// A status line that speaks: each sentence reaches a screen reader at once, with the keyboard
// focus left where it is.
#pragma once

#include <QAccessible>
#include <QList>
#include <QStatusBar>
#include <QString>

// Hidden: it shows nothing and takes no room. A screen reader is told of each sentence as a new
// notification shown in the status line (Qt 6.4 has no call of its own for it); under a status
// line it reads the sentence without a role word. A window needs only one.
class TAnnouncer : public QStatusBar {
public:
  explicit TAnnouncer(QWidget *window);
  ~TAnnouncer() override;

  // Whether a screen reader listens: a sentence is worth building only then.
  static bool Heard();
  // Speaks the sentence after whatever the screen reader was told before it.
  void Announce(const QString &sentence);

private:
  // A screen reader asks for a notification's words only when it comes to the event, later than
  // it was sent: the last few stay registered, enough for the sentences of one key.
  QList<QAccessible::Id> FKept;
};
