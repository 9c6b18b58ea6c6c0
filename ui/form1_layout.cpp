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

constexpr double kInnerWidthTwips = 20265;
constexpr double kInnerHeightTwips = 10410;

void Describe(QWidget& control, const QString& name, const QString& description) {
  control.setAccessibleName(name);
  control.setAccessibleDescription(description);
}

void SetColours(QWidget& control, const QColor& background, const QColor& text) {
  QPalette palette = control.palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, text);
  control.setPalette(palette);
  control.setAutoFillBackground(true);
}

template <class Control>
Control* Make(QWidget* parent, const QString& name, const QString& text = {}) {
  auto* control = new Control(text, parent);
  control->setObjectName(name);
  return control;
}

QString Indexed(const char* group, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(index);
}

}  // namespace

QString Form1::Caption() {
  return QStringLiteral("度数分布多角形") + QStringLiteral("\u3000\u3000\u3000") +
         QStringLiteral("制作：dosu プロジェクト");
}

void Form1::BuildControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(Caption());
  surface_ = new WindowSurface(this);
  surface_->setObjectName(QStringLiteral("Form1Surface"));
  setCentralWidget(surface_);
  resize(qRound(TwipsToPx(*this, kInnerWidthTwips)), qRound(TwipsToPx(*this, kInnerHeightTwips)));
  zoom_ = new WindowZoom(*this, *surface_, QSizeF(kInnerWidthTwips, kInnerHeightTwips));
  // Every control takes its font first, then its place: the zoom keeps both as designed.
  const auto Place = [this](QWidget& control, double left, double top, double width,
                            double height) {
    zoom_->Place(control, QRectF(left, top, width, height));
  };

  Command2 = Make<QPushButton>(surface_, QStringLiteral("Command2"),
                               QStringLiteral("\u2460 データの読み込み"));
  Command2->setFont(JapaneseFont(14.25));
  Place(*Command2, 360, 1200, 3615, 615);

  Label1 = Make<QLabel>(surface_, QStringLiteral("Label1"));
  Label1->setFont(JapaneseFont(20.25));
  Place(*Label1, 6720, 360, 10575, 405);
  Label1->setAlignment(Qt::AlignCenter);
  SetColours(*Label1, kStripWhite, Label1->palette().color(QPalette::WindowText));

  Command1 = Make<QPushButton>(surface_, QStringLiteral("Command1"), QStringLiteral("終了"));
  Place(*Command1, 18720, 240, 1335, 495);

  Picture1 = new SummaryPanel(surface_);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setFont(JapaneseFont(20.25));
  Place(*Picture1, 600, 3600, 3255, 2055);

  Command3 = Make<QPushButton>(surface_, QStringLiteral("Command3"),
                               QStringLiteral("\u2461 度数分布多角形を表示"));
  Command3->setFont(JapaneseFont(14.25));
  Place(*Command3, 360, 8040, 3615, 615);

  Picture2 = new ScaledChartView(lesson_->chartForView(), surface_);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setFont(JapaneseFont(kCanvasFontPoints));
  Place(*Picture2, 4200, 1200, kCanvasOuterWidthTwips, kCanvasOuterHeightTwips);
  // Both picture boxes take the colours of a document area, white with black text by default.
  QPalette canvasColours = Picture2->palette();
  canvasColours.setColor(QPalette::Window, canvasColours.color(QPalette::Base));
  canvasColours.setColor(QPalette::WindowText, canvasColours.color(QPalette::Text));
  Picture2->setPalette(canvasColours);

  Label2 = Make<QLabel>(surface_, QStringLiteral("Label2"), QStringLiteral("度数分布多角形"));
  Label2->setFont(JapaneseFont(27.75));
  Place(*Label2, 120, 120, 4815, 615);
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
    Place(*Option1[i], 720 + 1080 * (i % 3), 1920 + 360 * (i / 3), 975, 255);
    option1Group_->addButton(Option1[i], i);
  }
  Option1[0]->setChecked(true);

  const std::array<QString, 2> captions = {QStringLiteral("最初の値"), QStringLiteral("階級の幅")};
  for (int i = 0; i < 2; ++i) {
    Label3[i] = Make<QLabel>(surface_, Indexed("Label3", i), captions[i]);
    Label3[i]->setFont(JapaneseFont(12, true));
    SetColours(*Label3[i], kWindowGreen, kCaptionWhite);
    // The caption sizes itself to its text, keeping its top-left corner.
    zoom_->Place(*Label3[i], QRectF(840, 6240 + 720 * i, 1020, 240), true);
  }

  Text1 = Make<QLineEdit>(surface_, QStringLiteral("Text1"), QStringLiteral("0"));
  Text2 = Make<QLineEdit>(surface_, QStringLiteral("Text2"), QStringLiteral("10"));
  for (QLineEdit* box : {Text1, Text2}) {
    box->setFont(JapaneseFont(21.75));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  Place(*Text1, 2160, 6120, 1575, 495);
  Place(*Text2, 2160, 6840, 1575, 495);

  Frame1 = new QFrame(surface_);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::NoFrame);
  Place(*Frame1, 840, 8760, 3015, 855);
  SetColours(*Frame1, kWindowGreen, Frame1->palette().color(QPalette::WindowText));

  option2Group_ = new QButtonGroup(this);
  const std::array<QString, 2> modes = {QStringLiteral("(絶対)度数"), QStringLiteral("相対度数")};
  for (int i = 0; i < 2; ++i) {
    Option2[i] = Make<QRadioButton>(Frame1, Indexed("Option2", i), modes[i]);
    Place(*Option2[i], 120 + 1560 * i, 120, 1215, 375);
    option2Group_->addButton(Option2[i], i);
  }
  Option2[0]->setChecked(true);

  for (QWidget* passive : std::initializer_list<QWidget*>{Label1, Label2, Label3[0], Label3[1],
                                                          Picture1, Picture2, Frame1}) {
    passive->setFocusPolicy(Qt::NoFocus);
  }
  const std::initializer_list<QWidget*> tabOrder = {
      Command2,   Command1,   Command3,   Command6, Option1[0], Option1[1], Option1[2],
      Option1[3], Option1[4], Option1[5], Text1,    Text2,      Option2[0], Option2[1]};
  QWidget* previous = nullptr;
  for (QWidget* next : tabOrder) {
    if (previous != nullptr) setTabOrder(previous, next);
    previous = next;
  }
  Command2->setFocus();

  Describe(
      *Command2, QStringLiteral("データの読み込み"),
      QStringLiteral("選んだシートのデータを読み込み、最小値、最大値、最大のデータ数と、最初の値、"
                     "階級の幅の案を表示します"));
  Describe(*Command1, QStringLiteral("終了"), QStringLiteral("プログラムを終わります"));
  Describe(*Command3, QStringLiteral("度数分布多角形を表示"),
           QStringLiteral("最初の値と階級の幅で度数を数え、度数分布多角形を描きます"));
  Describe(*Command6, QStringLiteral("データ作成のヒント"),
           QStringLiteral("データのブックをサンプルのシートで開き、データの作り方を見せます"));
  Describe(*Label1, QStringLiteral("シートの題名"),
           QStringLiteral("読み込んだシートの題名を表示します"));
  Describe(*Label2, QStringLiteral("度数分布多角形"), QStringLiteral("プログラムの名前です"));
  Describe(*Picture1, QStringLiteral("データのまとめ"),
           QStringLiteral("読み込んだデータの最小値、最大値、最大のデータ数を表示します"));
  Describe(*Picture2, QStringLiteral("度数分布多角形の図"),
           QStringLiteral("系列ごとの度数分布多角形と目盛り、凡例を表示します"));
  Describe(*Label3[0], QStringLiteral("最初の値"), QStringLiteral("最初の階級の下の端の値です"));
  Describe(*Label3[1], QStringLiteral("階級の幅"), QStringLiteral("一つの階級の幅です"));
  Describe(
      *Text1, QStringLiteral("最初の値"),
      QStringLiteral("最初の階級の下の端の値を入力します。上下の矢印キーで階級の幅だけ動かせます"));
  Describe(*Text2, QStringLiteral("階級の幅"),
           QStringLiteral("階級の幅を入力します。上下の矢印キーで 1、2、5 の刻みで変えられます"));
  Describe(*Frame1, QStringLiteral("度数の種類"), QStringLiteral("度数か相対度数かを選びます"));
  for (int i = 0; i < 6; ++i) {
    Describe(*Option1[i], Option1[i]->text(),
             QStringLiteral("読み込むシートとして「%1」を選びます").arg(Option1[i]->text()));
  }
  Describe(*Option2[0], QStringLiteral("度数"), QStringLiteral("度数（人数や回数）で描きます"));
  Describe(*Option2[1], QStringLiteral("相対度数"),
           QStringLiteral("相対度数（全体に対する割合）で描きます"));
  Describe(*surface_, QStringLiteral("度数分布多角形の画面"),
           QStringLiteral("右クリックでコマンドのメニューを出します。F1 で使い方を表示します"));
}

}  // namespace dosu
