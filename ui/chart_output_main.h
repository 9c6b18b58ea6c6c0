#pragma once

#include <QObject>
#include <QString>

#include "chart/frequency_mode.h"
#include "ui/chart_output_commands.h"

namespace dosu {

class Form1;

// The main window's chart as the output commands take it: the chart view's model at the size
// it was laid out for, and the facts it was drawn from for the printed page and the file name.
// It puts the commands among the window's chart commands.
class MainChartOutput : public QObject, public ChartSource {
  Q_OBJECT
 public:
  explicit MainChartOutput(Form1& form);

  ChartOutputCommands& commands() const { return *commands_; }

  bool HasChart() const override;
  ChartFigure Figure(bool isTitled) const override;
  PageTexts PrintedPageTexts() const override;
  QString FileStem() const override;
  void ShowLook(const ChartStyle& style) override;

 private:
  // What the chart on screen was drawn from, for the printed page's header and footer.
  struct DrawnFacts {
    QString title;
    double classStart = 0;
    double classWidth = 0;
    FrequencyMode mode = FrequencyMode::Absolute;
    QString workbookName;
    QString sheet;
  };

  void TakeDrawnFacts();

  Form1& form_;
  DrawnFacts drawn_;
  ChartOutputCommands* commands_ = nullptr;
};

}  // namespace dosu
