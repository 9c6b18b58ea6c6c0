#pragma once

#include <QObject>

class QAction;
class QCheckBox;

namespace dosu {

class DataCheckWindow;
class FigureWindow;
class Form1;

// The commands of today's lessons around the main window: the histogram under the polygons
// (off until chosen, remembered), the windows of the cumulative relative frequency polygon and
// of the box plots, which follow every command, and the data check of the last load.
class LessonChartCommands : public QObject {
  Q_OBJECT
 public:
  explicit LessonChartCommands(Form1& form);

  QAction* histogramAction() const { return histogram_; }
  QAction* histogramSeriesAction() const { return nextSeries_; }
  FigureWindow& cumulativeWindow() const { return *cumulative_; }
  FigureWindow& boxPlotWindow() const { return *boxPlots_; }
  DataCheckWindow& dataCheckWindow() const { return *check_; }
  QCheckBox& verticalBoxes() const { return *vertical_; }
  QCheckBox& boxMeans() const { return *means_; }

 private:
  void ShowHistogram(bool isShown);
  void NextHistogramSeries();
  void Follow();

  Form1& form_;
  QAction* histogram_ = nullptr;
  QAction* nextSeries_ = nullptr;
  FigureWindow* cumulative_ = nullptr;
  FigureWindow* boxPlots_ = nullptr;
  DataCheckWindow* check_ = nullptr;
  QCheckBox* vertical_ = nullptr;
  QCheckBox* means_ = nullptr;
  int histogramSeries_ = 0;
};

}  // namespace dosu
