// The chart windows beside the main one (the cumulative relative frequency, the box plots) take
// their charts off the screen as the main chart does: the same commands with the same keys,
// pressed here in each window, and the same files, pages and handouts that come of them.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <optional>

#include "app/printed_page.h"
#include "tests/common/image_colours.h"
#include "tests/common/pdf_pages.h"
#include "tests/ui/window_fixture.h"
#include "ui/chart_projector.h"
#include "ui/figure_window.h"
#include "ui/qt_text.h"

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the global namespace,
// where QString lives. Failed comparisons then show readable text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

namespace dosu::test {
namespace {

// Expected both at the start of proposed file names and as the first line of the pages. It holds
// no spaces, so it can be compared directly with lines that had theirs removed.
const QString kTitle = QStringLiteral("3クラスの小テスト");

void SaveShot(const QImage& image, const QString& name) {
  const QString dir = QStringLiteral(DOSU_SHOTS_DIR);
  // Creates missing parent directories too, and succeeds when the directory is already there.
  QDir().mkpath(dir);
  EXPECT_TRUE(image.save(dir + u'/' + name + QStringLiteral(".png")));
}

// Each chart window with the key that opens it and the footer its printed page carries.
struct WindowCase {
  // Also the object name by which OpenWindow finds the window among the children of the main form.
  const char* name;
  Qt::Key openKey;  // with Ctrl, on the main window
  // A function, because the workbook's name is known only once the fixture has opened it.
  std::function<QString(const QString& workbook)> footer;
};

const WindowCase kWindows[] = {
    {"cumulativeWindow", Qt::Key_U,
     [](const QString& workbook) {
       // The 0 and 10 are the values SetUp types into Text1 and Text2; change them together.
       return ToQString(ClassesPageFooter(0, 10, workbook.toStdU16String(), u"サンプル"));
     }},
    {"boxPlotWindow", Qt::Key_B,
     [](const QString& workbook) {
       return ToQString(SheetPageFooter(workbook.toStdU16String(), u"サンプル"));
     }},
};

// Brings up the main window with a drawn chart and lets a test steer each dialog through the
// fields below. The dialogs are replaced by functions that return at once, so a key press runs the
// whole command without waiting for a person.
class FigureWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    TestSheet sample;
    sample.name = "サンプル";
    sample.title = kTitle.toStdString();
    sample.horizontalUnit = "点";
    sample.series = {{"1組", {62, 40, 75, 88, 45, 71, 93, 58, 66, 80}},
                     {"2組", {55, 71, 68, 90, 64}},
                     {"3組", {80, 77, 52, 69, 85, 91, 60}}};
    OpenWith({sample});
    Click("Command2");
    Type("Text1", QStringLiteral("0"));
    Type("Text2", QStringLiteral("10"));
    Click("Command3");
    // The tests open their windows from a form whose chart is already drawn, so a failure here
    // stops them before they start.
    ASSERT_TRUE(form().lesson().chart().canvas.isVisible);
  }

  // A window's keys are its own once it is the active window. A window that is transient for
  // the main one counts as active already while the main one is, so the wait is for the
  // application's active window.
  static void Activate(QWidget& window) {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
  }

  // Opens the window with its key and puts recorders in place of its dialogs.
  FigureWindow& OpenWindow(const WindowCase& c) {
    // The opening key belongs to the main form, and on later passes of a loop the previous chart
    // window is still the active one.
    Activate(form());
    QTest::keyClick(&form(), c.openKey, Qt::ControlModifier);
    auto* window = form().findChild<FigureWindow*>(QString::fromLatin1(c.name));
    EXPECT_NE(window, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    Activate(*window);
    ChartOutputCommands& commands = window->commands();
    // The recorders read the fixture's fields when called, so a test may set its answers after the
    // window is open. No choice stands for a declined dialog. The title setting is handed back as
    // it was offered, whatever the test put in its choice.
    commands.setSaveDialog([this](QWidget*, const QString& proposed, bool isTitled) {
      proposals.push_back(proposed);
      std::optional<SaveChoice> choice = saveChoice;
      if (choice) choice->isTitled = isTitled;
      return choice;
    });
    // An empty path stands for a declined dialog.
    commands.setHandoutDialog([this](QWidget*, const QString& proposed) {
      proposals.push_back(proposed);
      return handoutPath;
    });
    // Sends the printer's output to a PDF file that the test can read. The file is set whatever
    // the answer is, so a page printed despite NoPrinter would be noticed.
    commands.setPrintDialog([this](QWidget*, QPrinter& printer, bool&) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(printFile);
      return printChoice;
    });
    commands.setReporter([this](const QString& message) { commandReports.push_back(message); });
    return *window;
  }

  QString TempPath(const QString& name) const { return dir_.filePath(name); }
  QString WorkbookName() const { return FileNameText(WorkbookPath()); }

  // The key as a person presses it, to the window that has the focus.
  static void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // A focused child gets the key first, as in real use, and could swallow it before the shortcut
    // sees it. If the focus is in another window or nowhere, the window itself gets the key.
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr && target->window() == &window ? target : &window, key,
                    modifiers);
  }

  std::optional<SaveChoice> saveChoice;
  QString handoutPath;
  QString printFile;
  PrintChoice printChoice = PrintChoice::Print;
  std::vector<QString> proposals;
  std::vector<QString> commandReports;

 private:
  // Removed with its files when the fixture is destroyed, so saved charts do not carry over from
  // test to test.
  QTemporaryDir dir_;
};

TEST_F(FigureWindowTest, EachWindowHasTheMainChartsCommandsWithTheSameKeys) {
  const std::vector<QAction*> main = ChartCommands()->commands();
  for (const WindowCase& c : kWindows) {
    SCOPED_TRACE(c.name);
    FigureWindow& window = OpenWindow(c);
    const std::vector<QAction*> own = window.commands().commands();
    // Must stop the test on a difference, since the loop indexes both lists with the same k. The
    // commands are compared pair by pair, so their order counts too.
    ASSERT_EQ(own.size(), main.size());
    for (std::size_t k = 0; k < own.size(); ++k) {
      SCOPED_TRACE(main[k]->text().toStdString());
      EXPECT_NE(own[k], main[k]) << "the window's own, for its own chart";
      EXPECT_EQ(own[k]->text(), main[k]->text());
      EXPECT_EQ(own[k]->shortcut(), main[k]->shortcut());
      EXPECT_EQ(own[k]->isCheckable(), main[k]->isCheckable());
      // A QAction's shortcut responds only once the action has been added to a widget.
      EXPECT_TRUE(window.actions().contains(own[k])) << "its key works in the window";
    }
    // The row of buttons shows the same commands, not others.
    QList<QAction*> buttons;
    // The search goes through nested children as well, so any other tool button in the window
    // would upset the count. Equal sizes together with the containment check leave no room for
    // extra buttons.
    for (const QToolButton* button : window.findChildren<QToolButton*>()) {
      buttons << button->defaultAction();
    }
    EXPECT_EQ(buttons.size(), static_cast<qsizetype>(own.size()));
    for (QAction* action : own) EXPECT_TRUE(buttons.contains(action));
  }
}

TEST_F(FigureWindowTest, CtrlCCopiesTheWindowsChartAndCtrlSSavesItAsPdf) {
  for (const WindowCase& c : kWindows) {
    SCOPED_TRACE(c.name);
    FigureWindow& window = OpenWindow(c);
    ASSERT_TRUE(window.shown().figure);

    // Otherwise the second window could pass on what the first one copied.
    QGuiApplication::clipboard()->clear();
    Press(window, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    ASSERT_TRUE(copied->hasImage());
    const QImage image = qvariant_cast<QImage>(copied->imageData());
    const auto colours = ColoursOf(image);
    for (int s = 0; s < 3; ++s) EXPECT_TRUE(Shows(colours, SeriesQColor(s))) << s;
    const QByteArray svg = copied->data(QStringLiteral("image/svg+xml"));
    // The series name is found as characters, so the SVG has to keep its text as text and not as
    // outlines.
    EXPECT_TRUE(svg.contains("2組"));
    EXPECT_TRUE(svg.contains("<desc>" + window.windowTitle().toUtf8()))
        << "the file says what it holds";

    const QString path = TempPath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
    // The format comes from this choice; the name proposed below still ends in .png.
    saveChoice = SaveChoice{path, ChartFileFormat::Pdf};
    proposals.clear();
    Press(window, Qt::Key_S, Qt::ControlModifier);
    // Exactly one dialog per key press; a command triggered twice would leave two entries.
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_EQ(QFileInfo(proposals[0]).fileName(),
              kTitle + u'_' + window.windowTitle() + QStringLiteral(".png"));
    EXPECT_TRUE(commandReports.empty());
    const QStringList lines = PdfLinesWithoutSpaces(path);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front(), kTitle) << "the title band, as the save dialog proposed";
    EXPECT_TRUE(lines.join(QString()).contains(QStringLiteral("3組")));
  }
}

TEST_F(FigureWindowTest, CtrlPPrintsThePageOfTheMainChartWithTheWindowsChart) {
  for (const WindowCase& c : kWindows) {
    SCOPED_TRACE(c.name);
    FigureWindow& window = OpenWindow(c);
    printFile = TempPath(QString::fromLatin1(c.name) + QStringLiteral("_印刷.pdf"));
    printChoice = PrintChoice::Print;
    Press(window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(commandReports.empty());
    const QStringList lines = PdfLinesWithoutSpaces(printFile);
    // At least three lines, so the title and the footer are separate lines with something between
    // them.
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines.front(), kTitle);
    // The PDF lines come without spaces, so ordinary and ideographic spaces are taken out of the
    // expected footer too.
    EXPECT_EQ(lines.back(), c.footer(WorkbookName()).remove(u' ').remove(u'　'));
    const QImage page = RasterisedPdfPage(printFile);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height()) << "a landscape page";
  }
}

TEST_F(FigureWindowTest, WithoutAPrinterCtrlPOffersTheSamePageAsAnA4Handout) {
  for (const WindowCase& c : kWindows) {
    SCOPED_TRACE(c.name);
    FigureWindow& window = OpenWindow(c);
    printChoice = PrintChoice::NoPrinter;
    printFile = TempPath(QStringLiteral("プリンター.pdf"));
    // Given without an extension, to check that .pdf is added to the name.
    handoutPath = TempPath(QString::fromLatin1(c.name) + QStringLiteral("_配布"));
    proposals.clear();
    Press(window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(commandReports.empty()) << "no message in place of the handout";
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_EQ(QFileInfo(proposals[0]).fileName(),
              kTitle + u'_' + window.windowTitle() + QStringLiteral(".pdf"));
    EXPECT_FALSE(QFileInfo::exists(printFile)) << "nothing went to a printer";
    const QString saved = handoutPath + QStringLiteral(".pdf");
    ASSERT_TRUE(QFileInfo::exists(saved));

    const QStringList lines = PdfLinesWithoutSpaces(saved);
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines.front(), kTitle);
    EXPECT_EQ(lines.back(), c.footer(WorkbookName()).remove(u' ').remove(u'　'));
    const QImage page = RasterisedPdfPage(saved);
    ASSERT_FALSE(page.isNull());
    SaveShot(page, QStringLiteral("handout_") + QString::fromLatin1(c.name));
    // A4 on its side has a ratio of about 1.414; the tolerance allows for a page rounded to whole
    // pixels.
    EXPECT_NEAR(static_cast<double>(page.width()) / page.height(), 297.0 / 210, 0.01);
    const auto colours = ColoursOf(page);
    for (int s = 0; s < 3; ++s) EXPECT_TRUE(Shows(colours, SeriesQColor(s))) << s;

    // Declined: nothing is written and nothing said.
    QFile::remove(saved);
    // The first handout has just been deleted, so a file found after the next press could only
    // come from the declined dialog.
    handoutPath.clear();
    Press(window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(QFileInfo::exists(saved));
    EXPECT_TRUE(commandReports.empty());
  }
}

TEST_F(FigureWindowTest, CtrlMAndF11ShowTheWindowsChartInBlackAndWhiteAndOnTheWholeScreen) {
  for (const WindowCase& c : kWindows) {
    SCOPED_TRACE(c.name);
    FigureWindow& window = OpenWindow(c);
    // Taken before the switch, as the picture that the black and white one must differ from.
    const QImage coloured = window.grab().toImage();
    Press(window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(window.commands().monochromeAction()->isChecked());
    EXPECT_NE(window.grab().toImage(), coloured) << "the dash patterns and marks on screen";
    EXPECT_FALSE(ChartCommands()->monochromeAction()->isChecked()) << "the main chart's own look";

    Press(window, Qt::Key_F11, Qt::NoModifier);
    ChartProjector& projector = window.commands().projector();
    // The projector is a window of its own, and its state and picture are read only after it has
    // come up.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&projector));
    EXPECT_TRUE(projector.isFullScreen());
    EXPECT_FALSE(ChartCommands()->projector().isVisible()) << "the window's chart, not the main";
    const QImage shown = projector.grab().toImage();
    const auto colours = ColoursOf(shown);
    // Black and white is still switched on in the window here, yet the projected chart is expected
    // in the series' colours.
    for (int s = 0; s < 3; ++s) EXPECT_TRUE(Shows(colours, SeriesQColor(s))) << s;
    // Sent straight to the projector, which has to close itself on Escape.
    QTest::keyClick(&projector, Qt::Key_Escape);
    EXPECT_FALSE(projector.isVisible());
    // The same key switches the look back before the next window is opened.
    Press(window, Qt::Key_M, Qt::ControlModifier);
  }
}

}  // namespace
}  // namespace dosu::test
