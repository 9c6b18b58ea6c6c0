// The chart's commands in the window, given with their keys: when they can be used, and what
// they put on the clipboard, into files and on a printed page (a PDF through the printer path).
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "tests/common/pdf_pages.h"
#include "tests/ui/chart_figure.h"
#include "tests/ui/window_fixture.h"
#include "ui/app_settings.h"
#include "ui/chart_output_commands.h"
#include "ui/chart_projector.h"
#include "ui/chart_view.h"

// Failures show the text, not its UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

namespace dosu::test {
namespace {

// The title of the sheet a freshly opened window shows; file names, saved charts and page headers
// are compared with it.
const QString kSampleTitle = QStringLiteral("アヤメの花のがくの長さ");

// The band that carries the title above a saved or copied chart, in pixels of the screen.
const QSize kTitleBand(0, qRound(kTitleBandTwips / kTwipsPerDesignPixel));

// The texts of an SVG run together: a line of mixed kana and kanji comes as one text element
// per script.
QString Joined(const SvgContent& svg) { return svg.texts.join(QString()); }

// The share of a row band's pixels that are dark, as the strokes of a text are.
double DarkShare(const QImage& image, int top, int bottom, int left, int right) {
  // The rectangle is cut to the image, with bottom and right exclusive, so a band reaching past
  // the edge counts real pixels only. If nothing is left the share is 0, which avoids dividing by
  // zero.
  long dark = 0;
  long all = 0;
  for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y) {
    for (int x = std::max(0, left); x < std::min(right, image.width()); ++x) {
      const QColor c = image.pixelColor(x, y);
      // The alpha test comes first in meaning: a transparent pixel may carry black as its colour
      // and would otherwise count as ink. The comparison adds 1 or 0.
      dark += c.alpha() > 128 && c.lightness() < 100;
      ++all;
    }
  }
  return all == 0 ? 0 : static_cast<double>(dark) / all;
}

// The name without its folder, as the footer of a printed page gives it.
QString WorkbookFileName() {
  return QFileInfo(QString::fromUtf8(DOSU_SHIPPED_WORKBOOK)).fileName();
}

// Counts pixels whose alpha is exactly 0, so half-transparent edges of strokes are left out. The
// conversion makes each scan line a plain array of QRgb. The image must not be empty, since its
// area is the divisor; ExpectPng asserts that first.
double TransparentShare(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  long transparent = 0;
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) transparent += qAlpha(line[x]) == 0;
  }
  return static_cast<double>(transparent) / (argb.width() * argb.height());
}

// A page to look at, beside the other screenshots of the window tests.
void SaveShot(const QImage& image, const QString& name) {
  const QString dir = QStringLiteral(DOSU_SHOTS_DIR);
  // QImage::save does not create folders, so the folder has to be there before the picture is
  // written.
  QDir().mkpath(dir);
  EXPECT_TRUE(image.save(dir + u'/' + name + QStringLiteral(".png")));
}

// Whether the clipboard holds a picture; an emptied clipboard may hold no data at all.
bool ClipboardHasImage() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data != nullptr && data->hasImage();
}

QStringList FilesIn(const QString& folder) {
  // Hidden files are listed too, so a leftover whose name starts with a dot would show up. The
  // names come sorted, which lets tests compare the list as it is.
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The stroke colours of the dashed lines of a PDF page, read from poppler's SVG of it (cairo
// writes each path's pen as style="...stroke:rgb(r%,g%,b%);...stroke-dasharray:...").
std::vector<QColor> DashedStrokes(const QString& pdfFile) {
  const QString svgFile = pdfFile + QStringLiteral(".svg");
  RunPoppler(QStringLiteral("pdftocairo"), {QStringLiteral("-svg"), pdfFile, svgFile});
  QFile file(svgFile);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(file.readAll());
  static const QRegularExpression style(QStringLiteral("style=\"([^\"]*)\""));
  static const QRegularExpression rgb(
      QStringLiteral("stroke:rgb\\(([0-9.]+)%,([0-9.]+)%,([0-9.]+)%\\)"));
  std::vector<QColor> out;
  for (const QRegularExpressionMatch& m : style.globalMatch(svg)) {
    const QString pen = m.captured(1);
    const QRegularExpressionMatch colour = rgb.match(pen);
    // A pen without dashes, or one whose stroke is not written as an rgb colour, is passed over;
    // captured() below would have nothing to give for the latter.
    if (!pen.contains(QStringLiteral("stroke-dasharray")) || !colour.hasMatch()) continue;
    // Turns a percentage into a channel from 0 to 255: 20% becomes 51 and 100% becomes 255.
    auto channel = [&colour](int i) { return qRound(colour.captured(i).toDouble() * 2.55); };
    out.emplace_back(channel(1), channel(2), channel(3));
  }
  return out;
}

bool HasDashedStroke(const std::vector<QColor>& strokes, const QColor& colour) {
  // The tolerance of 2 leaves room for the rounding of the colours to percentages and back.
  return std::any_of(strokes.begin(), strokes.end(),
                     [&colour](const QColor& c) { return IsNear(c, colour, 2); });
}

// Replaces the dialogs of the chart commands by functions that note what they were asked and give
// the answers set in the fields. A test sets the answers before it presses a key and reads the
// notes afterwards. The notes live in the fixture, not in the window, so they carry on when a test
// opens another window and must be cleared where a count has to start again.
class ChartCommandsTest : public WindowTest {
 protected:
  void SetUp() override { OpenShipped(); }

  // A window on the shipped workbook whose dialogs and reporter are recorders.
  void OpenShipped() {
    OpenAndRecord([this] { Open(std::filesystem::u8path(DOSU_SHIPPED_WORKBOOK)); });
  }

  // Takes the way of opening as a function, so a test can use its own sheets and still get the
  // recorders. The commands are fetched again after each opening, and the recorders have to be set
  // before the first key is pressed, or a real dialog would open and wait.
  void OpenAndRecord(const std::function<void()>& open) {
    open();
    form().activateWindow();
    // Keys go to the widget with the focus, and there is none until the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    commands_ = ChartCommands();
    ASSERT_NE(commands_, nullptr);
    // The proposal is noted before the answer is given, so a cancelled dialog leaves its proposal
    // behind too. Tests use that to look at the next proposal without saving anything.
    commands_->setSaveDialog([this](QWidget*, const QString& proposedPath, bool isTitled) {
      proposals.push_back(proposedPath);
      proposedTitled.push_back(isTitled);
      return saveChoice;
    });
    commands_->setHandoutDialog([this](QWidget*, const QString& proposedPath) {
      handoutProposals.push_back(proposedPath);
      return handoutPath;
    });
    // Sends the printer's output to a PDF file, so the page is painted through QPrinter without a
    // device. The flag comes in with the look the dialog starts from and goes out with the user's
    // choice, so it is noted before it is changed. The fields are read when the dialog is asked
    // for, and a test may change them after the window is open.
    commands_->setPrintDialog([this](QWidget*, QPrinter& printer, bool& isMonochrome) {
      printDialogMonochrome.push_back(isMonochrome);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(printFile);
      if (printMonochrome) isMonochrome = *printMonochrome;
      return printChoice;
    });
    commands_->setReporter([this](const QString& message) { commandReports.push_back(message); });
    commands_->setReplaceQuestion([this](QWidget*, const QString& path) {
      // Only the file name is noted, because the temporary folder has a different path in each
      // run.
      replaceQuestions.push_back(QFileInfo(path).fileName());
      return replaceAnswer;
    });
  }

  // Loads the chosen sheet and then draws it; in this order, because the draw uses the class boxes
  // the load has filled. A failed ASSERT leaves this function only, not the test that called it.
  void Draw() {
    Click("Command2");
    Click("Command3");
    ASSERT_TRUE(Chart()->isVisible());
  }

  // The key as a person presses it: to whatever has the focus in the window.
  void Press(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : &form(), key, Qt::ControlModifier);
  }

  std::vector<QAction*> Actions() const {
    return {commands_->copyAction(), commands_->saveAction(), commands_->printAction(),
            commands_->monochromeAction()};
  }

  QString TempPath(const QString& name) const { return dir_.filePath(name); }
  // Made absolute so that it can be compared directly with absolutePath() of a proposed file.
  QString TempFolder() const { return QFileInfo(dir_.path()).absoluteFilePath(); }

  // Set in the body because dir_ is declared after printFile and does not exist yet while
  // printFile is being initialised.
  ChartCommandsTest() { printFile = dir_.filePath(QStringLiteral("印刷.pdf")); }

  std::optional<SaveChoice> saveChoice;  // none: the dialog is cancelled
  std::vector<QString> proposals;
  std::vector<bool> proposedTitled;  // what the save dialog's title check box started with
  QString handoutPath;               // where the user saves the page without a printer; empty: no
  std::vector<QString> handoutProposals;
  QString printFile;
  PrintChoice printChoice = PrintChoice::Print;
  std::optional<bool> printMonochrome;  // what the dialog's check box is set to; none: left
  std::vector<bool> printDialogMonochrome;
  std::vector<QString> commandReports;
  std::vector<QString> replaceQuestions;  // the files the user was asked to replace
  bool replaceAnswer = false;
  // Belongs to the window opened last and is not deleted here; OpenAndRecord sets it anew.
  ChartOutputCommands* commands_ = nullptr;

 private:
  QTemporaryDir dir_;
};

TEST_F(ChartCommandsTest, CommandsCanBeUsedOnlyWhileAChartIsShown) {
  struct Step {
    const char* name;
    std::function<void()> act;
    bool isChartShown;
  };
  // The steps run one after another on the same window, so their order matters. Choosing another
  // mode or sheet hides the chart until the next draw, while loading the same sheet again leaves
  // it shown.
  const Step steps[] = {
      {"start", [] {}, false},
      {"loaded", [this] { Click("Command2"); }, false},
      {"drawn", [this] { Click("Command3"); }, true},
      {"mode chosen", [this] { Click("Option2(1)"); }, false},
      {"drawn again", [this] { Click("Command3"); }, true},
      {"loaded again", [this] { Click("Command2"); }, true},
      {"another sheet chosen", [this] { Click("Option1(1)"); }, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    ASSERT_EQ(Chart()->isVisible(), step.isChartShown);
    for (QAction* action : Actions()) {
      EXPECT_EQ(action->isEnabled(), step.isChartShown) << action->text().toStdString();
    }
    // The keys of disabled commands do nothing at all.
    QGuiApplication::clipboard()->clear();
    proposals.clear();
    printDialogMonochrome.clear();
    Press(Qt::Key_C);
    Press(Qt::Key_S);
    Press(Qt::Key_P);
    EXPECT_EQ(ClipboardHasImage(), step.isChartShown);
    // No save choice is set, so the dialog is cancelled and no file is written; the noted proposal
    // alone shows that the command ran.
    EXPECT_EQ(proposals.size(), step.isChartShown ? 1u : 0u);
    EXPECT_EQ(printDialogMonochrome.size(), step.isChartShown ? 1u : 0u);
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(ChartCommandsTest, TheChartsContextMenuHoldsTheCommands) {
  Draw();
  QStringList shown;
  // The menu runs its own loop; a timer of this scope looks at it from inside and closes it.
  QTimer look;
  look.setSingleShot(true);
  QObject::connect(&look, &QTimer::timeout, [&shown] {
    // If no menu is open, the ASSERT leaves only this function; the list then stays empty and the
    // checks after the event fail.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      // Disabled entries are skipped, so the test asks for commands that can be used, not just for
      // their texts.
      if (!action->isSeparator() && action->isEnabled()) shown << action->text();
    }
    menu->close();
  });
  // The timer has to be started before the event is sent, as sendEvent does not return until the
  // menu is closed. With a delay of 0 it fires as soon as the menu's own loop runs.
  look.start(0);
  const QPoint at = Chart()->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, Chart()->mapToGlobal(at));
  QApplication::sendEvent(Chart(), &event);
  for (QAction* action : Actions()) {
    EXPECT_TRUE(shown.contains(action->text())) << action->text().toStdString();
  }
}

TEST_F(ChartCommandsTest, CopyPutsAnImageTwiceTheChartsSizeAndAnSvgOnTheClipboard) {
  const struct {
    const char* name;
    bool isMonochrome;  // Ctrl+M pressed before the copy
  } cases[] = {{"colours", false}, {"monochrome", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new window for each case, so the clipboard picture comes from a fresh chart and Ctrl+M is
    // pressed at most once on it.
    OpenShipped();
    Draw();
    if (c.isMonochrome) Press(Qt::Key_M);
    ASSERT_EQ(form().chartView()->chartStyle().isMonochrome, c.isMonochrome);
    QGuiApplication::clipboard()->clear();
    Press(Qt::Key_C);

    ASSERT_TRUE(ClipboardHasImage());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QImage image = qvariant_cast<QImage>(data->imageData());
    // The band has no width, so the title adds height only: with a band of 20 pixels, a chart of
    // 400 by 300 would give an image of 800 by 640.
    EXPECT_EQ(image.size(), 2 * (Chart()->size() + kTitleBand)) << "the chart and its title";
    const std::set<QRgb> colours = ColoursOf(image);
    ASSERT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml")));
    const SvgContent svg = ReadSvg(data->data(QStringLiteral("image/svg+xml")));
    ASSERT_TRUE(svg.isWellFormed);
    const int classCount = form().lesson().analysis().classCount;
    for (int s = 0; s < kSeriesCount; ++s) {
      SCOPED_TRACE("series " + std::to_string(s));
      const bool isPresent = form().lesson().store().isPresent(s);
      // Goes through all possible series, so the colour of an absent one must not turn up in the
      // picture either.
      EXPECT_EQ(Shows(colours, SeriesQColor(s)), isPresent);
      const std::vector<SvgShape> polygons = PolygonsIn(svg, SeriesQColor(s));
      ASSERT_EQ(polygons.size(), isPresent ? 1u : 0u);
      if (!isPresent) continue;
      // A polygon has two points more than there are classes, so 8 classes would give 10 points.
      EXPECT_EQ(polygons[0].pointCount(), classCount + 2);
      // The first series is solid in either look; the others get their dashes in monochrome.
      EXPECT_EQ(!polygons[0].dashes.isEmpty(), c.isMonochrome && s > 0);
    }
    // This name is in katakana only and so stays a single text element, which can be looked up
    // directly. The title mixes scripts and has to be searched for in the joined texts.
    EXPECT_TRUE(svg.texts.contains(QStringLiteral("セトサ")));
    EXPECT_TRUE(Joined(svg).contains(kSampleTitle)) << "pasted alone, it says what it shows";
  }
}

TEST_F(ChartCommandsTest, MonochromeKeyTurnsTheScreensLookOnAndBackToTheDefault) {
  Draw();
  const ChartStyle screen = form().chartView()->chartStyle();
  EXPECT_EQ(screen, ChartStyle{}) << "the screen's default look";
  Press(Qt::Key_M);
  EXPECT_TRUE(commands_->monochromeAction()->isChecked());
  EXPECT_TRUE(form().chartView()->chartStyle().isMonochrome);
  Press(Qt::Key_M);
  // Compares the whole style, not just the flag, so switching back must not leave any other
  // setting changed.
  EXPECT_EQ(form().chartView()->chartStyle(), screen);
}

// What a saved file must hold to be the sample sheet's chart.
void ExpectPng(const QString& path, QSize size, bool isTransparent, bool isTitled) {
  QImage image(path);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), size);
  // The title's strokes fill the middle of the band above the chart's border, and only then.
  const int band = isTitled ? image.height() * kTitleBand.height() /
                                  (kTitleBand.height() + qRound(kCanvasOuterHeightTwips / 15))
                            : image.height() / 20;
  // The band is worked out as a share of the picture's height, which holds at any scale. Only the
  // middle half of its height and the middle third of its width are measured, so the chart's
  // border below stays out. Without a title the top twentieth of the picture is measured instead.
  const double titleInk =
      DarkShare(image, band / 4, band * 3 / 4, image.width() / 3, image.width() * 2 / 3);
  // The two limits lie apart, so a share between 0.01 and 0.05 passes as neither titled nor
  // untitled.
  if (isTitled) {
    EXPECT_GT(titleInk, 0.05);
  } else {
    EXPECT_LT(titleInk, 0.01);
  }
  // Inside its one-pixel border the background is most of the picture.
  if (isTransparent) {
    EXPECT_GT(TransparentShare(image), 0.5);
  } else {
    // With a white background not a single fully transparent pixel may be left.
    EXPECT_EQ(TransparentShare(image), 0);
  }
  const std::set<QRgb> colours = ColoursOf(image);
  // The sample sheet has three series, and the colour of each must be found.
  for (int s = 0; s < 3; ++s) EXPECT_TRUE(Shows(colours, SeriesQColor(s))) << s;
}

void ExpectSvg(const QString& path, bool isTitled) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const SvgContent svg = ReadSvg(file.readAll());
  ASSERT_TRUE(svg.isWellFormed);
  // Exactly one polygon per series: a lost one fails as well as one drawn twice.
  for (int s = 0; s < 3; ++s) EXPECT_EQ(PolygonsIn(svg, SeriesQColor(s)).size(), 1u) << s;
  EXPECT_TRUE(svg.texts.contains(QStringLiteral("セトサ")));
  // Comparing with the flag tests both ways: a title that was switched off must not be in the
  // file.
  EXPECT_EQ(Joined(svg).contains(kSampleTitle), isTitled) << svg.texts.join(u'|').toStdString();
}

void ExpectPdf(const QString& path, bool isTitled) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // A PDF file starts with this signature, so a picture saved under a .pdf name is caught here.
  EXPECT_TRUE(file.read(5) == "%PDF-");
  file.close();
  const QImage page = RasterisedPdfPage(path);
  ASSERT_FALSE(page.isNull());
  const std::set<QRgb> colours = ColoursOf(page);
  for (int s = 0; s < 3; ++s) EXPECT_TRUE(Shows(colours, SeriesQColor(s))) << s;
  // Real text, not a picture of it.
  const QStringList lines = PdfLinesWithoutSpaces(path);
  EXPECT_TRUE(lines.join(QString()).contains(QStringLiteral("セトサ")));
  ASSERT_FALSE(lines.isEmpty());
  // The title must be the very first line, not just somewhere on the page. The lines come without
  // spaces, and the title has none, so the two can be compared as they are.
  EXPECT_EQ(lines.front() == kSampleTitle, isTitled) << lines.join(u'|').toStdString();
}

TEST_F(ChartCommandsTest, SaveWritesTheChosenFormatThatReadsBack) {
  enum class Check { Png, Svg, Pdf };
  const struct {
    const char* name;
    // Differs from savedName only where the typed name has no suffix: "図" saved as SVG becomes
    // "図.svg". A suffix in capitals counts as given, so "図.PDF" keeps its name.
    const char* typedName;  // what the user typed in the file dialog
    ChartFileFormat format;
    double scale;
    ChartBackground background;
    const char* savedName;
    Check check;
    bool isTitled = true;
  } cases[] = {
      {"png_2x_white", "図.png", ChartFileFormat::Png, 2, ChartBackground::White, "図.png",
       Check::Png},
      {"png_1x_transparent", "図.png", ChartFileFormat::Png, 1, ChartBackground::Transparent,
       "図.png", Check::Png},
      {"png_without_title", "図.png", ChartFileFormat::Png, 2, ChartBackground::White, "図.png",
       Check::Png, false},
      {"svg", "図.svg", ChartFileFormat::Svg, 2, ChartBackground::White, "図.svg", Check::Svg},
      {"svg_without_suffix", "図", ChartFileFormat::Svg, 2, ChartBackground::White, "図.svg",
       Check::Svg},
      {"svg_without_title", "図.svg", ChartFileFormat::Svg, 2, ChartBackground::White, "図.svg",
       Check::Svg, false},
      {"pdf", "図.PDF", ChartFileFormat::Pdf, 2, ChartBackground::White, "図.PDF", Check::Pdf},
      {"pdf_without_title", "図.pdf", ChartFileFormat::Pdf, 2, ChartBackground::White, "図.pdf",
       Check::Pdf, false},
  };
  Draw();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so the listing below can demand exactly one file although
    // several cases save under the same name.
    QTemporaryDir folder;
    saveChoice = SaveChoice{folder.filePath(QString::fromUtf8(c.typedName)), c.format, c.scale,
                            c.background, c.isTitled};
    Press(Qt::Key_S);
    // The text after << is evaluated only when the check fails, and then there is a report, so
    // front() is not called on an empty list.
    EXPECT_TRUE(commandReports.empty()) << commandReports.front().toStdString();
    EXPECT_EQ(FilesIn(folder.path()), QStringList{QString::fromUtf8(c.savedName)})
        << "the file under its name and nothing else";
    const QString saved = folder.filePath(QString::fromUtf8(c.savedName));
    switch (c.check) {
      case Check::Png:
        // The expected size follows the scale: at 2 both the chart and its title band are doubled,
        // and without a title the band drops out entirely.
        ExpectPng(saved, c.scale * (Chart()->size() + (c.isTitled ? kTitleBand : QSize(0, 0))),
                  c.background == ChartBackground::Transparent, c.isTitled);
        if (c.scale == 2) {
          SaveShot(QImage(saved), QStringLiteral("saved_") + QString::fromLatin1(c.name));
        }
        break;
      case Check::Svg:
        ExpectSvg(saved, c.isTitled);
        break;
      case Check::Pdf:
        ExpectPdf(saved, c.isTitled);
        SaveShot(RasterisedPdfPage(saved), QStringLiteral("saved_") + QString::fromLatin1(c.name));
        break;
    }
  }
}

TEST_F(ChartCommandsTest, SaveProposesTheTitleAndRemembersTheFolder) {
  Draw();
  saveChoice = SaveChoice{TempPath(QStringLiteral("図.svg")), ChartFileFormat::Svg};
  Press(Qt::Key_S);
  ASSERT_EQ(proposals.size(), 1u);
  EXPECT_EQ(QFileInfo(proposals[0]).fileName(), kSampleTitle + QStringLiteral(".png"));
  // Before the first save the proposal points elsewhere, so finding the temporary folder in the
  // next one shows that the save put it there.
  EXPECT_NE(QFileInfo(proposals[0]).absolutePath(), TempFolder());
  // Cancels the next dialog; its proposal is noted all the same.
  saveChoice.reset();
  Press(Qt::Key_S);
  EXPECT_EQ(QFileInfo(proposals[1]).absolutePath(), TempFolder());

  // A new window, as after a restart, on another sheet: that sheet's title in the same folder.
  OpenShipped();
  Click("Option1(1)");
  Draw();
  saveChoice.reset();
  Press(Qt::Key_S);
  ASSERT_EQ(proposals.size(), 3u);
  EXPECT_EQ(QFileInfo(proposals[2]).absolutePath(), TempFolder());
  EXPECT_EQ(QFileInfo(proposals[2]).fileName(), Label("Label1")->text() + QStringLiteral(".png"));
  // Makes sure the check before it means something: if both sheets had the same title, a proposal
  // left from the first would pass too.
  EXPECT_NE(Label("Label1")->text(), kSampleTitle);
  EXPECT_TRUE(commandReports.empty());
}

TEST_F(ChartCommandsTest, TheTitleChoiceIsKeptForTheNextSaveAndTheCopy) {
  // The choice is kept in the settings, so it is removed here to start from the default and again
  // at the end, where other tests could otherwise inherit it.
  Settings().remove(QStringLiteral("chart/titled"));
  Draw();
  saveChoice = SaveChoice{TempPath(QStringLiteral("図.png")), ChartFileFormat::Png};
  saveChoice->isTitled = false;
  Press(Qt::Key_S);
  // Saves again with the same answer; what matters is the state in which the dialog starts this
  // time.
  Press(Qt::Key_S);
  ASSERT_EQ(proposedTitled, (std::vector<bool>{true, false})) << "on at first, then as chosen";
  QGuiApplication::clipboard()->clear();
  Press(Qt::Key_C);
  ASSERT_TRUE(ClipboardHasImage());
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // Without the title band the picture is exactly twice the chart, so the copy has followed the
  // choice made in the save dialog.
  EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), 2 * Chart()->size());
  EXPECT_FALSE(Joined(ReadSvg(data->data(QStringLiteral("image/svg+xml")))).contains(kSampleTitle));
  Settings().remove(QStringLiteral("chart/titled"));
}

TEST_F(ChartCommandsTest, WithoutAPrinterThePageIsOfferedAsAPdfHandout) {
  printChoice = PrintChoice::NoPrinter;
  Draw();
  // Given without a suffix; the file is expected under "配布.pdf", so the command has to add it.
  handoutPath = TempPath(QStringLiteral("配布"));
  Press(Qt::Key_P);
  EXPECT_TRUE(commandReports.empty()) << commandReports.front().toStdString();
  ASSERT_EQ(handoutProposals.size(), 1u);
  EXPECT_EQ(QFileInfo(handoutProposals[0]).fileName(), kSampleTitle + QStringLiteral(".pdf"));
  const QString saved = TempPath(QStringLiteral("配布.pdf"));
  ASSERT_EQ(FilesIn(TempFolder()), QStringList{QStringLiteral("配布.pdf")});
  EXPECT_FALSE(QFileInfo::exists(printFile)) << "nothing went to a printer";

  // The page a printer would have given: the title above, the classes and the sheet below.
  const QStringList lines = PdfLinesWithoutSpaces(saved);
  ASSERT_GT(lines.size(), 2);
  EXPECT_EQ(lines.front(), kSampleTitle);
  // The helper removes the spaces, so the parts run together: class start 4, class width 0.5, the
  // mode, the workbook's file name and the sheet in brackets.
  EXPECT_EQ(lines.back(), QStringLiteral("最初の値4階級の幅0.5度数") + WorkbookFileName() +
                              QStringLiteral("「サンプル」"));
  const QImage page = RasterisedPdfPage(saved);
  ASSERT_FALSE(page.isNull());
  SaveShot(page, QStringLiteral("handout_without_printer"));
  // A4 on its side: 297 by 210 millimetres.
  EXPECT_NEAR(static_cast<double>(page.width()) / page.height(), 297.0 / 210, 0.01);
  const std::set<QRgb> colours = ColoursOf(page);
  for (int s = 0; s < 3; ++s) EXPECT_TRUE(Shows(colours, SeriesQColor(s))) << s;

  // Declined: nothing is written and nothing said.
  QFile::remove(saved);
  handoutPath.clear();
  Press(Qt::Key_P);
  EXPECT_EQ(handoutProposals.size(), 2u);
  EXPECT_FALSE(QFileInfo::exists(saved));
  EXPECT_TRUE(commandReports.empty());
}

TEST_F(ChartCommandsTest, TheFullScreenChartCarriesTheTitleAboveIt) {
  Draw();
  QTest::keyClick(&form(), Qt::Key_F11);
  ChartProjector& projector = ChartCommands()->projector();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&projector));
  const QImage shown = projector.grab().toImage();
  SaveShot(shown, QStringLiteral("projector_with_title"));
  ChartFigure figure;
  figure.isTitled = true;
  const QSizeF design = FigureTwips(figure) / kTwipsPerDesignPixel;
  // The figure is enlarged evenly until it meets the first pair of edges, then centred. For a
  // design of 500 by 300 on a screen of 1000 by 800 the factor is 2, the figure is 600 high and
  // top is 100.
  const double factor = std::min(shown.width() / design.width(), shown.height() / design.height());
  const double top = (shown.height() - design.height() * factor) / 2;
  const double band = kTitleBand.height() * factor;
  // Measures the same middle part of the band as ExpectPng does, here moved down by the margin
  // above the figure.
  EXPECT_GT(DarkShare(shown, qRound(top + band / 4), qRound(top + band * 3 / 4), shown.width() / 3,
                      shown.width() * 2 / 3),
            0.05)
      << "the title's strokes in the band above the chart";
  QTest::keyClick(&projector, Qt::Key_Escape);
}

// A title may be a long sentence; a file name may not be longer than 255 bytes.
TEST_F(ChartCommandsTest, ALongTitleIsShortenedToANameThatCanBeSaved) {
  TestSheet sheet = SimpleSheet();
  std::string title;
  // Twelve repeats make 432 bytes but only 144 characters, so a limit that counted characters
  // instead of bytes would let the name through.
  for (int i = 0; i < 12; ++i) title += "二年三組の小テストの点数";  // 12 characters, 36 bytes
  sheet.title = title + "/まとめ";
  OpenAndRecord([this, &sheet] { OpenWith({sheet}); });
  Draw();
  Press(Qt::Key_S);
  ASSERT_EQ(proposals.size(), 1u);
  // fileName() gives what follows the last slash, so a slash left in the proposal would cost the
  // name its beginning and fail the startsWith check.
  const QString name = QFileInfo(proposals[0]).fileName();
  EXPECT_LE(name.toUtf8().size(), 255) << name.toStdString();
  EXPECT_TRUE(name.startsWith(QStringLiteral("二年三組の小テストの点数二年三組")))
      << name.toStdString();
  EXPECT_TRUE(name.endsWith(QStringLiteral(".png"))) << name.toStdString();
  EXPECT_FALSE(name.contains(u'/'));

  // Saves under the proposed name itself, so the file system has to accept it and not just the
  // length check.
  saveChoice = SaveChoice{TempPath(name)};
  Press(Qt::Key_S);
  EXPECT_TRUE(commandReports.empty()) << commandReports.front().toStdString();
  EXPECT_EQ(FilesIn(TempFolder()), QStringList{name});
}

// The file dialog confirms replacing the name as typed; the suffix added after it closed may
// name another file, which the user is asked about before it is replaced.
TEST_F(ChartCommandsTest, AFileNamedOnlyByTheAddedSuffixIsReplacedOnlyWhenTheUserSays) {
  Draw();
  const QString older = TempPath(QStringLiteral("図.png"));
  const auto writeOlder = [&older] {
    QFile file(older);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the picture of last week");
  };
  const auto olderIsKept = [&older] {
    QFile file(older);
    return file.open(QIODevice::ReadOnly) && file.readAll() == "the picture of last week";
  };
  writeOlder();

  // No format is given, and the question below shows that the default adds ".png", which leads to
  // the older file.
  saveChoice = SaveChoice{TempPath(QStringLiteral("図"))};
  Press(Qt::Key_S);
  EXPECT_EQ(replaceQuestions, std::vector<QString>{QStringLiteral("図.png")});
  EXPECT_TRUE(olderIsKept()) << "answered no";
  EXPECT_EQ(FilesIn(TempFolder()), QStringList{QStringLiteral("図.png")});
  EXPECT_TRUE(commandReports.empty()) << "declining is no failure";

  replaceAnswer = true;
  Press(Qt::Key_S);
  // The list was not cleared, so 2 means that the second save asked again instead of relying on
  // the first answer.
  EXPECT_EQ(replaceQuestions.size(), 2u);
  EXPECT_FALSE(olderIsKept()) << "answered yes";
  ExpectPng(older, 2 * (Chart()->size() + kTitleBand), false, true);

  // The name as typed was the dialog's to confirm, and a new name needs no question.
  writeOlder();
  // From here on a question of any kind is an error, although replaceAnswer is still true and
  // would allow the replacement.
  replaceQuestions.clear();
  for (const char* typed : {"図.png", "新しい図"}) {
    SCOPED_TRACE(typed);
    saveChoice = SaveChoice{TempPath(QString::fromUtf8(typed))};
    Press(Qt::Key_S);
    EXPECT_TRUE(replaceQuestions.empty());
  }
  // The first name replaced the older picture without a question, since it was typed in full.
  EXPECT_FALSE(olderIsKept());
  EXPECT_EQ(FilesIn(TempFolder()),
            (QStringList{QStringLiteral("図.png"), QStringLiteral("新しい図.png")}));
}

TEST_F(ChartCommandsTest, ACancelledSaveWritesNothingAndSaysNothing) {
  Draw();
  saveChoice = SaveChoice{TempPath(QStringLiteral("図.png"))};
  // A successful save comes first, so there is a remembered folder that the cancelled one could
  // disturb.
  Press(Qt::Key_S);
  ASSERT_EQ(FilesIn(TempFolder()), QStringList{QStringLiteral("図.png")});

  QTemporaryDir other;
  saveChoice.reset();
  Press(Qt::Key_S);
  EXPECT_TRUE(commandReports.empty());
  EXPECT_EQ(FilesIn(TempFolder()), QStringList{QStringLiteral("図.png")});
  EXPECT_TRUE(FilesIn(other.path()).isEmpty());
  Press(Qt::Key_S);
  EXPECT_EQ(QFileInfo(proposals.back()).absolutePath(), TempFolder()) << "still the last folder";
}

TEST_F(ChartCommandsTest, APlaceThatCannotBeWrittenIsToldAndLeavesNothing) {
  // As root a folder's permissions do not stop a write, so the folders here cannot hold files
  // for anyone: one is missing, one is a plain file.
  QFile plain(TempPath(QStringLiteral("メモ.txt")));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  const QString longName = QString(100, QChar(u'長')) + QStringLiteral(".pdf");  // 304 bytes
  const struct {
    const char* name;
    QString folder;
    QString file;
    // Pieces the message must contain, in any order: the file name, the reason and, where the
    // folder is at fault, its path.
    QStringList mustSay;
  } cases[] = {
      {"missing_folder",
       TempPath(QStringLiteral("ない")),
       QStringLiteral("図.pdf"),
       {QStringLiteral("「図.pdf」を保存できませんでした"), QStringLiteral("書き込めません"),
        TempPath(QStringLiteral("ない"))}},
      {"folder_is_a_file",
       TempPath(QStringLiteral("メモ.txt")),
       QStringLiteral("図.pdf"),
       {QStringLiteral("「図.pdf」を保存できませんでした"), QStringLiteral("書き込めません"),
        TempPath(QStringLiteral("メモ.txt"))}},
      {"name_too_long",
       TempFolder(),
       longName,
       {QStringLiteral("「%1」を保存できませんでした").arg(longName),
        QStringLiteral("名前が長すぎます")}},
  };
  Draw();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    commandReports.clear();
    // PDF is chosen to match the suffix in the names, so nothing is added and the message names
    // the file as typed.
    saveChoice = SaveChoice{c.folder + u'/' + c.file, ChartFileFormat::Pdf};
    Press(Qt::Key_S);
    ASSERT_EQ(commandReports.size(), 1u);
    for (const QString& words : c.mustSay) {
      EXPECT_TRUE(commandReports[0].contains(words)) << commandReports[0].toStdString();
    }
    // Only the plain file made at the start may be there, so a partly written chart left behind
    // fails the test.
    EXPECT_EQ(FilesIn(TempFolder()), QStringList{QStringLiteral("メモ.txt")});
    // Cancels one more save just to see its proposal. In the last case the folder itself can be
    // written to, yet it must not be remembered, because the save failed.
    saveChoice.reset();
    Press(Qt::Key_S);
    EXPECT_NE(QFileInfo(proposals.back()).absolutePath(), c.folder) << "a failed folder is kept";
  }
  EXPECT_TRUE(reports.empty()) << "the window's own messages are not involved";
}

TEST_F(ChartCommandsTest, PrintedPageHasTheTitleTheClassesTheModeAndTheChart) {
  const struct {
    const char* name;
    std::function<void()> prepare;  // given on the freshly opened window
    QString header;
    QString footer;  // without spaces
  } cases[] = {
      {"proposed_classes", [this] { Draw(); }, kSampleTitle,
       QStringLiteral("最初の値4階級の幅0.5度数") + WorkbookFileName() +
           QStringLiteral("「サンプル」")},
      {"typed_classes_relative",
       [this] {
         // The order matters: choosing a mode hides the chart, and loading fills the class boxes,
         // so the texts must be typed after the load or they would be overwritten.
         Click("Option2(1)");
         Click("Command2");
         Type("Text1", QStringLiteral("4.2"));
         // Typed in full-width characters, while the footer is expected to show the plain 0.3.
         Type("Text2", QStringLiteral("０．３"));
         Click("Command3");
       },
       kSampleTitle,
       QStringLiteral("最初の値4.2階級の幅0.3相対度数") + WorkbookFileName() +
           QStringLiteral("「サンプル」")},
      // A draw that stops at a box leaves the chart, and the page tells what it was drawn from.
      {"failed_draw_after_a_drawing",
       [this] {
         Draw();
         Type("Text2", QStringLiteral("0"));
         Click("Command3");
         // Makes sure the box really shows the error now, so the 0.5 in the footer can only come
         // from the chart drawn before.
         ASSERT_EQ(Box("Text2")->text(), QStringLiteral("ERROR"));
       },
       kSampleTitle,
       QStringLiteral("最初の値4階級の幅0.5度数") + WorkbookFileName() +
           QStringLiteral("「サンプル」")},
      // The same data under another file name draws the very same chart; the page names the
      // file it now comes from.
      {"same_data_from_another_workbook",
       [this] {
         Draw();
         const QString copy = TempPath(QStringLiteral("三組.xlsx"));
         // QFile::copy does not replace an existing file, so an older copy has to go first.
         QFile::remove(copy);
         ASSERT_TRUE(QFile::copy(QString::fromUtf8(DOSU_SHIPPED_WORKBOOK), copy));
         form().setFileChooser([copy] { return copy; });
         Press(Qt::Key_O);
         // Opening a workbook hides the chart, so the page printed later comes from a new load and
         // draw.
         ASSERT_FALSE(Chart()->isVisible());
         Draw();
       },
       kSampleTitle, QStringLiteral("最初の値4階級の幅0.5度数三組.xlsx「サンプル」")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenShipped();
    c.prepare();
    ASSERT_TRUE(Chart()->isVisible());
    // Removes the page of the case before, so the file found after the key press is the one just
    // printed.
    QFile::remove(printFile);
    Press(Qt::Key_P);
    EXPECT_TRUE(commandReports.empty()) << commandReports.front().toStdString();
    ASSERT_TRUE(QFileInfo::exists(printFile));

    // The header is the page's first line, the footer its last, the chart's texts between.
    const QStringList lines = PdfLinesWithoutSpaces(printFile);
    // With more than two lines the header and footer are different lines and the chart's texts
    // have room between them.
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines.front(), c.header) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines.back(), c.footer) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.join(QString()).contains(QStringLiteral("セトサ")))
        << "the chart's texts as text";
    const QImage page = RasterisedPdfPage(printFile);
    ASSERT_FALSE(page.isNull());
    SaveShot(page, QStringLiteral("printed_") + QString::fromLatin1(c.name));
    EXPECT_GT(page.width(), page.height()) << "a landscape page";
    const std::set<QRgb> colours = ColoursOf(page);
    for (int s = 0; s < kSeriesCount; ++s) {
      EXPECT_EQ(Shows(colours, SeriesQColor(s)), form().lesson().store().isPresent(s)) << s;
    }
  }
}

TEST_F(ChartCommandsTest, TheMonochromeChoiceOfThePrintDialogReachesThePage) {
  const struct {
    const char* name;
    bool isScreenMonochrome;
    // Without a value the dialog leaves the look as it received it. In the last row the screen is
    // monochrome and the dialog says false, so the page must come out without dashes.
    std::optional<bool> dialogChoice;
    bool isPageMonochrome;
  } cases[] = {
      {"colours", false, std::nullopt, false},
      {"chosen_in_the_dialog", false, true, true},
      {"screens_choice_kept", true, std::nullopt, true},
      {"screens_choice_undone", true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenShipped();
    Draw();
    if (c.isScreenMonochrome) Press(Qt::Key_M);
    printMonochrome = c.dialogChoice;
    printDialogMonochrome.clear();
    QFile::remove(printFile);
    Press(Qt::Key_P);
    ASSERT_EQ(printDialogMonochrome, std::vector<bool>{c.isScreenMonochrome})
        << "the dialog starts from the screen's look";
    ASSERT_TRUE(QFileInfo::exists(printFile));
    SaveShot(RasterisedPdfPage(printFile),
             QStringLiteral("printed_look_") + QString::fromLatin1(c.name));
    const std::vector<QColor> dashed = DashedStrokes(printFile);
    // The first series is solid in both looks and says nothing about the choice; the loop below
    // therefore looks at the second and third.
    EXPECT_FALSE(HasDashedStroke(dashed, SeriesQColor(0))) << "the first series stays solid";
    for (int s = 1; s < 3; ++s) {
      EXPECT_EQ(HasDashedStroke(dashed, SeriesQColor(s)), c.isPageMonochrome) << s;
    }
    EXPECT_EQ(form().chartView()->chartStyle().isMonochrome, c.isScreenMonochrome)
        << "a print leaves the screen's look";
  }
}

TEST_F(ChartCommandsTest, APrintThatCannotHappenIsToldAndWritesNothing) {
  const struct {
    const char* name;
    PrintChoice choice;
    const char* printTo;  // under the test's folder
    const char* message;  // empty: nothing is said
  } cases[] = {
      {"cancelled", PrintChoice::Cancel, "印刷.pdf", ""},
      // The handout the dialog offers instead is declined.
      {"no_printer", PrintChoice::NoPrinter, "印刷.pdf", ""},
      {"printer_refuses", PrintChoice::Print, "ない/印刷.pdf", "印刷を始められませんでした"},
  };
  Draw();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    commandReports.clear();
    printChoice = c.choice;
    // The print dialog reads printChoice and printFile only when it is asked, so both can change
    // between cases without opening a new window.
    printFile = TempPath(QString::fromUtf8(c.printTo));
    Press(Qt::Key_P);
    // An empty message stands for silence: cancelling, or declining the handout, is not reported
    // as a failure.
    if (*c.message == '\0') {
      EXPECT_TRUE(commandReports.empty());
    } else {
      ASSERT_EQ(commandReports.size(), 1u);
      EXPECT_TRUE(commandReports[0].contains(QString::fromUtf8(c.message)))
          << commandReports[0].toStdString();
    }
    // This covers the handout as well: handoutPath is still empty, so the offer made without a
    // printer must leave no PDF in the folder.
    EXPECT_TRUE(FilesIn(TempFolder()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(printFile));
  }
}

}  // namespace
}  // namespace dosu::test
