#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "chart/frequency_mode.h"
#include "ui/chart_output.h"
#include "ui/replace_question.h"

class QAction;
class QPrinter;
class QWidget;

namespace dosu {

class Form1;

// Where and how the user chose to save the chart; nothing when the dialog was cancelled.
struct SaveChoice {
  QString path;
  ChartFileFormat format = ChartFileFormat::Png;
  double pngScale = 2;
  ChartBackground background = ChartBackground::White;
  // The title in a band above the chart; the dialog proposes the choice made last.
  bool isTitled = true;
};

enum class PrintChoice { Print, Cancel, NoPrinter };

// The commands that take the drawn chart off the screen: copy, save, print, and the monochrome
// look. They are chart commands of the window, enabled while a chart is shown.
class ChartOutputCommands : public QObject {
  Q_OBJECT
 public:
  // Asks where to save, starting from a proposed path (folder and name).
  using SaveDialog = std::function<std::optional<SaveChoice>(
      QWidget* parent, const QString& proposedPath, bool isTitled)>;
  // Sets the printer up with the user; isMonochrome comes in as the screen's choice and goes
  // out as the user's choice for this print.
  using PrintDialog =
      std::function<PrintChoice(QWidget* parent, QPrinter& printer, bool& isMonochrome)>;
  // Where no printer is set up: asks whether to save the page as PDF instead, and where, from a
  // proposed path; an empty text when the user declined.
  using HandoutDialog = std::function<QString(QWidget* parent, const QString& proposedPath)>;
  // Tells the user about a failed command.
  using Reporter = std::function<void(const QString& message)>;

  explicit ChartOutputCommands(Form1& form);

  void setSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }
  void setPrintDialog(PrintDialog dialog) { printDialog_ = std::move(dialog); }
  void setHandoutDialog(HandoutDialog dialog) { handoutDialog_ = std::move(dialog); }
  void setReporter(Reporter reporter) { reporter_ = std::move(reporter); }
  void setReplaceQuestion(ReplaceQuestion ask) { askReplace_ = std::move(ask); }

  QAction* copyAction() const { return copy_; }
  QAction* saveAction() const { return save_; }
  QAction* printAction() const { return print_; }
  QAction* monochromeAction() const { return monochrome_; }

  // The header and the footer a printed page gets now.
  PageTexts PrintedPageTexts() const;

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

  void FollowChart();
  void TakeDrawnFacts();
  void Copy();
  void Save();
  void Print();
  // The page Print would give, saved as PDF.
  void SaveHandout(bool isMonochrome);
  ChartFigure Figure(bool isTitled) const;
  // The folder used last and a name from the title, with the suffix given.
  QString ProposedPath(const QString& suffix) const;
  void Report(const QString& message) const;

  Form1& form_;
  QAction* copy_ = nullptr;
  QAction* save_ = nullptr;
  QAction* print_ = nullptr;
  QAction* monochrome_ = nullptr;
  DrawnFacts drawn_;
  SaveDialog saveDialog_;
  PrintDialog printDialog_;
  HandoutDialog handoutDialog_;
  Reporter reporter_;
  ReplaceQuestion askReplace_ = &AskToReplace;
};

// The dialogs a person sees: a file dialog, then for PNG its scale and background; the
// system's print dialog with a page for the monochrome look.
// isTitled: what the title check box shows first.
std::optional<SaveChoice> AskWhereToSave(QWidget* parent, const QString& proposedPath,
                                         bool isTitled);
PrintChoice AskHowToPrint(QWidget* parent, QPrinter& printer, bool& isMonochrome);
QString AskWhereToSaveHandout(QWidget* parent, const QString& proposedPath);

}  // namespace dosu
