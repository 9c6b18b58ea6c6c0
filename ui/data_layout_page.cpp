#include "ui/data_layout_page.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "app/sheet_names.h"
#include "core/number_text.h"
#include "core/series_store.h"
#include "ui/control_fonts.h"
#include "ui/qt_text.h"
#include "workbook/load_sheet.h"

namespace dosu {

namespace {

// The corner of the sheet the picture shows: column A, three series and the first values.
constexpr int kShownSeries = 3;
constexpr int kShownValueRows = 5;
constexpr int kShownRows = 1 + kShownValueRows + 1;  // names, values, and a row of "…"
constexpr int kShownColumns = 1 + kShownSeries + 1;  // A, the series, and one empty column

// What a cell of the picture is, for its colour.
enum class CellRole { Heading, Name, Value, Empty };

QColor RoleColour(CellRole role) {
  switch (role) {
    case CellRole::Heading:
      return QColor(255, 242, 204);  // pale yellow: title and units
    case CellRole::Name:
      return QColor(221, 235, 247);  // pale blue: the series' names
    case CellRole::Value:
      return QColor(255, 255, 255);
    case CellRole::Empty:
      return QColor(242, 242, 242);
  }
  return Qt::white;
}

QString Text(const Value& value) { return ToQString(ValueText(value)); }

std::optional<SeriesStore> ReadSample(const std::filesystem::path& workbook) {
  SeriesStore store;
  if (LoadSheet(workbook, kSampleSheet, store)) return std::nullopt;
  return store;
}

void SetCell(QTableWidget& table, int row, int column, const QString& text, CellRole role) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  item->setBackground(RoleColour(role));
  if (role == CellRole::Value) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  table.setItem(row, column, item);
}

// Column A's cells: what the sheet holds there, or what belongs there.
void FillColumnA(QTableWidget& table, const SeriesStore* sample) {
  const QString fallback[] = {QStringLiteral("グラフのタイトル"), QStringLiteral("(横軸の単位)"),
                              QStringLiteral("(縦軸の単位)")};
  const Value* cells[] = {sample ? &sample->title : nullptr,
                          sample ? &sample->horizontalUnit : nullptr,
                          sample ? &sample->verticalUnit : nullptr};
  for (int row = 0; row < 3; ++row) {
    SetCell(table, row, 0, cells[row] ? Text(*cells[row]) : fallback[row], CellRole::Heading);
  }
  for (int row = 3; row < kShownRows; ++row) SetCell(table, row, 0, QString(), CellRole::Empty);
}

void FillSeries(QTableWidget& table, const SeriesStore* sample) {
  for (int s = 0; s < kShownSeries; ++s) {
    const int column = 1 + s;
    // A sheet that was read shows its own cells, empty ones too; without one, what belongs there.
    const bool isRead = sample != nullptr;
    const bool isPresent = isRead && sample->isPresent(s);
    SetCell(table, 0, column,
            isPresent ? Text(sample->names[s])
                      : (isRead ? QString() : QStringLiteral("系列%1の名前").arg(s + 1)),
            CellRole::Name);
    for (int k = 0; k < kShownValueRows; ++k) {
      // Slot 1 holds row 2, the first value.
      const bool hasValue = isPresent && k < sample->counts[s];
      SetCell(table, 1 + k, column,
              hasValue ? Text(sample->raw[s][k + 1]) : (isRead ? QString() : QStringLiteral("値")),
              CellRole::Value);
    }
    SetCell(table, kShownRows - 1, column, QStringLiteral("⋮"), CellRole::Value);
  }
  for (int row = 0; row < kShownRows; ++row) {
    SetCell(table, row, kShownColumns - 1, QString(), CellRole::Empty);
  }
}

QString Rules() {
  const QString rows[][2] = {
      {QStringLiteral("A1"), QStringLiteral("グラフのタイトル（画面の上の帯に出ます）")},
      {QStringLiteral("A2"), QStringLiteral("測ったものの単位、たとえば「cm」")},
      {QStringLiteral("A3"), QStringLiteral("度数の単位、たとえば「本」")},
      {QStringLiteral("A4、A5"),
       QStringLiteral("なくてもかまいません。書くと、最初の値と階級の幅の案になります")},
      {QStringLiteral("1行目（B1〜M1）"),
       QStringLiteral("系列の名前。B列から右へ %1 系列まで").arg(kSeriesCount)},
      {QStringLiteral("2行目から下"),
       QStringLiteral("その系列の値を上から順に、1 系列 %1 個まで。最初の空のセルで系列が"
                      "終わります")
           .arg(kMaxValuesPerSeries)},
  };
  QString table;
  for (const auto& row : rows) {
    table += QStringLiteral("<tr><td style='padding-right:18px'><b>%1</b></td><td>%2</td></tr>")
                 .arg(row[0].toHtmlEscaped(), row[1].toHtmlEscaped());
  }
  QStringList sheets;
  for (const std::u16string_view name : kSheetNames) sheets << ToQString(std::u16string(name));
  return QStringLiteral(
             "<table>%1</table>"
             "<p>シートの名前は %2 の %3 つです。1 枚のシートに 1 つの表を作り、"
             "Excel ブック（.xlsx）として保存してください。保存したブックは"
             "「ブックを開く」（Ctrl+O）で開くか、この画面にドラッグします。</p>")
      .arg(table, sheets.join(QStringLiteral("、")), QString::number(sheets.size()));
}

}  // namespace

DataLayoutPage::DataLayoutPage(const std::filesystem::path& workbook, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("DataLayoutPage"));
  setWindowTitle(QStringLiteral("データの作り方"));
  setAccessibleName(QStringLiteral("データの作り方"));
  setAccessibleDescription(
      QStringLiteral("データのシートの作り方を、サンプルのシートで示します。"));

  notice_ = new QLabel(this);
  notice_->setObjectName(QStringLiteral("notice"));
  notice_->setWordWrap(true);
  notice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  notice_->hide();

  auto* caption = new QLabel(QStringLiteral("サンプルのシート「%1」の左上の部分:")
                                 .arg(ToQString(std::u16string(kSampleSheet))),
                             this);

  const std::optional<SeriesStore> sample = ReadSample(workbook);
  cells_ = new QTableWidget(kShownRows, kShownColumns, this);
  cells_->setObjectName(QStringLiteral("sampleCells"));
  cells_->setAccessibleName(QStringLiteral("サンプルのシートのセル"));
  QStringList columns;
  for (int c = 0; c < kShownColumns; ++c) columns << QString(QChar(u'A' + c));
  cells_->setHorizontalHeaderLabels(columns);
  FillColumnA(*cells_, sample ? &*sample : nullptr);
  FillSeries(*cells_, sample ? &*sample : nullptr);
  cells_->setFocusPolicy(Qt::NoFocus);
  cells_->setSelectionMode(QAbstractItemView::NoSelection);
  cells_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cells_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cells_->resizeColumnsToContents();
  cells_->resizeRowsToContents();
  // The whole corner shows at once, as on a spreadsheet's screen.
  int width = cells_->verticalHeader()->width() + 2 * cells_->frameWidth();
  for (int c = 0; c < kShownColumns; ++c) width += cells_->columnWidth(c);
  int height = cells_->horizontalHeader()->height() + 2 * cells_->frameWidth();
  for (int r = 0; r < kShownRows; ++r) height += cells_->rowHeight(r);
  cells_->setFixedSize(width, height);

  rules_ = new QLabel(Rules(), this);
  rules_->setObjectName(QStringLiteral("rules"));
  rules_->setTextFormat(Qt::RichText);
  rules_->setWordWrap(true);
  rules_->setAccessibleName(QStringLiteral("シートの作り方の決まり"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(notice_);
  layout->addWidget(caption);
  layout->addWidget(cells_, 0, Qt::AlignLeft);
  layout->addWidget(rules_);
  layout->addWidget(buttons);
  rules_->setMinimumWidth(std::max(width, 520));
}

void DataLayoutPage::setNotice(const QString& notice) {
  notice_->setText(notice);
  notice_->setVisible(!notice.isEmpty());
}

QString DataLayoutPage::RulesText() const { return rules_->text(); }

}  // namespace dosu
