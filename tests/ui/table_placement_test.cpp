// Where the 度数分布表 window opens on screens of the sizes classrooms have: beside the main
// window's controls and chart where the screen has room for it, and whole on the screen always.
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QWidget>

#include "tests/ui/window_fixture.h"
#include "ui/app_settings.h"
#include "ui/frequency_table_window.h"
#include "ui/window_placement.h"

namespace dosu::test {
namespace {

class TablePlacementTest : public WindowTest {
 protected:
  void SetUp() override {
    Settings().clear();
    OpenWith({SimpleSheet()});
  }

  // The main window's controls and chart, on the screen.
  QRect Content() const {
    QWidget* surface = form().centralWidget();
    const QRect children = surface->childrenRect();
    return QRect(surface->mapToGlobal(children.topLeft()), children.size());
  }

  FrequencyTableWindow* OpenTable() {
    Click("Command2");
    Click("Command3");
    QTest::keyClick(&form(), Qt::Key_T, Qt::ControlModifier);
    FrequencyTableWindow* table = form().tableWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(table));
    return table;
  }
};

TEST_F(TablePlacementTest, OpensBesideTheControlsAndTheChartWhereTheScreenHasRoom) {
  const QRect available = form().screen()->availableGeometry();
  ASSERT_GE(available.width(), 1900) << "run on a full-HD screen";
  // At actual size the window leaves a strip on the right and one below.
  ASSERT_LT(Content().right(), 1400);
  FrequencyTableWindow* table = OpenTable();
  const QRect placed = table->frameGeometry();
  EXPECT_FALSE(placed.intersects(Content()))
      << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
  EXPECT_TRUE(available.contains(placed));
  EXPECT_GE(table->width(), table->minimumSizeHint().width());
  table->grab().save(QStringLiteral("table_beside_the_window.png"));
  // In the narrow strip the representative values stand below the table, and neither needs
  // the window to scroll sideways.
  auto* classes = table->findChild<QTableWidget*>(QStringLiteral("classes"));
  auto* values = table->findChild<QTableWidget*>(QStringLiteral("representativeValues"));
  ASSERT_NE(classes, nullptr);
  ASSERT_NE(values, nullptr);
  ASSERT_LT(table->width(), classes->minimumWidth() + values->minimumWidth());
  EXPECT_GE(values->mapTo(table, QPoint(0, 0)).y(),
            classes->mapTo(table, QPoint(0, classes->height())).y());
  auto* scroll = table->findChild<QScrollArea*>(QStringLiteral("tableScroll"));
  ASSERT_NE(scroll, nullptr);
  EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
}

TEST_F(TablePlacementTest, StaysWholeOnTheScreenWhereThereIsNoRoomBeside) {
  // Maximised and zoomed to fill the window, the controls and the chart take the whole screen.
  ShowMaximizedWindow(form());
  QApplication::processEvents();
  QTest::keyClick(&form(), Qt::Key_9, Qt::ControlModifier);
  QApplication::processEvents();
  ASSERT_GT(Content().width(), 1800);
  const QRect available = form().screen()->availableGeometry();
  FrequencyTableWindow* table = OpenTable();
  EXPECT_TRUE(available.contains(table->frameGeometry()));
  // Over the chart's right part rather than over the buttons on the left.
  EXPECT_GT(table->frameGeometry().center().x(), Content().center().x());
}

// At three times the text, every column shows its header and its cells whole; what does not
// fit the window scrolls.
TEST_F(TablePlacementTest, ColumnsAreNeverCutAtAnyTextSize) {
  FrequencyTableWindow* table = OpenTable();
  auto* series = table->findChild<QComboBox*>(QStringLiteral("seriesChoice"));
  ASSERT_NE(series, nullptr);
  series->setCurrentIndex(series->count() - 1);  // all side by side
  emit series->activated(series->count() - 1);
  for (int step = 0; step < 6; ++step) table->ZoomText(1);
  ASSERT_DOUBLE_EQ(table->textZoom(), 3);
  QApplication::processEvents();
  table->grab().save(QStringLiteral("table_text_3x.png"));
  for (const char* name : {"classes", "representativeValues"}) {
    SCOPED_TRACE(name);
    auto* grid = table->findChild<QTableWidget*>(QString::fromUtf8(name));
    ASSERT_NE(grid, nullptr);
    const QHeaderView& header = *grid->horizontalHeader();
    EXPECT_GE(header.height(), header.sizeHint().height()) << "two-line headers whole";
    for (int c = 0; c < grid->columnCount(); ++c) {
      EXPECT_GE(grid->columnWidth(c), header.sectionSizeHint(c)) << "header of column " << c;
      for (int r = 0; r < grid->rowCount(); ++r) {
        const QTableWidgetItem* item = grid->item(r, c);
        if (item == nullptr) continue;
        const int needed = QFontMetrics(item->font()).horizontalAdvance(item->text());
        EXPECT_GE(grid->columnWidth(c), needed) << "row " << r << " column " << c;
        EXPECT_GE(grid->rowHeight(r), QFontMetrics(item->font()).height()) << "row " << r;
      }
    }
    // The table is as wide as its columns, and shows its headers and a few rows; what the
    // window cannot hold scrolls.
    EXPECT_GE(grid->viewport()->width(), header.length());
    int rowsShown = 0;
    for (int r = 0; r < grid->rowCount(); ++r) {
      rowsShown += grid->rowViewportPosition(r) + grid->rowHeight(r) <= grid->viewport()->height();
    }
    EXPECT_GE(rowsShown, std::min(grid->rowCount(), 5));
  }
  const auto* notes = table->findChild<QLabel*>(QStringLiteral("notes"));
  ASSERT_NE(notes, nullptr);
  EXPECT_GE(notes->height(), notes->heightForWidth(notes->width())) << "every line of the notes";
}

}  // namespace
}  // namespace dosu::test
