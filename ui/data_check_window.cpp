/*
 * Lists the cells of the loaded sheet in a read-only table under a heading and copies the same
 * list as text. The constructor builds the widgets once and ends in Refresh, which rebuilds the
 * heading and the rows from the lesson. Open refreshes again before it brings the window to the
 * front. The lesson is held by reference, so it must outlive this window.
 */
#include "ui/data_check_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/data_check_list.h"

namespace dosu {

namespace {

// A marked cell stands out in the list as a highlighter would mark it on paper.
const QColor kMarkedRow(255, 243, 176);

QString Q(const std::u16string& text) { return QString::fromStdU16String(text); }

}  // namespace

DataCheckWindow::DataCheckWindow(const Lesson& lesson, QWidget* parent)
    : QWidget(parent, Qt::Window), lesson_(lesson) {
  setObjectName(QStringLiteral("dataCheckWindow"));
  setWindowTitle(QStringLiteral("データの確認"));
  resize(820, 600);
  auto* layout = new QVBoxLayout(this);
  heading_ = new QLabel(this);
  heading_->setWordWrap(true);
  heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(heading_);
  table_ = new QTableWidget(this);
  // Refresh writes five texts into each row, so a further column means changing this count,
  // kDataCheckColumns and those texts together.
  table_->setColumnCount(5);
  QStringList columns;
  for (std::u16string_view column : kDataCheckColumns)
    columns << QString::fromStdU16String(std::u16string(column));
  table_->setHorizontalHeaderLabels(columns);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setAccessibleName(QStringLiteral("読み込んだセルの一覧"));
  layout->addWidget(table_, 1);
  auto* copy = new QAction(QStringLiteral("一覧をコピー"), this);
  copy->setObjectName(QStringLiteral("copyDataCheck"));
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WindowShortcut);
  connect(copy, &QAction::triggered, this, &DataCheckWindow::CopyList);
  addAction(copy);
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
  table_->addAction(copy);
  Refresh();
}

void DataCheckWindow::Open() {
  Refresh();
  show();
  raise();
  activateWindow();
}

QString DataCheckWindow::heading() const { return heading_->text(); }

void DataCheckWindow::Refresh() {
  const DataCheckList list = BuildDataCheckList(lesson_);
  heading_->setText(Q(list.heading));
  // A shorter list drops the surplus rows here, and an empty one leaves just the heading and the
  // column titles. In rows that stay, setItem deletes the old item, so repeated refreshes do not
  // pile up items.
  table_->setRowCount(static_cast<int>(list.rows.size()));
  for (int r = 0; r < table_->rowCount(); ++r) {
    const DataCheckRow& row = list.rows[static_cast<std::size_t>(r)];
    const QStringList texts = {Q(row.series), Q(row.cell), Q(row.shown), Q(row.read), Q(row.note)};
    for (int c = 0; c < texts.size(); ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      if (row.isMarked) item->setBackground(kMarkedRow);
      table_->setItem(r, c, item);
    }
  }
  table_->resizeColumnsToContents();
}

// The text is built from the lesson, not from the table, so the whole list is copied whatever is
// selected.
void DataCheckWindow::CopyList() {
  QGuiApplication::clipboard()->setText(Q(DataCheckText(lesson_.dataCheck())));
}

}  // namespace dosu
