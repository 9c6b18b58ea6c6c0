#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/class_steps.h"
#include "app/lesson.h"

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dosu {

class ChartView;
class FocusRing;
class FrequencyTableWindow;
class SummaryPanel;
class WindowZoom;

// The one window of the program: its controls and the seven handlers. The lesson behind it
// owns the data and the order of every command; the window turns clicks and box texts into the
// lesson's operations and shows what they leave.
class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  // Opens the workbook file in the desktop's program for it; false when nothing could.
  using Opener = std::function<bool(const QUrl&)>;
  // Tells the user about a failed command.
  using Reporter = std::function<void(const QString& message)>;
  // Ends the program.
  using Exiter = std::function<void()>;
  // Asks the user for a workbook to open; an empty text when none was chosen.
  using FileChooser = std::function<QString()>;
  // Asks what a table of series does not hold (title, units, presets); empty for a cancel.
  // Asks which of the workbook's sheets to load; an empty text for a cancel.
  using SheetAsker = std::function<QString(const QStringList& sheets, const QString& current)>;
  using ExtrasAsker = std::function<std::optional<TableExtras>(const QString& proposedTitle)>;

  // missingMessage: see Lesson.
  explicit Form1(std::filesystem::path workbook, std::u16string missingMessage = {},
                 QWidget* parent = nullptr);
  ~Form1() override;

  void setOpener(Opener opener) { opener_ = std::move(opener); }
  void setReporter(Reporter reporter) { reporter_ = std::move(reporter); }
  void setExiter(Exiter exiter) { exiter_ = std::move(exiter); }
  void setFileChooser(FileChooser chooser) { fileChooser_ = std::move(chooser); }
  void setExtrasAsker(ExtrasAsker asker) { extrasAsker_ = std::move(asker); }
  void setSheetAsker(SheetAsker asker) { sheetAsker_ = std::move(asker); }

  const Lesson& lesson() const { return *lesson_; }
  ChartView* chartView() const { return Picture2; }
  FrequencyTableWindow* tableWindow() const { return tableWindow_; }

  // Commands around the fixed controls of the window. Each is also a window action, so its
  // shortcut works anywhere in the window; the context menu of the window's background lists the
  // window commands, the chart's context menu the chart commands and then the window commands.
  void AddWindowCommand(QAction* action);
  void AddChartCommand(QAction* action);

  static QString Caption();

  // Opens another workbook for the lesson: the open command, a file dropped on the window and
  // the command line. A file that cannot be read is reported and changes nothing.
  void OpenWorkbookFile(const std::filesystem::path& workbook);
  // The histogram command: the bars of a series under the polygons, or none.
  void ShowHistogram(std::optional<int> series);
  // A table of series as the lesson's data: text copied from a spreadsheet, or a CSV file.
  void PasteTable(const QString& text);
  void OpenTableFile(const std::filesystem::path& file);
  // 「ほかのシートを選ぶ」: lists every sheet of the open workbook and loads the one chosen.
  void ChooseOtherSheet();
  WindowZoom& zoom() const { return *zoom_; }

 signals:
  // After every command, once the controls show what it left: for the windows that show the
  // lesson in another form.
  void lessonChanged();

 private:
  void BuildControls();
  void ShowContextMenu(QWidget* where, const QPoint& position, bool isOnChart);
  void AddTableCommand();

  void OnSheetChoice(int index);
  void OnLoad();
  void OnDraw();
  void OnModeChoice(int index);
  void OnHint();
  void OnExit();

  // The commands around the fixed controls: zoom, opening and help.
  void InstallClassroomCommands();
  void ChooseAndOpenWorkbook();
  // Pasting and opening tables, and the choice how the last class ends.
  void InstallTableCommands();
  void LoadTableText(const QString& text, char16_t separator, const std::u16string& source,
                     const QString& proposedTitle);
  void ShowHelp();
  // 「データの作り方」, with a line above it that says why it shows, if any.
  void ShowDataLayout(const QString& notice);
  // Up and Down in a class box, as the lesson steps it.
  void StepClassBox(QLineEdit& box, StepDirection direction);
  // The frequency mode of the option buttons.
  FrequencyMode ChosenMode() const;
  void ShowCaption();

  // What each result of the lesson asks of the window, through ShowLesson.
  void Apply(const LoadResult& loaded);
  void Apply(const DrawResult& drawn);
  void Apply(const StepResult& stepped);
  void Apply(const OpenResult& opened);
  // Checks the button of the selected sheet, or none where it is not one of the six.
  void ShowSelectedSheet();
  // Shows the lesson's screen after an operation, writes the texts given into the class boxes
  // and reports the message if there is one, then tells the watchers.
  void ShowLesson(const ClassBoxWrites& boxTexts = {}, std::u16string_view message = {});
  void ShowScreen(const LessonScreen& screen);
  void SetTitleStrip(const QColor& background, const QString& caption);
  void SetClassBoxesVisible(bool isVisible);
  // Runs a handler so that no exception leaves it: the user is told instead.
  void RunGuarded(const std::function<void()>& handler);
  void Report(const QString& message);

  std::unique_ptr<Lesson> lesson_;

  FrequencyTableWindow* tableWindow_ = nullptr;  // 度数分布表, a window of its own
  std::vector<QAction*> windowCommands_;
  std::vector<QAction*> chartCommands_;

  Opener opener_;
  Reporter reporter_;
  Exiter exiter_;
  FileChooser fileChooser_;
  ExtrasAsker extrasAsker_;
  SheetAsker sheetAsker_;
  // The workbook beside the program, the one the window started with; another open workbook
  // is named in the caption.
  std::filesystem::path homeWorkbook_;
  WindowZoom* zoom_ = nullptr;
  FocusRing* focusRing_ = nullptr;

  // The controls, named as the window's layout names them.
  QWidget* surface_ = nullptr;             // the green inner area that holds every control
  QPushButton* Command1 = nullptr;         // 終了: ends the program
  QPushButton* Command2 = nullptr;         // ① データの読み込み: loads the selected sheet
  QPushButton* Command3 = nullptr;         // ② 度数分布多角形を表示: counts and draws
  QPushButton* Command6 = nullptr;         // データ作成のヒント: shows the data workbook
  QLabel* Label1 = nullptr;                // title strip: the loaded sheet's title
  QLabel* Label2 = nullptr;                // heading with the program title
  std::array<QLabel*, 2> Label3{};         // captions of Text1 and Text2
  QLineEdit* Text1 = nullptr;              // class start
  QLineEdit* Text2 = nullptr;              // class width
  std::array<QRadioButton*, 6> Option1{};  // the data sheet to load
  QFrame* Frame1 = nullptr;                // invisible container that separates Option2
  std::array<QRadioButton*, 2> Option2{};  // absolute or relative frequencies
  SummaryPanel* Picture1 = nullptr;        // summary of the loaded sheet
  ChartView* Picture2 = nullptr;           // chart canvas
  QButtonGroup* option1Group_ = nullptr;   // reports the index of the clicked Option1
  QButtonGroup* option2Group_ = nullptr;   // reports the index of the clicked Option2
};

}  // namespace dosu
