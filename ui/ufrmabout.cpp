// The About dialog: the program's picture, name, version, copyright and a word about it.
#include "ufrmabout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "uaboutpicture.h"
#include "uapplication.h"
#include "ublockimage.h"
#include "uimage.h"

namespace {
constexpr int ClientWidth = 298;
constexpr int ClientHeight = 213;
} // namespace

TAboutBox::TAboutBox(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QStringLiteral("About"));
  setFixedSize(ClientWidth, ClientHeight);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  setAutoFillBackground(true);
  setFont(FormFont());
  move(screen()->availableGeometry().center() - rect().center());

  Panel1 = new QFrame(this);
  Panel1->setGeometry(8, 8, 281, 161);
  // A lowered outer and a raised inner edge: an etched frame.
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

  ProgramIcon = new TImage(Panel1);
  ProgramIcon->setGeometry(8, 8, 68, 102);
  ProgramIcon->SetStretch(true);
  LoadBitmapFromHex(AboutPictureHex, &ProgramIcon->Bitmap());

  // Labels that size themselves to their text.
  const auto makeLabel = [this](const QString &text, int left, int top) {
    auto *label = new QLabel(text, Panel1);
    label->move(left, top);
    label->adjustSize();
    return label;
  };
  ProductName = makeLabel(QStringLiteral("Product Name : Play Morvane"), 88, 16);
  Version = makeLabel(QStringLiteral("Version : 1.0.0.1"), 88, 40);
  Copyright = makeLabel(QStringLiteral("Copyright (C) the Morvane developers"), 88, 80);
  Comments = makeLabel(QStringLiteral("Comments :"), 16, 120);
  Comments->setWordWrap(true);

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setGeometry(111, 180, 75, 25);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  Label1 =
      new QLabel(QStringLiteral("A board game for two or four players at one computer."), Panel1);
  Label1->setGeometry(80, 120, 145, 26);
  Label1->setWordWrap(true);
}
