#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "ui/chart_output.h"
#include "ui/replace_question.h"

class QAction;
class QPrinter;
class QWidget;

namespace dosu {

class ChartProjector;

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

// A chart on the screen that the output commands take off it: the main window's chart, or the
// chart of a window of its own.
class ChartSource {
 public:
  virtual ~ChartSource() = default;
  // Whether a chart is shown now; the commands that take it work only then.
  virtual bool HasChart() const = 0;
  // The chart as it leaves the screen; titled: with the title in a band above it, where the
  // chart has a title.
  virtual ChartFigure Figure(bool isTitled) const = 0;
  // The header and the footer of its printed page.
  virtual PageTexts PrintedPageTexts() const = 0;
  // The name proposed for a saved file, without folder and suffix.
  virtual QString FileStem() const = 0;
  // Shows the chart on the screen in the look chosen.
  virtual void ShowLook(const ChartStyle& style) = 0;
};

// The commands that take a chart off the screen, the same for every chart of the program:
// copy, save as PNG, SVG or PDF (with the title band as chosen last), print (a PDF handout of
// the same page where no printer is set up), the chart alone on the whole screen, and the
// black-and-white look. The owner puts commands() where its chart is, and calls Follow() after
// its chart changed.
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

  // owner: the window of the chart, the dialogs' parent; caption: the title of its messages.
  ChartOutputCommands(QWidget& owner, ChartSource& source, const QString& caption);

  void setSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }
  void setPrintDialog(PrintDialog dialog) { printDialog_ = std::move(dialog); }
  void setHandoutDialog(HandoutDialog dialog) { handoutDialog_ = std::move(dialog); }
  void setReporter(Reporter reporter) { reporter_ = std::move(reporter); }
  void setReplaceQuestion(ReplaceQuestion ask) { askReplace_ = std::move(ask); }

  QAction* copyAction() const { return copy_; }
  QAction* saveAction() const { return save_; }
  QAction* printAction() const { return print_; }
  QAction* monochromeAction() const { return monochrome_; }
  QAction* fullScreenAction() const { return fullScreen_; }
  // Every command, in the order a menu lists them.
  std::vector<QAction*> commands() const {
    return {fullScreen_, copy_, save_, print_, monochrome_};
  }
  ChartProjector& projector() const { return *projector_; }

  // Enables the commands while the source shows a chart and repaints the whole-screen chart.
  void Follow();

 private:
  void Copy();
  void Save();
  void Print();
  // The page Print would give, saved as PDF.
  void SaveHandout(bool isMonochrome);
  // The folder used last and the source's name, with the suffix given.
  QString ProposedPath(const QString& suffix) const;
  void Report(const QString& message) const;

  QWidget& owner_;
  ChartSource& source_;
  ChartProjector* projector_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* save_ = nullptr;
  QAction* print_ = nullptr;
  QAction* monochrome_ = nullptr;
  QAction* fullScreen_ = nullptr;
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
