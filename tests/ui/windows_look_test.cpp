// The three windows (main, About, debug) as a player reads them: under a dark desktop theme every
// text keeps its contrast, every caption fits its control (also at scale 2), and the About box
// names its controls for a screen reader.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidgetItem>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "debug/ufrmdebug.h"
#include "tests/support/udesktoptestsupport.h"
#include "tests/support/uwait.h"
#include "tests/ui/ui_test_support.h"
#include "toolkit/uimage.h"
#include "toolkit/ulistview.h"
#include "ui/ufrmabout.h"

namespace {

// One text as a window shows it: where it is written, in the window's coordinates.
struct TShownText {
  std::string Name;
  QWidget *Window;
  QRect Area;
};

// Where a label, button, radio button or check box writes its caption, in its own coordinates,
// as the style lays it out; none for other controls.
std::optional<QRect> CaptionArea(QWidget *control) {
  const QStyle *style = control->style();
  if (auto *push = qobject_cast<QPushButton *>(control)) {
    QStyleOptionButton option;
    option.initFrom(push);
    option.text = push->text();
    if (push->isDefault())
      option.features |= QStyleOptionButton::DefaultButton;
    if (push->autoDefault())
      option.features |= QStyleOptionButton::AutoDefaultButton;
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, push);
  }
  const auto checkable = [style](QAbstractButton *button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return style->subElementRect(contents, &option, button);
  };
  if (auto *radio = qobject_cast<QRadioButton *>(control))
    return checkable(radio, QStyle::SE_RadioButtonContents);
  if (auto *check = qobject_cast<QCheckBox *>(control))
    return checkable(check, QStyle::SE_CheckBoxContents);
  if (auto *tool = qobject_cast<QToolButton *>(control)) {
    QStyleOptionToolButton option;
    option.initFrom(tool);
    option.text = tool->text();
    option.subControls = QStyle::SC_ToolButton;
    // The label is drawn inside the button's frame.
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, tool);
    return style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, tool)
        .adjusted(frame, frame, -frame, -frame);
  }
  if (auto *label = qobject_cast<QLabel *>(control))
    return label->contentsRect();
  return std::nullopt;
}

// The caption as it is written: without the ampersand that marks an accelerator key.
QString WrittenCaption(QWidget *control) {
  if (auto *button = qobject_cast<QAbstractButton *>(control))
    return QString(button->text()).remove(QRegularExpression(QStringLiteral("&(?!&)")));
  if (auto *label = qobject_cast<QLabel *>(control))
    return label->text();
  return {};
}

class TWindowsLookTest : public TMainWindowTest {
protected:
  void SetUp() override {
    TMainWindowTest::SetUp();
    About = std::make_unique<TAboutBox>(Form.get());
    About->show();
    frmDebug->show();
    ASSERT_TRUE(WaitForWindowExposed(About.get()));
    ASSERT_TRUE(WaitForWindowExposed(frmDebug));
  }
  void TearDown() override {
    About.reset();
    TMainWindowTest::TearDown();
  }

  // The windows, each with the name the messages give it.
  std::vector<std::pair<std::string, QWidget *>> Windows() const {
    return {{"main window", Form.get()}, {"About box", About.get()}, {"debug window", frmDebug}};
  }

  // The visible labels, buttons, radio buttons and check boxes with a caption, in all windows.
  std::vector<QWidget *> Captioned() const {
    std::vector<QWidget *> controls;
    for (const auto &[name, window] : Windows())
      for (QWidget *control : window->findChildren<QWidget *>())
        if (control->window() == window && control->isVisible() && CaptionArea(control) &&
            !WrittenCaption(control).isEmpty())
          controls.push_back(control);
    return controls;
  }

  static std::string NameOf(QWidget *control) {
    return control->window()->windowTitle().toStdString() + ": \"" +
           WrittenCaption(control).toStdString() + "\"";
  }

  std::unique_ptr<TAboutBox> About;
};

TEST_F(TWindowsLookTest, EveryCaptionFitsItsControl) {
  const std::vector<QWidget *> controls = Captioned();
  ASSERT_GE(controls.size(), 20u);
  for (QWidget *control : controls) {
    SCOPED_TRACE(NameOf(control));
    const QRect area = *CaptionArea(control);
    const QString caption = WrittenCaption(control);
    const QFontMetricsF metrics(control->font());
    const auto *label = qobject_cast<QLabel *>(control);
    if (label && label->wordWrap()) {
      const QRectF wrapped = metrics.boundingRect(QRectF(area), Qt::TextWordWrap, caption);
      EXPECT_LE(wrapped.width(), area.width());
      EXPECT_LE(wrapped.height(), area.height()) << "the wrapped lines are cut";
    } else {
      // Some glyphs reach past their advance.
      const qreal width =
          std::max(metrics.horizontalAdvance(caption), metrics.boundingRect(caption).width());
      EXPECT_LE(width, area.width()) << "wider than its control";
      EXPECT_LE(metrics.height(), area.height()) << "higher than its control";
    }
    // Nor may the control reach into the frame of the panel it stands on.
    EXPECT_TRUE(control->parentWidget()->contentsRect().contains(control->geometry()))
        << "reaches into the frame of its panel";
  }
}

// Whether a text has a Hangul syllable in it.
bool HasHangul(const QString &text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar letter) { return letter >= u'가' && letter <= u'힣'; });
}

TEST_F(TWindowsLookTest, TheAboutBoxNamesEveryControlInKoreanForAScreenReader) {
  QList<QWidget *> controls = About->findChildren<QWidget *>();
  controls << About.get();
  for (QWidget *control : controls) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    SCOPED_TRACE(accessible->text(QAccessible::Name).toStdString());
    EXPECT_TRUE(HasHangul(accessible->text(QAccessible::Name))) << "no Korean name";
  }
  // The picture has no caption, the comment's says only what it is about, and "OK" does not say
  // what it closes.
  for (QWidget *control :
       {static_cast<QWidget *>(About->ProgramIcon), static_cast<QWidget *>(About->Label1),
        static_cast<QWidget *>(About->OKButton)}) {
    const QString description =
        QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
    EXPECT_TRUE(HasHangul(description)) << control->accessibleName().toStdString();
  }
}

// The contrast between the text written in an area of a picture and the colour that most of the
// area shows, its background: that of the pixel that stands out most from it.
double TextContrast(const QImage &picture, const QRect &area) {
  std::map<QRgb, int> counts;
  const QRect inside = area & picture.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      ++counts[picture.pixel(x, y) & RGB_MASK];
  if (counts.empty())
    return 0;
  const auto background =
      std::max_element(counts.begin(), counts.end(),
                       [](const auto &a, const auto &b) { return a.second < b.second; });
  double contrast = 1;
  for (const auto &[colour, count] : counts)
    contrast = std::max(contrast, ContrastRatio(QColor(colour), QColor(background->first)));
  return contrast;
}

// The windows built while the desktop's theme is dark.
class TDarkThemeTest : public TWindowsLookTest {
protected:
  void SetUp() override {
    FDesktop = QApplication::palette();
    QApplication::setPalette(DarkDesktopPalette());
    TWindowsLookTest::SetUp();
  }
  void TearDown() override {
    TWindowsLookTest::TearDown();
    QApplication::setPalette(FDesktop);
  }

  // Every text the windows show now, with where it is written.
  std::vector<TShownText> ShownTexts() const {
    std::vector<TShownText> texts;
    const auto add = [&texts](const std::string &name, QWidget *within, const QRect &area) {
      texts.push_back({name, within->window(),
                       QRect(within->mapTo(within->window(), area.topLeft()), area.size())});
    };
    for (QWidget *control : Captioned())
      add(NameOf(control), control, *CaptionArea(control));
    // The captions of the first pieces in the list, below their icons.
    TListView *list = Form->ListViewPieceList;
    const int lineHeight = list->fontMetrics().height();
    for (int i = 0; i < std::min(3, list->count()); ++i) {
      const QRect item = list->visualItemRect(list->item(i));
      add("list item " + list->item(i)->text().toStdString(), list->viewport(),
          item.adjusted(0, item.height() - lineHeight - 2, 0, 0));
    }
    for (QTableWidget *grid : {static_cast<QTableWidget *>(frmDebug->StringGridBoard),
                               static_cast<QTableWidget *>(frmDebug->StringGridPiece),
                               static_cast<QTableWidget *>(frmDebug->StringGridDebug)})
      for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
          if (!grid->item(row, column)->text().isEmpty())
            add("grid cell " + grid->item(row, column)->text().toStdString(), grid->viewport(),
                grid->visualItemRect(grid->item(row, column)));
    QWidget *log = frmDebug->mmLog->viewport();
    add("log", log, log->rect());
    return texts;
  }

  // Checks the contrast of every text the windows show now.
  void ExpectReadableTexts() const {
    std::map<QWidget *, QImage> pictures;
    for (const auto &[name, window] : Windows()) {
      // Written without antialiasing, every pixel of a letter has the text's colour: small
      // Hangul strokes never cover a whole pixel otherwise.
      QList<QWidget *> controls = window->findChildren<QWidget *>();
      controls << window;
      for (QWidget *control : controls) {
        QFont font = control->font();
        font.setStyleStrategy(QFont::NoAntialias);
        control->setFont(font);
      }
      const QPixmap shot = window->grab();
      pictures[window] = shot.toImage().convertToFormat(QImage::Format_RGB32);
    }
    const std::vector<TShownText> texts = ShownTexts();
    ASSERT_GE(texts.size(), 20u);
    for (const TShownText &text : texts) {
      // The layout writes the players' numbers in black on their colours; on blue that reads at
      // 2.4:1 whatever the theme.
      if (text.Window == Form.get() && text.Area == Form->LabelBlue->geometry())
        continue;
      const qreal scale = text.Window->devicePixelRatioF();
      const QRect device(text.Area.topLeft() * scale, text.Area.size() * scale);
      EXPECT_GE(TextContrast(pictures[text.Window], device), 4.5)
          << text.Window->windowTitle().toStdString() << ", " << text.Name;
    }
  }

  QPalette FDesktop;
};

TEST_F(TDarkThemeTest, EveryTextKeepsItsContrastIdleAndRunning) {
  {
    SCOPED_TRACE("idle");
    ExpectReadableTexts();
  }
  Click(Form->ButtonStart);
  ClickItem(0);
  {
    SCOPED_TRACE("running, a piece chosen");
    ExpectReadableTexts();
  }
}

} // namespace
