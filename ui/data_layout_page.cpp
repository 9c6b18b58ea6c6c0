/*
 * Builds a dialog that explains how to lay out a sheet: a notice line, a picture of sample cells,
 * the rules and a close button. The constructor gets all of its wording and cells from one guide
 * built from the workbook, and the guide is not kept afterwards. The cells are filled and fitted
 * before the table's size is fixed, because that size is the sum of the fitted columns and rows.
 * Later only the notice changes, through setNotice.
 */
#include "ui/data_layout_page.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/data_guide.h"
#include "ui/qt_text.h"

namespace dosu {

namespace {

// Cells are indexed without a check: the guide needs a row of cells for each table row, and each
// of them at least as many cells as there are column names.
void FillCells(QTableWidget& table, const DataGuide& guide) {
  for (int row = 0; row < table.rowCount(); ++row) {
    for (int column = 0; column < table.columnCount(); ++column) {
      const GuideCell& cell = guide.cells[row][column];
      auto* item = new QTableWidgetItem(ToQString(cell.text));
      // Enabled alone keeps the normal text colour while the cell can be neither edited nor
      // selected.
      item->setFlags(Qt::ItemIsEnabled);
      const Rgb colour = GuideCellColour(cell.role);
      item->setBackground(QColor(colour.red, colour.green, colour.blue));
      if (cell.role == GuideCellRole::Value) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
      table.setItem(row, column, item);
    }
  }
}

// The guide's texts are plain, so they are escaped and a "<" shows as typed. Passing both texts to
// one arg call fills the places in a single pass; with chained calls a "%2" inside the first text
// would be replaced too.
QString RulesHtml(const DataGuide& guide) {
  QString table;
  for (const GuideRule& rule : guide.rules) {
    table += QStringLiteral("<tr><td style='padding-right:18px'><b>%1</b></td><td>%2</td></tr>")
                 .arg(ToQString(rule.place).toHtmlEscaped(), ToQString(rule.text).toHtmlEscaped());
  }
  return QStringLiteral("<table>%1</table><p>%2</p>")
      .arg(table, ToQString(guide.closing).toHtmlEscaped());
}

}  // namespace

DataLayoutPage::DataLayoutPage(const std::filesystem::path& workbook, QWidget* parent)
    : QDialog(parent) {
  const DataGuide guide = BuildDataGuide(workbook);
  setObjectName(QStringLiteral("DataLayoutPage"));
  setWindowTitle(ToQString(guide.title));
  setAccessibleName(ToQString(guide.title));
  setAccessibleDescription(ToQString(guide.description));

  notice_ = new QLabel(this);
  notice_->setObjectName(QStringLiteral("notice"));
  notice_->setWordWrap(true);
  notice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  notice_->hide();

  auto* caption = new QLabel(ToQString(guide.caption), this);

  const int rows = static_cast<int>(guide.cells.size());
  const int columns = static_cast<int>(guide.columnNames.size());
  cells_ = new QTableWidget(rows, columns, this);
  cells_->setObjectName(QStringLiteral("sampleCells"));
  cells_->setAccessibleName(ToQString(guide.cellsName));
  QStringList headings;
  for (const std::u16string& name : guide.columnNames) headings << ToQString(name);
  cells_->setHorizontalHeaderLabels(headings);
  FillCells(*cells_, guide);
  cells_->setFocusPolicy(Qt::NoFocus);
  cells_->setSelectionMode(QAbstractItemView::NoSelection);
  // With the scroll bars off, a cell beyond the fixed size below could not be reached, so that
  // size has to take in every row and column.
  cells_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cells_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cells_->resizeColumnsToContents();
  cells_->resizeRowsToContents();
  // The whole corner shows at once, as on a spreadsheet's screen.
  int width = cells_->verticalHeader()->width() + 2 * cells_->frameWidth();
  // For example, a header 30 wide, a frame of 1 and three columns of 80 give 30 + 2 + 240 = 272.
  for (int c = 0; c < columns; ++c) width += cells_->columnWidth(c);
  int height = cells_->horizontalHeader()->height() + 2 * cells_->frameWidth();
  for (int r = 0; r < rows; ++r) height += cells_->rowHeight(r);
  cells_->setFixedSize(width, height);

  rules_ = new QLabel(RulesHtml(guide), this);
  rules_->setObjectName(QStringLiteral("rules"));
  rules_->setTextFormat(Qt::RichText);
  rules_->setWordWrap(true);
  rules_->setAccessibleName(ToQString(guide.rulesName));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる"));
  // Close has the reject role in a button box, so its click arrives as rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(notice_);
  layout->addWidget(caption);
  layout->addWidget(cells_, 0, Qt::AlignLeft);
  layout->addWidget(rules_);
  layout->addWidget(buttons);
  // A narrow table would squeeze the wrapped rules into a tall column: at a table width of 272
  // they still get 520, at 700 they get 700.
  rules_->setMinimumWidth(std::max(width, 520));
}

// A hidden label takes no room in the layout, so without a notice the caption moves up to the top.
void DataLayoutPage::setNotice(const QString& notice) {
  notice_->setText(notice);
  notice_->setVisible(!notice.isEmpty());
}

// The text comes back as the HTML set on the label, tags and escaped characters included.
QString DataLayoutPage::RulesText() const { return rules_->text(); }

}  // namespace dosu
