#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "chart/figure.h"
#include "ui/chart_output_commands.h"

class QBoxLayout;
class QLabel;

namespace dosu {

// What a chart window shows now: a chart, or a sentence saying why there is none; and the
// texts of a printed page.
struct ShownFigure {
  std::optional<Figure> figure;
  QString emptyText;
  QString title;  // the sheet's title: the printed header and the proposed file name
  QString footer;
};

// A window of its own for a chart beyond the polygons (the cumulative relative frequency, the
// box plots). It paints through the main chart's painter and takes its chart off the screen
// through the main chart's commands, with the same keys: copy, save as PNG, SVG or PDF, print
// or the PDF handout, the chart alone on the whole screen and the black-and-white look. It
// never covers or changes the main window's controls.
class FigureWindow : public QWidget, public ChartSource {
  Q_OBJECT
 public:
  using Builder = std::function<ShownFigure()>;

  // caption: the window's title, also the file name proposed when the sheet has no title.
  FigureWindow(const QString& caption, Builder build, QWidget* parent = nullptr);

  // Shows the window as it is now and brings it to the front.
  void Open();
  // Builds the chart again from what the lesson holds now.
  void Refresh();

  const ShownFigure& shown() const { return shown_; }
  ChartOutputCommands& commands() const { return *commands_; }
  // A row above the chart for the window's own choices.
  QBoxLayout& optionRow() const { return *options_; }

  bool HasChart() const override { return shown_.figure.has_value(); }
  // The chart as it leaves the window; titled, with the sheet's title in a band above it, when
  // the sheet has one.
  ChartFigure Figure(bool isTitled) const override;
  PageTexts PrintedPageTexts() const override;
  QString FileStem() const override;
  void ShowLook(const ChartStyle& style) override;

 private:
  class Canvas;

  QString caption_;
  Builder build_;
  ShownFigure shown_;
  ChartStyle look_;
  Canvas* canvas_ = nullptr;
  QLabel* empty_ = nullptr;
  QBoxLayout* options_ = nullptr;
  ChartOutputCommands* commands_ = nullptr;
};

}  // namespace dosu
