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
  // The painter is a temporary that ends with this statement, before the function returns, as Qt
  // requires of a painter on a widget.
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kWindowGreen); }
};

QColor ToQColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// The id must be in the layout data, since the result is dereferenced at once. An id renamed there
// has to be renamed in BuildControls too.
const ControlLayout& Layout(std::u16string_view id) { return *FindControl(id); }

// Fits controls whose constructor takes a text and then the parent: buttons, labels and text
// boxes, where the text is the first content. The picture boxes and the frame are made by hand
// instead.
template <class Control>
Control* Make(QWidget* parent, const ControlLayout& layout) {
  return new Control(ToQString(layout.text), parent);
}

}  // namespace

QString Form1::Caption() { return ToQString(WindowCaption()); }

// The order matters: the surface is every control's ancestor, the zoom must exist before SetUp
// places anything, and the tab order needs the complete list. The lesson must be there already,
// because the chart view is built on its chart.
void Form1::BuildControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(Caption());
  surface_ = new WindowSurface(this);
  surface_->setObjectName(QStringLiteral("Form1Surface"));
  setCentralWidget(surface_);
  // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make one pixel and 1500 twips make 100.
  resize(qRound(TwipsToPx(*this, kWindowInnerWidthTwips)),
         qRound(TwipsToPx(*this, kWindowInnerHeightTwips)));
  // The zoom gets the designed size in twips, free of the rounding to whole pixels above.
  zoom_ = new WindowZoom(*this, *surface_, QSizeF(kWindowInnerWidthTwips, kWindowInnerHeightTwips));
  // Pairs of tab index and control, gathered in the order the controls are made and sorted at the
  // end.
  std::vector<std::pair<int, QWidget*>> focusable;
  // Every control takes its font first, then its place: the zoom keeps both as designed.
  // name: the control's own name in this window, which its tests and the accessibility tree
  // know it by; the layout knows the control by what it is.
  const auto SetUp = [&](QWidget& control, const ControlLayout& layout, const QString& name) {
    control.setObjectName(name);
    // With no point size in the layout, the control keeps the font it inherits.
    if (layout.fontPoints > 0) control.setFont(JapaneseFont(layout.fontPoints, layout.isBold));
    const TwipsBox& box = layout.place;
    zoom_->Place(control, QRectF(box.left, box.top, box.width, box.height), layout.sizesToText);
    // The text colour counts only together with a background; a layout that gives a foreground
    // alone changes nothing. Starting from the control's own palette leaves its other colours
    // alone, and without the automatic fill a label would not paint its background.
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
      // setAlignment replaces both directions, so the vertical centring has to be given again
      // beside the right alignment.
      if (layout.align == TextAlign::Right) box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (TakesFocus(layout.kind)) {
      focusable.emplace_back(layout.tabIndex, &control);
    } else {
      // Neither Tab nor a click moves the focus here, so clicking such a control leaves the focus,
      // for example, in a text box.
      control.setFocusPolicy(Qt::NoFocus);
    }
    control.setAccessibleName(ToQString(layout.accessibleName));
    control.setAccessibleDescription(ToQString(layout.accessibleDescription));
  };

  const ControlLayout& command2 = Layout(u"loadCommand");
  Command2 = Make<QPushButton>(surface_, command2);
  SetUp(*Command2, command2, QStringLiteral("Command2"));

  const ControlLayout& label1 = Layout(u"titleStrip");
  Label1 = Make<QLabel>(surface_, label1);
  SetUp(*Label1, label1, QStringLiteral("Label1"));

  const ControlLayout& command1 = Layout(u"endCommand");
  Command1 = Make<QPushButton>(surface_, command1);
  SetUp(*Command1, command1, QStringLiteral("Command1"));

  Picture1 = new SummaryPanel(surface_);
  SetUp(*Picture1, Layout(u"summary"), QStringLiteral("Picture1"));

  const ControlLayout& command3 = Layout(u"drawCommand");
  Command3 = Make<QPushButton>(surface_, command3);
  SetUp(*Command3, command3, QStringLiteral("Command3"));

  Picture2 = new ScaledChartView(lesson_->chartForView(), surface_);
  SetUp(*Picture2, Layout(u"chartCanvas"), QStringLiteral("Picture2"));
  // Both picture boxes take the colours of a document area, white with black text by default.
  QPalette canvasColours = Picture2->palette();
  // Base and Text are the system's colours for text fields, so the canvas follows the desktop's
  // theme. This must stay after SetUp, whose palette would otherwise replace these colours if the
  // layout names a background.
  canvasColours.setColor(QPalette::Window, canvasColours.color(QPalette::Base));
  canvasColours.setColor(QPalette::WindowText, canvasColours.color(QPalette::Text));
  Picture2->setPalette(canvasColours);

  const ControlLayout& label2 = Layout(u"programName");
  Label2 = Make<QLabel>(surface_, label2);
  SetUp(*Label2, label2, QStringLiteral("Label2"));

  const ControlLayout& command6 = Layout(u"hintCommand");
  Command6 = Make<QPushButton>(surface_, command6);
  SetUp(*Command6, command6, QStringLiteral("Command6"));

  // The order is a rule: place i is the index in Option1, the button's id in the group and, in
  // ShowSelectedSheet, the index of its name in kSheetNames.
  const std::array<std::u16string_view, 6> sheetIds = {u"sheet0", u"sheet1", u"sheet2",
                                                       u"sheet3", u"sheet4", u"sheet5"};
  option1Group_ = new QButtonGroup(this);
  for (int i = 0; i < 6; ++i) {
    const ControlLayout& layout = Layout(sheetIds[static_cast<std::size_t>(i)]);
    Option1[i] = Make<QRadioButton>(surface_, layout);
    SetUp(*Option1[i], layout, QStringLiteral("Option1(%1)").arg(i));
    // Explicit ids make the group's checkedId the index from 0 to 5; without them Qt hands out
    // negative ids.
    option1Group_->addButton(Option1[i], i);
  }
  // From here on the exclusive group keeps one button checked; a click cannot clear it, and
  // ShowSelectedSheet has to lift the rule to do so.
  Option1[0]->setChecked(true);

  const std::array<std::u16string_view, 2> captionIds = {u"startCaption", u"widthCaption"};
  for (int i = 0; i < 2; ++i) {
    const ControlLayout& layout = Layout(captionIds[static_cast<std::size_t>(i)]);
    Label3[i] = Make<QLabel>(surface_, layout);
    SetUp(*Label3[i], layout, QStringLiteral("Label3(%1)").arg(i));
  }

  const ControlLayout& text1 = Layout(u"startBox");
  Text1 = Make<QLineEdit>(surface_, text1);
  SetUp(*Text1, text1, QStringLiteral("Text1"));
  const ControlLayout& text2 = Layout(u"widthBox");
  Text2 = Make<QLineEdit>(surface_, text2);
  SetUp(*Text2, text2, QStringLiteral("Text2"));

  const ControlLayout& frame1 = Layout(u"modeFrame");
  Frame1 = new QFrame(surface_);
  // The frame draws no line; it holds the two mode buttons as their parent.
  Frame1->setFrameShape(QFrame::NoFrame);
  SetUp(*Frame1, frame1, QStringLiteral("Frame1"));

  // Here too the place is the button's id: 0 for the absolute mode, 1 for the relative one.
  const std::array<std::u16string_view, 2> modeIds = {u"absoluteMode", u"relativeMode"};
  option2Group_ = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    const ControlLayout& layout = Layout(modeIds[static_cast<std::size_t>(i)]);
    // The parent is the frame, not the surface, so the buttons are positioned, hidden and disabled
    // along with it.
    Option2[i] = Make<QRadioButton>(Frame1, layout);
    SetUp(*Option2[i], layout, QStringLiteral("Option2(%1)").arg(i));
    option2Group_->addButton(Option2[i], i);
  }
  Option2[0]->setChecked(true);

  // Sorted by tab index alone, so the indexes must differ: the order of two equal ones is not
  // defined.
  std::ranges::sort(focusable, {}, &std::pair<int, QWidget*>::first);
  // Links neighbours from front to back, as Qt needs for a chain: indexes 1, 2 and 3 give the
  // calls (1, 2) and (2, 3). With fewer than two controls the loop does not run.
  for (std::size_t i = 1; i < focusable.size(); ++i) {
    setTabOrder(focusable[i - 1].second, focusable[i].second);
  }
  // The load button has the focus when the window first becomes active, whatever its place in the
  // tab order.
  Command2->setFocus();

  surface_->setAccessibleName(QStringLiteral("度数分布多角形の画面"));
  surface_->setAccessibleDescription(
      QStringLiteral("右クリックでコマンドのメニューを出します。F1 で使い方を表示します"));
}

}  // namespace dosu
