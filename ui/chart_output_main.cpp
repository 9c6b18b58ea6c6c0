#include "ui/chart_output_main.h"

#include "app/printed_page.h"
#include "ui/chart_view.h"
#include "ui/form1.h"
#include "ui/qt_text.h"
#include "ui/saved_file.h"
#include "ui/twips.h"

namespace dosu {

MainChartOutput::MainChartOutput(Form1& form) : QObject(&form), form_(form) {
  commands_ = new ChartOutputCommands(form, *this, QStringLiteral("度数分布多角形"));
  commands_->setObjectName(QStringLiteral("mainChartCommands"));
  for (QAction* action : commands_->commands()) form_.AddChartCommand(action);
  connect(form_.chartView(), &ChartView::modelChanged, commands_, &ChartOutputCommands::Follow);
  // The chart's facts are taken once a handler is done: a draw that fails tells the chart's
  // watchers before the lesson has dropped its table.
  connect(&form_, &Form1::lessonChanged, this, [this] {
    TakeDrawnFacts();
    commands_->Follow();
  });
  commands_->Follow();
}

bool MainChartOutput::HasChart() const { return form_.lesson().chart().canvas.isVisible; }

void MainChartOutput::TakeDrawnFacts() {
  // While the lesson holds a drawn table, its facts are those of the chart on screen: a load, a
  // mode, a sheet or a workbook chosen since would have dropped the table, and so would a draw
  // that stopped at a box or could not be drawn, which leave the chart of the draw before.
  const Lesson& lesson = form_.lesson();
  const DrawnTable& table = lesson.drawnTable();
  if (table.state != TableState::Drawn) return;
  drawn_.title = QString::fromStdU16String(lesson.screen().title);
  drawn_.classStart = table.counted.classStart;
  drawn_.classWidth = table.counted.classWidth;
  drawn_.mode = table.mode;
  drawn_.workbookName = FileNameText(lesson.workbook());
  drawn_.sheet = QString::fromStdU16String(lesson.selectedSheet());
}

PageTexts MainChartOutput::PrintedPageTexts() const {
  return {drawn_.title, ToQString(ChartPageFooter(drawn_.classStart, drawn_.classWidth, drawn_.mode,
                                                  drawn_.workbookName.toStdU16String(),
                                                  drawn_.sheet.toStdU16String()))};
}

ChartFigure MainChartOutput::Figure(bool isTitled) const {
  const ChartView& view = *form_.chartView();
  ChartFigure figure;
  figure.model = &view.model();
  // The size the chart was laid out for, whatever the screen's resolution.
  figure.outerTwips = QSizeF(PxToTwips(view, view.width()), PxToTwips(view, view.height()));
  figure.palette = view.palette();
  figure.title = drawn_.title;
  figure.isTitled = isTitled && !drawn_.title.isEmpty();
  return figure;
}

QString MainChartOutput::FileStem() const {
  const QString fallback = drawn_.sheet.isEmpty() ? QStringLiteral("度数分布多角形") : drawn_.sheet;
  return ProposedFileStem(drawn_.title, QString(), fallback);
}

void MainChartOutput::ShowLook(const ChartStyle& style) { form_.chartView()->setChartStyle(style); }

}  // namespace dosu
