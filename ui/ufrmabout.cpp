// The About dialog: the program's picture, name, version, copyright and a word about it.
#include "ui/ufrmabout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "render/ublockimage.h"
#include "toolkit/udesktop.h"
#include "toolkit/ufonts.h"
#include "toolkit/uimage.h"
#include "ui/uaboutpicture.h"

namespace {
constexpr int ClientWidth = 298;
constexpr int ClientHeight = 213;
} // namespace

TAboutBox::TAboutBox(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QStringLiteral("About"));
  setAccessibleName(QStringLiteral("Play Morvane 정보"));
  setFixedSize(ClientWidth, ClientHeight);
  SetLightPalette(this, ButtonFaceColor());
  setAutoFillBackground(true);
  setFont(FormFont());

  Panel1 = new QFrame(this);
  Panel1->setGeometry(8, 8, 281, 161);
  // A lowered outer and a raised inner edge: an etched frame.
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel1->setAccessibleName(QStringLiteral("프로그램 정보"));
  Panel1->setAccessibleDescription(QStringLiteral("제품 이름, 버전, 저작권과 설명"));

  ProgramIcon = new TImage(Panel1);
  ProgramIcon->setGeometry(8, 8, 68, 102);
  ProgramIcon->SetStretch(true);
  LoadBitmapFromHex(AboutPictureHex, &ProgramIcon->Bitmap());
  ProgramIcon->setAccessibleName(QStringLiteral("프로그램 그림"));
  ProgramIcon->setAccessibleDescription(QStringLiteral("Play Morvane을 나타내는 그림"));

  // The layout's sizes fit its own face; a face that writes the text wider gets a label as wide
  // as the text, so nothing is cut.
  const auto makeLabel = [this](const QString &text, const QRect &place, const QString &name) {
    auto *label = new QLabel(text, Panel1);
    label->setGeometry(place);
    label->resize(std::max(place.width(), label->sizeHint().width()), place.height());
    label->setAccessibleName(name);
    return label;
  };
  ProductName = makeLabel(QStringLiteral("Product Name : Play Morvane"), {88, 16, 140, 13},
                          QStringLiteral("제품 이름: Play Morvane"));
  const QString version = QStringLiteral(MORVANE_VERSION);
  Version = makeLabel(QStringLiteral("Version : ") + version, {88, 40, 77, 13},
                      QStringLiteral("버전: ") + version);
  Copyright =
      makeLabel(QStringLiteral("© Morvane"), {88, 80, 78, 13}, QStringLiteral("저작권: © Morvane"));
  Copyright->setAccessibleDescription(
      QStringLiteral("Morvane 개발자들, GNU GPL 3.0 또는 그 이후 판으로 배포합니다"));
  Comments = makeLabel(QStringLiteral("Comments :"), {16, 120, 55, 13}, QStringLiteral("설명"));
  Comments->setWordWrap(true);

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setGeometry(111, 180, 75, 25);
  OKButton->setDefault(true);
  OKButton->setAccessibleName(QStringLiteral("확인"));
  OKButton->setAccessibleDescription(QStringLiteral("정보 창을 닫습니다"));
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  // Two lines of the label's fixed size, broken at a space.
  const QString comment = QStringLiteral("둘이나 넷이 한 컴퓨터에서 번갈아 두는 판 놀이입니다.");
  Label1 = new QLabel(comment, Panel1);
  Label1->setGeometry(80, 120, 145, 26);
  Label1->setWordWrap(true);
  Label1->setAccessibleName(comment);
  Label1->setAccessibleDescription(QStringLiteral("프로그램 설명"));

  // Over the main window, wherever that is.
  PlaceOnScreen(this, owner ? owner->window() : nullptr);
}
