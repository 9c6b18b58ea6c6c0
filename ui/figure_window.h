#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "chart/figure.h"
#include "ui/chart_output.h"
#include "ui/chart_output_commands.h"
#include "ui/replace_question.h"

class QAction;
class QBoxLayout;
class QKeyEvent;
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
// box plots). It paints through the main chart's painter, so the chart can be copied, saved as
// PNG, SVG or PDF, printed, shown on the whole screen and drawn for black and white just as
// the main chart; it never covers or changes the main window's controls.
class FigureWindow : public QWidget {
  Q_OBJECT
 public:
  using Builder = std::function<ShownFigure()>;
  using Reporter = std::function<void(const QString& message)>;

  // caption: the window's title, also the file name proposed when the sheet has no title.
  FigureWindow(const QString& caption, Builder build, QWidget* parent = nullptr);

  void setSaveDialog(ChartOutputCommands::SaveDialog dialog) { saveDialog_ = std::move(dialog); }
  void setPrintDialog(ChartOutputCommands::PrintDialog dialog) { printDialog_ = std::move(dialog); }
  void setReporter(Reporter reporter) { reporter_ = std::move(reporter); }
  void setReplaceQuestion(ReplaceQuestion ask) { askReplace_ = std::move(ask); }

  // Shows the window as it is now and brings it to the front.
  void Open();
  // Builds the chart again from what the lesson holds now.
  void Refresh();
  void Copy();
  void Save();
  void Print();
  void ToggleFullScreen();

  const ShownFigure& shown() const { return shown_; }
  QAction* copyAction() const { return copy_; }
  QAction* saveAction() const { return save_; }
  QAction* printAction() const { return print_; }
  QAction* monochromeAction() const { return monochrome_; }
  QAction* fullScreenAction() const { return fullScreen_; }
  // A row above the chart for the window's own choices.
  QBoxLayout& optionRow() const { return *options_; }
  // The chart as it leaves the window, for its commands and the tests; titled, with the sheet's
  // title in a band above it, when the sheet has one.
  ChartFigure Figure(bool isTitled = false) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class Canvas;
  QString ProposedPath() const;
  void Report(const QString& message) const;

  QString caption_;
  Builder build_;
  ShownFigure shown_;
  Canvas* canvas_ = nullptr;
  QLabel* empty_ = nullptr;
  QBoxLayout* options_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* save_ = nullptr;
  QAction* print_ = nullptr;
  QAction* monochrome_ = nullptr;
  QAction* fullScreen_ = nullptr;
  ChartOutputCommands::SaveDialog saveDialog_ = &AskWhereToSave;
  ChartOutputCommands::PrintDialog printDialog_ = &AskHowToPrint;
  Reporter reporter_;
  ReplaceQuestion askReplace_ = &AskToReplace;
};

}  // namespace dosu
