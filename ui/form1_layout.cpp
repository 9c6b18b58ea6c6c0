// The controls of Form1 with their places, sizes, texts, fonts and colours, and the tab order.
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "app/sheet_names.h"
#include "ui/chart_view.h"
#include "ui/control_fonts.h"
#include "ui/form1.h"
#include "ui/summary_panel.h"
#include "ui/twips.h"
#include "ui/window_colours.h"

namespace dosu {

namespace {

// The window's inner area in the window green. It paints the colour itself rather than passing
// it on through its palette, so the picture boxes and text boxes keep the system's colours.
class WindowSurface : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // The temporary painter ends with this statement; the child controls then paint themselves on
  // top of the green.
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kWindowGreen); }
};

// Twips are 1/1440 inch. At 96 dpi, 15 to the pixel, the area is 1351 by 694 pixels. Picture2 and
// Command1 both end at 20055, which leaves a right margin of 210.
constexpr double kInnerWidthTwips = 20265;
constexpr double kInnerHeightTwips = 10410;

// Left and top count from the control's parent, not from the window; this matters for the buttons
// inside Frame1.
void Place(QWidget& control, double left, double top, double width, double height) {
  control.setGeometry(TwipsRect(control, left, top, width, height));
}

// Changes only these two palette roles and keeps the rest. Without autoFillBackground a child
// label would let the surface show through instead of its own background colour.
void SetColours(QWidget& control, const QColor& background, const QColor& text) {
  QPalette palette = control.palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, text);
  control.setPalette(palette);
  control.setAutoFillBackground(true);
}

// Fits controls whose constructor takes a text and a parent; the picture boxes and the frame are
// therefore created directly. The parent owns the result.
template <class Control>
Control* Make(QWidget* parent, const QString& name, const QString& text = {}) {
  auto* control = new Control(text, parent);
  control->setObjectName(name);
  return control;
}

// Gives control array names such as Option1(3).
QString Indexed(const char* group, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(index);
}

}  // namespace

QString Form1::Caption() {
  return QStringLiteral("度数分布多角形") + QStringLiteral("\u3000\u3000\u3000") +
         QStringLiteral("制作：dosu プロジェクト");
}

// Creates every control at a fixed place, without layouts. It needs lesson_ to be set, since
// Picture2 is built on the lesson's chart, and it must run before anything that uses the control
// pointers.
void Form1::BuildControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(Caption());
  surface_ = new WindowSurface(this);
  surface_->setObjectName(QStringLiteral("Form1Surface"));
  setCentralWidget(surface_);
  resize(qRound(TwipsToPx(*this, kInnerWidthTwips)), qRound(TwipsToPx(*this, kInnerHeightTwips)));

  Command2 = Make<QPushButton>(surface_, QStringLiteral("Command2"),
                               QStringLiteral("\u2460 データの読み込み"));
  Place(*Command2, 360, 1200, 3615, 615);
  Command2->setFont(JapaneseFont(14.25));

  Label1 = Make<QLabel>(surface_, QStringLiteral("Label1"));
  Place(*Label1, 6720, 360, 10575, 405);
  Label1->setFont(JapaneseFont(20.25));
  Label1->setAlignment(Qt::AlignCenter);
  // Hands the label its own text colour back, so only the background changes.
  SetColours(*Label1, kStripWhite, Label1->palette().color(QPalette::WindowText));

  Command1 = Make<QPushButton>(surface_, QStringLiteral("Command1"), QStringLiteral("終了"));
  Place(*Command1, 18720, 240, 1335, 495);

  Picture1 = new SummaryPanel(surface_);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Place(*Picture1, 600, 3600, 3255, 2055);
  Picture1->setFont(JapaneseFont(20.25));

  Command3 = Make<QPushButton>(surface_, QStringLiteral("Command3"),
                               QStringLiteral("\u2461 度数分布多角形を表示"));
  Place(*Command3, 360, 8040, 3615, 615);
  Command3->setFont(JapaneseFont(14.25));

  Picture2 = new ChartView(lesson_->chartForView(), surface_);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Place(*Picture2, 4200, 1200, 15855, 9015);
  Picture2->setFont(JapaneseFont(20.25));
  // Both picture boxes take the colours of a document area, white with black text by default.
  QPalette canvasColours = Picture2->palette();
  canvasColours.setColor(QPalette::Window, canvasColours.color(QPalette::Base));
  canvasColours.setColor(QPalette::WindowText, canvasColours.color(QPalette::Text));
  Picture2->setPalette(canvasColours);

  Label2 = Make<QLabel>(surface_, QStringLiteral("Label2"), QStringLiteral("度数分布多角形"));
  Place(*Label2, 120, 120, 4815, 615);
  Label2->setFont(JapaneseFont(27.75));
  Label2->setAlignment(Qt::AlignCenter);
  SetColours(*Label2, kHeadingYellow, kHeadingOlive);

  Command6 =
      Make<QPushButton>(surface_, QStringLiteral("Command6"), QStringLiteral("データ作成のヒント"));
  Place(*Command6, 1560, 2640, 1935, 375);

  option1Group_ = new QButtonGroup(this);
  for (int i = 0; i < 6; ++i) {
    Option1[i] = Make<QRadioButton>(
        surface_, Indexed("Option1", i),
        QString::fromUtf16(kSheetNames[i].data(), static_cast<qsizetype>(kSheetNames[i].size())));
    // Fills a grid of three columns and two rows: button 4 is in column 1 of row 1, at left 720 +
    // 1080 = 1800 and top 1920 + 360 = 2280.
    Place(*Option1[i], 720 + 1080 * (i % 3), 1920 + 360 * (i / 3), 975, 255);
    // The button's id in the group is its array index, so a reported click gives the position in
    // Option1 and kSheetNames directly.
    option1Group_->addButton(Option1[i], i);
  }
  Option1[0]->setChecked(true);

  const std::array<QString, 2> captions = {QStringLiteral("最初の値"), QStringLiteral("階級の幅")};
  for (int i = 0; i < 2; ++i) {
    Label3[i] = Make<QLabel>(surface_, Indexed("Label3", i), captions[i]);
    // Each caption starts 120 twips below the top of its text box: 6240 beside 6120, and 6960
    // beside 6840. The size given here is provisional, as adjustSize replaces it once the font is
    // set.
    Place(*Label3[i], 840, 6240 + 720 * i, 1020, 240);
    Label3[i]->setFont(JapaneseFont(12, true));
    SetColours(*Label3[i], kWindowGreen, kCaptionWhite);
    // The caption sizes itself to its text, keeping its top-left corner.
    Label3[i]->adjustSize();
  }

  // Together with the width of 10 in Text2 this start gives class limits at 0, 10, 20 and so on
  // until the user changes the boxes.
  Text1 = Make<QLineEdit>(surface_, QStringLiteral("Text1"), QStringLiteral("0"));
  Place(*Text1, 2160, 6120, 1575, 495);
  Text2 = Make<QLineEdit>(surface_, QStringLiteral("Text2"), QStringLiteral("10"));
  Place(*Text2, 2160, 6840, 1575, 495);
  for (QLineEdit* box : {Text1, Text2}) {
    box->setFont(JapaneseFont(21.75));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  Frame1 = new QFrame(surface_);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::NoFrame);
  Place(*Frame1, 840, 8760, 3015, 855);
  // Filled with the surface's green, so the frame cannot be seen as a box of its own.
  SetColours(*Frame1, kWindowGreen, Frame1->palette().color(QPalette::WindowText));

  option2Group_ = new QButtonGroup(this);
  const std::array<QString, 2> modes = {QStringLiteral("(絶対)度数"), QStringLiteral("相対度数")};
  for (int i = 0; i < 2; ++i) {
    Option2[i] = Make<QRadioButton>(Frame1, Indexed("Option2", i), modes[i]);
    // These places are relative to Frame1: the first button is at 840 + 120 = 960 on the surface,
    // the second at 2520. The second ends at 2895 within the frame's width of 3015.
    Place(*Option2[i], 120 + 1560 * i, 120, 1215, 375);
    option2Group_->addButton(Option2[i], i);
  }
  Option2[0]->setChecked(true);

  // Besides leaving the tab order, these controls take no focus on a click, so after clicking the
  // chart the arrow keys still work in the class box that had the focus.
  for (QWidget* passive : std::initializer_list<QWidget*>{Label1, Label2, Label3[0], Label3[1],
                                                          Picture1, Picture2, Frame1}) {
    passive->setFocusPolicy(Qt::NoFocus);
  }
  const std::initializer_list<QWidget*> tabOrder = {
      Command2,   Command1,   Command3,   Command6, Option1[0], Option1[1], Option1[2],
      Option1[3], Option1[4], Option1[5], Text1,    Text2,      Option2[0], Option2[1]};
  QWidget* previous = nullptr;
  for (QWidget* next : tabOrder) {
    // setTabOrder links one pair at a time, so the pairs must be set from first to last. A new
    // control that can take the focus needs its place in the list above.
    if (previous != nullptr) setTabOrder(previous, next);
    previous = next;
  }
  // The window is not shown yet; Qt keeps this as the control that gets the focus when the window
  // becomes active.
  Command2->setFocus();
}

}  // namespace dosu
