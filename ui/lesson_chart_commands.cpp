/*
 * Adds the histogram, figure and data check commands to the main window and keeps their windows in
 * step with the lesson. The constructor makes the actions, registers them with the form, builds
 * the windows and last restores the remembered histogram choice. Figures are not stored here: each
 * figure window gets a callback that builds its figure from the lesson as it then stands. The
 * form's lessonChanged signal leads to Follow, which refreshes the windows, while histogram
 * choices go the other way, into the form.
 */
#include "ui/lesson_chart_commands.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>

#include "app/figure_views.h"
#include "chart/box_plot.h"
#include "chart/cumulative_chart.h"
#include "ui/app_settings.h"
#include "ui/data_check_window.h"
#include "ui/figure_window.h"
#include "ui/form1.h"
#include "ui/qt_text.h"

namespace dosu {

namespace {

// The names under which choices are remembered between runs; renaming one makes its stored choice
// fall back to the default.
const QString kHistogramKey = QStringLiteral("chart/histogram");
const QString kHistogramSeriesKey = QStringLiteral("chart/histogramSeries");
const QString kVerticalKey = QStringLiteral("boxplot/vertical");
const QString kMeanKey = QStringLiteral("boxplot/mean");

QAction* Command(QObject* owner, const char* name, const QString& text, const QKeySequence& key,
                 const QString& description) {
  auto* action = new QAction(text, owner);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(key);
  action->setToolTip(description);
  action->setStatusTip(description);
  return action;
}

// FileNameText, not path::u16string(), which throws for a name that is not UTF-8.
std::u16string WorkbookName(const Lesson& lesson) {
  return FileNameText(lesson.workbook()).toStdU16String();
}

// Takes the view by value so that the figure can be moved out rather than copied; the texts become
// QStrings for the window.
ShownFigure Shown(FigureView view) {
  ShownFigure shown;
  shown.figure = std::move(view.figure);
  shown.emptyText = ToQString(view.emptyText);
  shown.title = ToQString(view.title);
  shown.footer = ToQString(view.footer);
  return shown;
}

}  // namespace

// The form is the QObject parent and so deletes this object. The callbacks below keep a reference
// to the form's lesson, which must stay the same object for as long as they can run.
LessonChartCommands::LessonChartCommands(Form1& form) : QObject(&form), form_(form) {
  const Lesson& lesson = form.lesson();
  histogram_ = Command(this, "showHistogram", QStringLiteral("ヒストグラムを重ねる"),
                       QKeySequence(Qt::CTRL | Qt::Key_H),
                       QStringLiteral("度数分布多角形の下に、系列の柱状グラフを重ねて描きます"));
  histogram_->setCheckable(true);
  connect(histogram_, &QAction::toggled, this, &LessonChartCommands::ShowHistogram);
  form.AddWindowCommand(histogram_);
  nextSeries_ = Command(this, "nextHistogramSeries", QStringLiteral("ヒストグラムの系列を変える"),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H),
                        QStringLiteral("ヒストグラムにする系列を次の系列に変えます"));
  connect(nextSeries_, &QAction::triggered, this, &LessonChartCommands::NextHistogramSeries);
  form.AddWindowCommand(nextSeries_);

  cumulative_ = new FigureWindow(
      ToQString(kCumulativeChartName),
      [&lesson] { return Shown(CumulativeView(lesson, WorkbookName(lesson))); }, &form);
  cumulative_->setObjectName(QStringLiteral("cumulativeWindow"));

  // The check boxes exist before the window whose callback reads them. They start without a parent
  // and get one when they are inserted into the window's option row.
  vertical_ = new QCheckBox(QStringLiteral("縦に並べる"));
  vertical_->setObjectName(QStringLiteral("verticalBoxes"));
  vertical_->setChecked(Settings().value(kVerticalKey, false).toBool());
  means_ = new QCheckBox(QStringLiteral("平均値を×で示す"));
  means_->setObjectName(QStringLiteral("boxMeans"));
  means_->setChecked(Settings().value(kMeanKey, false).toBool());
  boxPlots_ = new FigureWindow(
      ToQString(kBoxPlotName),
      [this, &lesson] {
        // Read at each call, so a refresh is enough to show a changed check box.
        BoxPlotOptions options;
        options.isVertical = vertical_->isChecked();
        options.showsMean = means_->isChecked();
        return Shown(BoxPlotView(lesson, options, WorkbookName(lesson)));
      },
      &form);
  boxPlots_->setObjectName(QStringLiteral("boxPlotWindow"));
  boxPlots_->optionRow().insertWidget(0, vertical_);
  boxPlots_->optionRow().insertWidget(1, means_);
  // Connected after the stored values are set, so restoring them neither writes the settings nor
  // redraws. One handler serves both boxes and saves both values before the refresh.
  for (QCheckBox* box : {vertical_, means_}) {
    connect(box, &QCheckBox::toggled, this, [this] {
      Settings().setValue(kVerticalKey, vertical_->isChecked());
      Settings().setValue(kMeanKey, means_->isChecked());
      boxPlots_->Refresh();
    });
  }

  check_ = new DataCheckWindow(lesson, &form);

  // The open parameter is auto because each lambda passed in has a type of its own.
  const auto opener = [this, &form](const char* name, const QString& text, QKeySequence key,
                                    const QString& description, auto open) {
    QAction* action = Command(this, name, text, key, description);
    connect(action, &QAction::triggered, this, open);
    form.AddWindowCommand(action);
  };
  opener("openCumulative", QStringLiteral("累積相対度数の折れ線を表示"),
         QKeySequence(Qt::CTRL | Qt::Key_U),
         QStringLiteral("描いた図と同じ階級で、累積相対度数の折れ線を別の窓に表示します"),
         [this] { cumulative_->Open(); });
  opener("openBoxPlots", QStringLiteral("箱ひげ図を表示"), QKeySequence(Qt::CTRL | Qt::Key_B),
         QStringLiteral("読み込んだ系列の箱ひげ図を、同じ目盛りで並べて別の窓に表示します"),
         [this] { boxPlots_->Open(); });
  opener("openDataCheck", QStringLiteral("データの確認"), QKeySequence(Qt::CTRL | Qt::Key_D),
         QStringLiteral("読み込んだセルと、その読み方を一覧にします"), [this] { check_->Open(); });

  connect(&form, &Form1::lessonChanged, this, &LessonChartCommands::Follow);
  // A stored number may be out of range: -3 becomes 0, and one too large becomes the last series.
  // This comes before the check mark is restored, since that can call ShowHistogram, which passes
  // the index to the form.
  histogramSeries_ =
      std::clamp(Settings().value(kHistogramSeriesKey, 0).toInt(), 0, kSeriesCount - 1);
  histogram_->setChecked(Settings().value(kHistogramKey, false).toBool());
  // Needed when the stored choice is off: the action is already unchecked then, so setChecked
  // emits no toggled and ShowHistogram does not run.
  nextSeries_->setEnabled(histogram_->isChecked());
}

// Turning the histogram off sends nullopt but keeps histogramSeries_, so turning it on again
// brings back the same series.
void LessonChartCommands::ShowHistogram(bool isShown) {
  Settings().setValue(kHistogramKey, isShown);
  nextSeries_->setEnabled(isShown);
  form_.ShowHistogram(isShown ? std::optional<int>(histogramSeries_) : std::nullopt);
}

// Steps on from the current index to the one NextPresentSeries picks from the store, then
// remembers it and redraws. While the histogram is off the index stays as it is.
void LessonChartCommands::NextHistogramSeries() {
  if (!histogram_->isChecked()) return;
  histogramSeries_ = NextPresentSeries(form_.lesson().store(), histogramSeries_);
  Settings().setValue(kHistogramSeriesKey, histogramSeries_);
  form_.ShowHistogram(histogramSeries_);
}

void LessonChartCommands::Follow() {
  cumulative_->Refresh();
  boxPlots_->Refresh();
  check_->Refresh();
}

}  // namespace dosu
