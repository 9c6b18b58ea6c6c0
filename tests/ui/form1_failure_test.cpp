// Commands that cannot do their work: they say why, naming the file or the sheet, and leave the
// window exactly as it was.
#include <QFile>
#include <functional>

#include <QLabel>
#include <QTableWidget>
#include "chart/chart_model.h"

#include "tests/ui/window_fixture.h"
#include "ui/data_layout_page.h"

namespace dosu::test {
namespace {

// Everything of the window that a failed command must leave alone.
struct WindowPicture {
  QString title;
  QColor stripColour;
  QString text1, text2;
  bool areBoxesVisible;
  std::vector<QString> summary;
  bool isSummaryVisible;
  bool isChartVisible;
  std::vector<PrintedText> chartTexts;
  bool isDrawEnabled;
  std::u16string sheet;
  // The defaulted comparison takes in each member, so a new field is compared at once, provided
  // that Picture also fills it.
  friend bool operator==(const WindowPicture&, const WindowPicture&) = default;
};

// The tests here share one pattern: bring the window into a known state, take a Picture, spoil
// something, click, and compare a second Picture with the first. Messages are checked through the
// reports list, which is not part of the picture.
class FailureTest : public WindowTest {
 protected:
  WindowPicture Picture() const {
    // The values are given by position, so they must stay in the order of the fields in
    // WindowPicture. The empty braces hold the place of the summary, which is filled in just
    // below.
    WindowPicture p{Label("Label1")->text(),
                    Background("Label1"),
                    Box("Text1")->text(),
                    Box("Text2")->text(),
                    Box("Text1")->isVisible(),
                    {},
                    Summary()->isVisible(),
                    Chart()->isVisible(),
                    form().lesson().chart().canvas.texts(),
                    Button("Command3")->isEnabled(),
                    form().lesson().selectedSheet()};
    p.summary = SummaryTexts();
    return p;
  }

  // A window that has loaded and drawn, with an edited box, so a failure has much to spoil.
  void OpenDrawnWindow() {
    OpenWith({SimpleSheet()});
    Click("Command2");
    Click("Command3");
    // Typed but not drawn. A load would write 12 into this box, so the 11 shows whether a failed
    // command has touched the boxes.
    Type("Text1", QStringLiteral("11"));
    // A test that calls this more than once has to clear the reports first. An assertion in a
    // helper ends the helper alone, not the test that called it.
    ASSERT_TRUE(reports.empty());
  }

  QString Path() const { return QString::fromStdString(WorkbookPath().string()); }
};

TEST_F(FailureTest, AFailedLoadSaysWhyAndLeavesTheWindowAsItWas) {
  struct Case {
    const char* name;
    std::function<void()> spoil;  // after the drawn window is pictured
    const char* sheetButton;      // chosen before the picture, or nullptr
    QString named;                // what the message must name; empty for the workbook's path
  };
  const Case cases[] = {
      {"the workbook is gone", [this] { std::filesystem::remove(WorkbookPath()); }, nullptr, {}},
      {"the sheet is missing", [] {}, "Option1(2)", QStringLiteral("データ２")},
      {"the file is no workbook",
       [this] {
         // Replaces the workbook with plain comma-separated text under the same name, so the file
         // exists and can be read but is not a workbook.
         QFile file(Path());
         ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
         file.write("最小値,最大値\n1,2\n");
       },
       nullptr,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports.clear();
    OpenDrawnWindow();
    // Choosing a sheet returns the window to its start picture, so the click comes before the
    // picture is taken and the change is not blamed on the failed load.
    if (c.sheetButton) Click(c.sheetButton);
    const WindowPicture before = Picture();
    c.spoil();

    Click("Command2");

    ASSERT_EQ(reports.size(), 1u);
    const QString named = c.named.isEmpty() ? Path() : c.named;
    EXPECT_TRUE(reports[0].contains(named)) << reports[0].toStdString();
    EXPECT_TRUE(Picture() == before);
    // The choice of the sheet had disabled the draw button, and a failed load must not enable it,
    // as there is nothing to draw.
    if (c.sheetButton) EXPECT_FALSE(Button("Command3")->isEnabled());
  }
}

TEST_F(FailureTest, TheWindowStaysUsableAfterAFailedLoad) {
  OpenDrawnWindow();
  std::filesystem::remove(WorkbookPath());
  Click("Command2");
  WriteTestWorkbook(WorkbookPath(), {SimpleSheet()});

  Click("Command2");

  // The one report comes from the first click; the load after the workbook was written again adds
  // none.
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(Label("Label1")->text(), QStringLiteral("小テストの点数"));
}

TEST_F(FailureTest, HintOpensTheWorkbookAndChangesNothing) {
  OpenDrawnWindow();
  const WindowPicture before = Picture();

  Click("Command6");

  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(Path()));
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(Picture() == before);
}

TEST_F(FailureTest, HintBeforeAnyLoadChangesNothing) {
  OpenWith({SimpleSheet()});
  const WindowPicture before = Picture();
  Click("Command6");
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(Picture() == before);
}

TEST_F(FailureTest, HintWithoutAProgramForTheFileShowsTheLayoutInsideTheProgram) {
  // The opener now answers that it failed, yet still records the address, which is why opened
  // holds one entry below.
  openerSucceeds = false;
  OpenDrawnWindow();
  const WindowPicture before = Picture();

  Click("Command6");

  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(reports.empty()) << "no message box: the page itself says why it shows";
  auto* page = form().findChild<DataLayoutPage*>();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
  EXPECT_EQ(page->windowTitle(), QStringLiteral("データの作り方"));
  const auto* notice = page->findChild<QLabel*>(QStringLiteral("notice"));
  ASSERT_NE(notice, nullptr);
  // The opposite of opening this page from help, where the same label stays hidden. The notice
  // names the workbook that could not be shown.
  EXPECT_TRUE(notice->isVisible());
  EXPECT_TRUE(notice->text().contains(Path())) << notice->text().toStdString();
  // The picture is the sample sheet's own corner: its title in A1, its names in row 1.
  const auto* cells = page->findChild<QTableWidget*>(QStringLiteral("sampleCells"));
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->item(0, 0)->text(), QStringLiteral("小テストの点数"));
  EXPECT_EQ(cells->item(0, 1)->text(), QStringLiteral("一組"));
  EXPECT_EQ(cells->item(0, 2)->text(), QStringLiteral("二組"));
  EXPECT_EQ(cells->item(1, 1)->text(), QStringLiteral("27"));
  EXPECT_EQ(cells->item(3, 2)->text(), QString()) << "二組 has two values";
  EXPECT_TRUE(Picture() == before);
  page->grab().save(QStringLiteral("data_layout_page.png"));
}

TEST_F(FailureTest, AHintThatFindsNoSampleSheetSaysWhyOpensNothingAndChangesNothing) {
  struct Case {
    const char* name;
    std::function<void()> prepare;  // opens the window in the state the hint meets
    std::function<void()> spoil;    // after the window is pictured
    QString named;                  // what the message must name; empty for the workbook's path
  };
  const Case cases[] = {
      {"the workbook is gone",
       [this] { OpenDrawnWindow(); },
       [this] { std::filesystem::remove(WorkbookPath()); },
       {}},
      {"no sample sheet",
       [this] {
         // The workbook has the chosen sheet and loads without a report, but it holds no sample
         // sheet. The hint depends on the sample sheet and not on the sheet in use, so it still
         // has to fail.
         OpenWith({SimpleSheet("データ１")});
         Click("Option1(1)");
         Click("Command2");
         ASSERT_TRUE(reports.empty());
       },
       [] {}, QStringLiteral("サンプル")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports.clear();
    opened.clear();
    c.prepare();
    const WindowPicture before = Picture();
    c.spoil();

    Click("Command6");

    // The sample sheet is looked for before the opener is called, so a failed search leaves this
    // list empty.
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(reports.size(), 1u);
    const QString named = c.named.isEmpty() ? Path() : c.named;
    EXPECT_TRUE(reports[0].contains(named)) << reports[0].toStdString();
    EXPECT_TRUE(Picture() == before);
  }
}

TEST_F(FailureTest, AFailureInsideAHandlerIsReportedInsteadOfEndingTheProgram) {
  OpenDrawnWindow();
  // The exception leaves the opener in the middle of the click handler. Its text must arrive in a
  // report, and the click must return normally to the test.
  form().setOpener([](const QUrl&) -> bool { throw std::runtime_error("launcher crashed"); });

  Click("Command6");

  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].contains(QStringLiteral("launcher crashed")));
  // A draw with the 11 still in the start box is valid, as 11 lies below the smallest value of 12,
  // so it adds no second report.
  Click("Command3");
  EXPECT_EQ(reports.size(), 1u) << "the window goes on working";
  EXPECT_TRUE(Chart()->isVisible());
}

}  // namespace
}  // namespace dosu::test
