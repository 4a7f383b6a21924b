// The About dialog: the program's picture, name, version, copyright and a word about it.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TImage;

class TAboutBox : public QDialog {
  Q_OBJECT

public:
  explicit TAboutBox(QWidget *owner);

  QFrame *Panel1;
  TImage *ProgramIcon;
  QLabel *ProductName;
  QLabel *Version;
  QLabel *Copyright;
  QLabel *Comments;
  QPushButton *OKButton;
  QLabel *Label1;
};
