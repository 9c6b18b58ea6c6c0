// The window as the user first sees it: places, texts, fonts, colours, groups, focus and tabs.
#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <QScreen>

#include "tests/ui/window_fixture.h"
#include "ui/japanese_font.h"
#include "ui/twips.h"
#include "ui/window_placement.h"

namespace dosu::test {
namespace {

// Compares the window as it stands after opening with a table of designed places, texts and fonts,
// and then checks visibility, colours, tab order, option groups and size. The table gives places
// in twips, 1440 to the inch, and TwipsRect() or TwipsToPx() converts them for the widget at hand,
// so the tests do not depend on one screen resolution. The fixture opens the window on a simple
// sheet without loading it, and the tests rely on that untouched state. The last test builds a
// form of its own to check the maximised start.
struct Placement {
  const char* name;
  double left, top, width, height;  // twips, in the control's container
  const char* text;                 // nullptr where the control has no text of its own
  double points;                    // 0 where the control keeps the toolkit's font
  // Compared only where points is above 0.
  bool isBold;
};

// Places inside Frame1 count from the frame: Option2(0) at 120, 120 stands at 840 + 120 = 960,
// 8760 + 120 = 8880 in the window. The Label3 captions have no fixed size and are checked in a
// test of their own.
const Placement kPlacements[] = {
    {"Command2", 360, 1200, 3615, 615, "\u2460 データの読み込み", 14.25, false},
    {"Label1", 6720, 360, 10575, 405, "", 20.25, false},
    {"Command1", 18720, 240, 1335, 495, "終了", 0, false},
    {"Picture1", 600, 3600, 3255, 2055, nullptr, 20.25, false},
    {"Command3", 360, 8040, 3615, 615, "\u2461 度数分布多角形を表示", 14.25, false},
    {"Picture2", 4200, 1200, 15855, 9015, nullptr, 20.25, false},
    {"Label2", 120, 120, 4815, 615, "度数分布多角形", 27.75, false},
    {"Command6", 1560, 2640, 1935, 375, "データ作成のヒント", 0, false},
    {"Option1(0)", 720, 1920, 975, 255, "サンプル", 0, false},
    {"Option1(1)", 1800, 1920, 975, 255, "データ１", 0, false},
    {"Option1(2)", 2880, 1920, 975, 255, "データ２", 0, false},
    {"Option1(3)", 720, 2280, 975, 255, "データ３", 0, false},
    {"Option1(4)", 1800, 2280, 975, 255, "データ４", 0, false},
    {"Option1(5)", 2880, 2280, 975, 255, "データ５", 0, false},
    {"Text1", 2160, 6120, 1575, 495, "0", 21.75, false},
    {"Text2", 2160, 6840, 1575, 495, "10", 21.75, false},
    {"Frame1", 840, 8760, 3015, 855, nullptr, 0, false},
    {"Option2(0)", 120, 120, 1215, 375, "(絶対)度数", 0, false},
    {"Option2(1)", 1680, 120, 1215, 375, "相対度数", 0, false},
};

// qobject_cast gives null for another type, so each kind is tried in turn; a control of none of
// these kinds gives an empty text.
QString TextOf(const QWidget* w) {
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  return {};
}

class LayoutTest : public WindowTest {
 protected:
  void SetUp() override { OpenWith({SimpleSheet()}); }
};

TEST_F(LayoutTest, EveryControlHasItsPlaceTextAndFont) {
  for (const Placement& p : kPlacements) {
    SCOPED_TRACE(p.name);
    const QWidget* control = Find<QWidget>(p.name);
    // Ends the test at a missing control, which the next lines would dereference.
    ASSERT_NE(control, nullptr);
    // At 96 dots per inch a pixel is 15 twips, so Command2's 360, 1200, 3615, 615 make 24, 80,
    // 241, 41.
    EXPECT_EQ(control->geometry(), TwipsRect(*control, p.left, p.top, p.width, p.height));
    if (p.text != nullptr) {
      EXPECT_EQ(TextOf(control), QString::fromUtf8(p.text));
    }
    if (p.points > 0) {
      EXPECT_EQ(control->font().family(), kJapaneseFace);
      EXPECT_DOUBLE_EQ(control->font().pointSizeF(), p.points);
      EXPECT_EQ(control->font().bold(), p.isBold);
    }
  }
}

TEST_F(LayoutTest, CaptionsSizeThemselvesAndStandLeftOfTheirBoxes) {
  const char* captions[] = {"Label3(0)", "Label3(1)"};
  const char* texts[] = {"最初の値", "階級の幅"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(captions[i]);
    QLabel* label = Label(captions[i]);
    ASSERT_NE(label, nullptr);
    // The captions stand at 6240 and 6960, each 120 twips below the top of its box at 6120 and
    // 6840. Only the corner is used, so the size is given as 0.
    EXPECT_EQ(label->pos(), TwipsRect(*label, 840, 6240 + 720 * i, 0, 0).topLeft());
    EXPECT_EQ(label->text(), QString::fromUtf8(texts[i]));
    EXPECT_EQ(label->font().family(), kJapaneseFace);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  }
}

TEST_F(LayoutTest, TheStartPictureShowsOnlyTheChoicesAndTheButtons) {
  const char* visible[] = {"Label2",     "Command1",   "Command2",   "Option1(0)", "Option1(1)",
                           "Option1(2)", "Option1(3)", "Option1(4)", "Option1(5)", "Command6",
                           "Command3",   "Frame1",     "Option2(0)", "Option2(1)", "Label1"};
  // These appear with the load, except Picture2, which waits for the first draw.
  const char* hidden[] = {"Picture1", "Picture2", "Label3(0)", "Label3(1)", "Text1", "Text2"};
  for (const char* name : visible) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Find<QWidget>(name)->isVisible());
  }
  for (const char* name : hidden) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Find<QWidget>(name)->isVisible());
  }
  // Visible but disabled: there is nothing to draw before a load.
  EXPECT_FALSE(Button("Command3")->isEnabled());
  EXPECT_TRUE(Button("Command2")->isEnabled());
  EXPECT_TRUE(Button("Option1(0)")->isChecked());
  EXPECT_TRUE(Button("Option2(0)")->isChecked());
  EXPECT_EQ(form().lesson().selectedSheet(), u"サンプル");
  // The title strip can't be told from the window: green on green, no text.
  EXPECT_EQ(Background("Label1"), QColor(0, 128, 0));
  EXPECT_TRUE(Label("Label1")->text().isEmpty());
  EXPECT_EQ(Box("Text1")->text(), QStringLiteral("0"));
  EXPECT_EQ(Box("Text2")->text(), QStringLiteral("10"));
  // The mask drops the vertical part of the alignment, which would make the comparison fail.
  EXPECT_EQ(Box("Text1")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(LayoutTest, TheStartPictureLooksGreenWhereNothingStands) {
  const QImage image = form().grab().toImage();
  image.save(QStringLiteral("form1_start.png"));
  const auto pixelAtTwips = [&](double x, double y) {
    return image.pixelColor(qRound(TwipsToPx(form(), x)), qRound(TwipsToPx(form(), y)));
  };
  const QColor green(0, 128, 0);
  EXPECT_EQ(pixelAtTwips(12000, 560), green) << "the empty title strip";
  // Inside Picture2's rectangle, so a chart shown too early would cover the green.
  EXPECT_EQ(pixelAtTwips(10000, 5000), green) << "where the hidden chart stands";
  EXPECT_EQ(pixelAtTwips(2000, 4500), green) << "where the hidden summary stands";
  // Inside the frame, which ends at 9615, and below the mode buttons, which end at 8760 + 120 +
  // 375 = 9255.
  EXPECT_EQ(pixelAtTwips(3700, 9300), green) << "Frame1 beside the mode buttons";
  EXPECT_EQ(pixelAtTwips(200, 200), QColor(255, 255, 192)) << "the heading";
}

TEST_F(LayoutTest, CaptionNamesTheProgramAndTheProject) {
  const QString title = form().windowTitle();
  EXPECT_TRUE(title.startsWith(QStringLiteral("度数分布多角形\u3000\u3000\u3000")));
  EXPECT_TRUE(title.contains(QStringLiteral("dosu")));
}

TEST_F(LayoutTest, FocusStartsOnTheLoadButtonAndTabsFollowTheLayout) {
  form().activateWindow();
  // Focus is given only in an active window, and activation arrives through events, so the test
  // waits for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  EXPECT_EQ(QApplication::focusWidget(), Button("Command2"));
  // Command3 is disabled and the boxes are hidden at start, so tab passes them by.
  QStringList order;
  // Five stops form the ring, and the sixth press shows that it goes round. Each option group is
  // one stop, at its checked button.
  for (int i = 0; i < 6; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(order, QStringList({"Command1", "Command6", "Option1(0)", "Option2(0)", "Command2",
                                "Command1"}));
}

TEST_F(LayoutTest, TheTwoOptionGroupsDoNotExcludeEachOther) {
  // Both clicks leave the start choice of their group, so a shared group would lose the first of
  // them.
  Click("Option2(1)");
  Click("Option1(4)");
  EXPECT_TRUE(Button("Option2(1)")->isChecked());
  EXPECT_TRUE(Button("Option1(4)")->isChecked());
  EXPECT_FALSE(Button("Option1(0)")->isChecked());
  EXPECT_FALSE(Button("Option2(0)")->isChecked());
  EXPECT_EQ(Find<QFrame>("Frame1")->frameShape(), QFrame::NoFrame);
  // Qt's auto-exclusive buttons exclude those with the same parent, so a container of its own
  // keeps the mode buttons apart from the sheet buttons.
  EXPECT_EQ(Button("Option2(0)")->parentWidget(), Find<QWidget>("Frame1"));
}

TEST_F(LayoutTest, RestoredInnerAreaIsTheDesignedSize) {
  const QWidget* inner = form().centralWidget();
  // 20265 by 10410 twips are 1351 by 694 pixels at 96 dots per inch. Picture2 ends at 20055,
  // 10215, inside this area.
  EXPECT_EQ(inner->size(), TwipsRect(*inner, 0, 0, 20265, 10410).size());
}

TEST(WindowPlacement, StartsMaximisedOverTheAvailableScreen) {
  Form1 form({});
  ShowMaximizedWindow(form);
  // The window system applies the maximised state through events, so the geometry is read after
  // the window is exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_TRUE(form.isMaximized());
  // The frame counts too: the window with its title bar fills the area that the desktop leaves
  // free.
  EXPECT_EQ(form.frameGeometry(), form.screen()->availableGeometry());
}

}  // namespace
}  // namespace dosu::test
