// The controls of Form1, made from the window's layout data with its places, sizes, texts, fonts,
// colours and tab order.
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/window_layout.h"
#include "ui/chart_view.h"
#include "ui/control_fonts.h"
#include "ui/form1.h"
#include "ui/qt_text.h"
#include "ui/scaled_chart.h"
#include "ui/summary_panel.h"
#include "ui/twips.h"
#include "ui/window_colours.h"
#include "ui/window_zoom.h"

namespace dosu {

namespace {

// The window's inner area in the window green. It paints the colour itself rather than passing
// it on through its palette, so the picture boxes and text boxes keep the system's colours.
class WindowSurface : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kWindowGreen); }
};

QColor ToQColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

const ControlLayout& Layout(std::u16string_view name) { return *FindControl(name); }

template <class Control>
Control* Make(QWidget* parent, const ControlLayout& layout) {
  return new Control(ToQString(layout.text), parent);
}

}  // namespace

QString Form1::Caption() { return ToQString(WindowCaption()); }

void Form1::BuildControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(Caption());
  surface_ = new WindowSurface(this);
  surface_->setObjectName(QStringLiteral("Form1Surface"));
  setCentralWidget(surface_);
  resize(qRound(TwipsToPx(*this, kWindowInnerWidthTwips)),
         qRound(TwipsToPx(*this, kWindowInnerHeightTwips)));
  zoom_ = new WindowZoom(*this, *surface_, QSizeF(kWindowInnerWidthTwips, kWindowInnerHeightTwips));
  std::vector<std::pair<int, QWidget*>> focusable;
  // Every control takes its font first, then its place: the zoom keeps both as designed.
  const auto SetUp = [&](QWidget& control, const ControlLayout& layout) {
    control.setObjectName(ToQString(layout.name));
    if (layout.fontPoints > 0) control.setFont(JapaneseFont(layout.fontPoints, layout.isBold));
    const TwipsBox& box = layout.place;
    zoom_->Place(control, QRectF(box.left, box.top, box.width, box.height), layout.sizesToText);
    if (layout.background) {
      QPalette palette = control.palette();
      palette.setColor(QPalette::Window, ToQColor(*layout.background));
      if (layout.foreground) palette.setColor(QPalette::WindowText, ToQColor(*layout.foreground));
      control.setPalette(palette);
      control.setAutoFillBackground(true);
    }
    if (auto* label = qobject_cast<QLabel*>(&control)) {
      if (layout.align == TextAlign::Centre) label->setAlignment(Qt::AlignCenter);
    }
    if (auto* box = qobject_cast<QLineEdit*>(&control)) {
      if (layout.align == TextAlign::Right) box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (TakesFocus(layout.kind)) {
      focusable.emplace_back(layout.tabIndex, &control);
    } else {
      control.setFocusPolicy(Qt::NoFocus);
    }
    control.setAccessibleName(ToQString(layout.accessibleName));
    control.setAccessibleDescription(ToQString(layout.accessibleDescription));
  };

  const ControlLayout& command2 = Layout(u"Command2");
  Command2 = Make<QPushButton>(surface_, command2);
  SetUp(*Command2, command2);

  const ControlLayout& label1 = Layout(u"Label1");
  Label1 = Make<QLabel>(surface_, label1);
  SetUp(*Label1, label1);

  const ControlLayout& command1 = Layout(u"Command1");
  Command1 = Make<QPushButton>(surface_, command1);
  SetUp(*Command1, command1);

  Picture1 = new SummaryPanel(surface_);
  SetUp(*Picture1, Layout(u"Picture1"));

  const ControlLayout& command3 = Layout(u"Command3");
  Command3 = Make<QPushButton>(surface_, command3);
  SetUp(*Command3, command3);

  Picture2 = new ScaledChartView(lesson_->chartForView(), surface_);
  SetUp(*Picture2, Layout(u"Picture2"));
  // Both picture boxes take the colours of a document area, white with black text by default.
  QPalette canvasColours = Picture2->palette();
  canvasColours.setColor(QPalette::Window, canvasColours.color(QPalette::Base));
  canvasColours.setColor(QPalette::WindowText, canvasColours.color(QPalette::Text));
  Picture2->setPalette(canvasColours);

  const ControlLayout& label2 = Layout(u"Label2");
  Label2 = Make<QLabel>(surface_, label2);
  SetUp(*Label2, label2);

  const ControlLayout& command6 = Layout(u"Command6");
  Command6 = Make<QPushButton>(surface_, command6);
  SetUp(*Command6, command6);

  const std::array<std::u16string_view, 6> option1Names = {
      u"Option1(0)", u"Option1(1)", u"Option1(2)", u"Option1(3)", u"Option1(4)", u"Option1(5)"};
  option1Group_ = new QButtonGroup(this);
  for (int i = 0; i < 6; ++i) {
    const ControlLayout& layout = Layout(option1Names[static_cast<std::size_t>(i)]);
    Option1[i] = Make<QRadioButton>(surface_, layout);
    SetUp(*Option1[i], layout);
    option1Group_->addButton(Option1[i], i);
  }
  Option1[0]->setChecked(true);

  const std::array<std::u16string_view, 2> captionNames = {u"Label3(0)", u"Label3(1)"};
  for (int i = 0; i < 2; ++i) {
    const ControlLayout& layout = Layout(captionNames[static_cast<std::size_t>(i)]);
    Label3[i] = Make<QLabel>(surface_, layout);
    SetUp(*Label3[i], layout);
  }

  const ControlLayout& text1 = Layout(u"Text1");
  Text1 = Make<QLineEdit>(surface_, text1);
  SetUp(*Text1, text1);
  const ControlLayout& text2 = Layout(u"Text2");
  Text2 = Make<QLineEdit>(surface_, text2);
  SetUp(*Text2, text2);

  const ControlLayout& frame1 = Layout(u"Frame1");
  Frame1 = new QFrame(surface_);
  Frame1->setFrameShape(QFrame::NoFrame);
  SetUp(*Frame1, frame1);

  const std::array<std::u16string_view, 2> option2Names = {u"Option2(0)", u"Option2(1)"};
  option2Group_ = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    const ControlLayout& layout = Layout(option2Names[static_cast<std::size_t>(i)]);
    Option2[i] = Make<QRadioButton>(Frame1, layout);
    SetUp(*Option2[i], layout);
    option2Group_->addButton(Option2[i], i);
  }
  Option2[0]->setChecked(true);

  std::ranges::sort(focusable, {}, &std::pair<int, QWidget*>::first);
  for (std::size_t i = 1; i < focusable.size(); ++i) {
    setTabOrder(focusable[i - 1].second, focusable[i].second);
  }
  Command2->setFocus();

  surface_->setAccessibleName(QStringLiteral("度数分布多角形の画面"));
  surface_->setAccessibleDescription(
      QStringLiteral("右クリックでコマンドのメニューを出します。F1 で使い方を表示します"));
}

}  // namespace dosu
