// Every sheet of the workbook that ships with the program, loaded and drawn in both modes.
#include <QDir>

#include "tests/ui/summary_ink.h"
#include "tests/ui/window_fixture.h"

namespace dosu::test {
namespace {

// Drives the main window over the workbook at DOSU_SHIPPED_WORKBOOK with the clicks a user makes:
// a sheet button, Command2 to load, then Command3 to draw. SetUp opens that workbook anew for each
// test. Messages gather in the fixture's reports and opened addresses in its opened, so an empty
// reports means that the steps so far raised no complaint.
class ShippedWorkbookTest : public WindowTest {
 protected:
  void SetUp() override { Open(std::filesystem::u8path(DOSU_SHIPPED_WORKBOOK)); }
};

TEST_F(ShippedWorkbookTest, EverySheetLoadsAndDrawsInBothModes) {
  for (int i = 0; i < 6; ++i) {
    const std::string sheet = "Option1(" + std::to_string(i) + ")";
    SCOPED_TRACE(sheet);
    Click(sheet.c_str());
    // The previous turn of the loop ended in Option2(1), so the mode is set back before the next
    // sheet is loaded.
    Click("Option2(0)");
    Click("Command2");
    // The message is streamed only when the check fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(reports.empty()) << reports.front().toStdString();
    EXPECT_FALSE(Label("Label1")->text().isEmpty());
    ASSERT_EQ(Summary()->texts().size(), 6u) << "the words and the number of three lines";

    Click("Command3");
    EXPECT_NE(Box("Text1")->text(), QStringLiteral("エラー"));
    EXPECT_NE(Box("Text2")->text(), QStringLiteral("エラー"));
    EXPECT_NE(Box("Text2")->text(), QStringLiteral("ERROR"));
    EXPECT_TRUE(Chart()->isVisible());
    // Kept from the first mode's draw: the same start and width must give the same classes in the
    // other mode.
    const int classes = form().lesson().analysis().classCount;

    Click("Option2(1)");
    Click("Command3");
    EXPECT_TRUE(Chart()->isVisible());
    EXPECT_EQ(form().lesson().analysis().classCount, classes);
    // Whole percentages of each present series stay within 0..100.
    for (int s = 0; s < kSeriesCount; ++s) {
      if (!form().lesson().store().isPresent(s)) continue;
      for (int c = 0; c < classes; ++c) {
        EXPECT_GE(form().lesson().analysis().table[s][c], 0);
        EXPECT_LE(form().lesson().analysis().table[s][c], 100);
      }
    }
    EXPECT_TRUE(reports.empty());
  }
}

TEST_F(ShippedWorkbookTest, TheSummaryOfSheetThreeFitsItsPanel) {
  Click("Option1(3)");  // データ３
  Click("Command2");
  ASSERT_TRUE(reports.empty());
  ASSERT_EQ(SummaryTexts().size(), 6u);
  EXPECT_EQ(SummaryTexts()[4], QStringLiteral("最大の度数"));
  EXPECT_EQ(SummaryTexts()[5], QStringLiteral("５００"));
  const QImage image = Summary()->grab().toImage();
  ASSERT_TRUE(QDir().mkpath(QStringLiteral(DOSU_SHOTS_DIR)));
  image.save(QStringLiteral(DOSU_SHOTS_DIR "/summary_sheet_three.png"));
  // Compared with an empty list instead of by size, so a failure prints the faults themselves.
  EXPECT_EQ(SummaryInkFaults(*Summary(), image), std::vector<std::string>{});
}

TEST_F(ShippedWorkbookTest, TheSampleSheetShowsItsPresetsInTheBoxes) {
  // No sheet button is clicked first: the test relies on the sample sheet being selected when the
  // workbook opens.
  Click("Command2");
  EXPECT_EQ(Label("Label1")->text(), QStringLiteral("アヤメの花のがくの長さ"));
  // Presets show in their plain form, made full-width, without the sign blank.
  EXPECT_EQ(Box("Text1")->text(), QStringLiteral("４"));
  EXPECT_EQ(Box("Text2")->text(), QStringLiteral("０．５"));
}

TEST_F(ShippedWorkbookTest, HintOpensTheShippedWorkbook) {
  Click("Command6");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(QString::fromUtf8(DOSU_SHIPPED_WORKBOOK)));
  EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace dosu::test
