#include "ui/data_check_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/number_text.h"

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
  table_->setColumnCount(5);
  table_->setHorizontalHeaderLabels({QStringLiteral("系列"), QStringLiteral("セル"),
                                     QStringLiteral("シートの値"), QStringLiteral("読んだ値"),
                                     QStringLiteral("注意")});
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
  const DataCheck& check = lesson_.dataCheck();
  table_->setRowCount(0);
  if (check.sheet.empty()) {
    heading_->setText(
        QStringLiteral("①「データの読み込み」でシートを読み込むと、読み込んだ"
                       "セルの一覧をここに表示します。"));
    return;
  }
  QString text = QStringLiteral("シート「%1」").arg(Q(check.sheet));
  text += check.notice.empty() ? QStringLiteral("：思わぬ読み方をしたセルはありません。")
                               : QStringLiteral("\n") + Q(check.notice);
  heading_->setText(text);
  const auto addRow = [this](const QString& series, const CheckedCell& cell, bool isName) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    QString read = cell.value ? Q(ValueText(Value(*cell.value))) : QStringLiteral("（読まない）");
    if (isName) read = QStringLiteral("（系列の名前）");
    const QString note = cell.note ? Q(std::u16string(CellNoteText(*cell.note))) : QString();
    const QStringList texts = {series, Q(cell.ref), Q(cell.shown), read, note};
    for (int c = 0; c < texts.size(); ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      if (cell.note) item->setBackground(kMarkedRow);
      table_->setItem(row, c, item);
    }
  };
  for (const CheckedSeries& series : check.series) {
    const QString name = series.isPresent ? Q(series.name.shown) : QStringLiteral("（名前なし）");
    if (series.isPresent) addRow(name, series.name, true);
    for (const CheckedCell& cell : series.cells) addRow(name, cell, false);
  }
  table_->resizeColumnsToContents();
}

void DataCheckWindow::CopyList() {
  QGuiApplication::clipboard()->setText(Q(DataCheckText(lesson_.dataCheck())));
}

}  // namespace dosu
