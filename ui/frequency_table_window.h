#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "app/lesson.h"
#include "core/report_grid.h"
#include "core/series_report.h"
#include "ui/replace_question.h"

class QAction;
class QBoxLayout;
class QComboBox;
class QHBoxLayout;
class QResizeEvent;
class QScrollArea;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTableWidget;

namespace dosu {

// 度数分布表: the classes of the chart on screen as a pupil writes them up by hand, with the
// representative values of each series beside them. A window of its own, which never covers or
// changes the main window's controls; it follows every command of the main window and shows
// nothing that no longer belongs to the chart.
class FrequencyTableWindow : public QWidget {
  Q_OBJECT
 public:
  // Asks for the file to save the CSV in, proposing a name; an empty result is a cancel.
  using SaveFileChooser = std::function<QString(QWidget* parent, const QString& proposed)>;
  // Tells the user about a failed save.
  using Reporter = std::function<void(const QString& message)>;

  explicit FrequencyTableWindow(const Lesson& lesson, QWidget* parent = nullptr);

  void setSaveFileChooser(SaveFileChooser chooser) { chooseSaveFile_ = std::move(chooser); }
  void setReporter(Reporter reporter) { reporter_ = std::move(reporter); }
  void setReplaceQuestion(ReplaceQuestion ask) { askReplace_ = std::move(ask); }

  // A choice of the main window that changes how the table counts, as a check box beside the
  // table's own choices; the action stays the main window's.
  void AddOption(QAction* action);

  // Shows the window as it is now and brings it to the front.
  void Open();
  // Takes in what the lesson holds now: after every command of the main window.
  void Refresh();
  // Copies the shown table as tab-separated text, which pastes into a spreadsheet as a table.
  void CopyTable();
  // Writes the shown table as CSV (UTF-8 with a byte-order mark) to a file the user chooses.
  void SaveCsv();

  // The size of the window's text, for a projector: Ctrl+plus and Ctrl+minus step it, Ctrl+0
  // returns to the desktop's size.
  void ZoomText(int steps);
  void ActualTextSize();
  double textZoom() const;

  // What is shown, for the commands and the tests: empty while no table is shown.
  const std::vector<SeriesReport>& shownReports() const { return shown_; }
  const ReportGrid& shownGrid() const { return grid_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void ShowReports();
  void ShowNoTable(const QString& why);
  void PlaceBesideMainWindow();
  void KeepOnScreen();
  void ApplyTextZoom();
  static void FitColumnsAndSomeRows(QTableWidget& table);
  void ArrangeTables();
  // The places of the 代表値 the user chose; nullopt for the ones proposed from the data.
  std::optional<int> ChosenValueDecimals() const;

  const Lesson& lesson_;
  std::vector<SeriesReport> reports_;  // every present series of the last draw
  std::vector<SeriesReport> shown_;    // the one chosen, or all of them side by side
  ReportGrid grid_;                    // what is shown, copied and saved, of shown_
  SaveFileChooser chooseSaveFile_;
  Reporter reporter_;
  ReplaceQuestion askReplace_ = &AskToReplace;
  // The series the user chose last, by its place and name in the sheet.
  struct ChosenSeries {
    int id;
    QString name;
  };
  std::optional<ChosenSeries> chosenSeries_;
  bool isPlaced_ = false;
  QFont designedFont_;  // the desktop's font, which the text zoom scales
  int textZoomStep_ = 0;

  QLabel* status_ = nullptr;           // what the table is of, or what to do first
  QComboBox* seriesChoice_ = nullptr;  // one series, or all side by side
  QComboBox* decimalsChoice_ = nullptr;
  QComboBox* valueDecimalsChoice_ = nullptr;  // the places of the 代表値; first the proposal
  QHBoxLayout* choices_ = nullptr;            // the series line, where options join it
  QBoxLayout* tables_ = nullptr;              // the two tables, side by side or one above the other
  QScrollArea* scroll_ = nullptr;             // everything but the buttons
  QTableWidget* classes_ = nullptr;           // 階級 .. 累積相対度数
  QTableWidget* values_ = nullptr;            // 代表値
  QLabel* notes_ = nullptr;  // how the table rounds and how the quartiles are found
  QPushButton* copyButton_ = nullptr;
  QPushButton* saveButton_ = nullptr;
};

}  // namespace dosu
