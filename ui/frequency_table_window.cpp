#include "ui/frequency_table_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "app/table_status.h"
#include "core/class_table_text.h"
#include "core/report_grid.h"
#include "ui/app_settings.h"
#include "ui/qt_text.h"
#include "ui/saved_file.h"

namespace dosu {

namespace {

// Settings key of the folder last saved to; SaveCsv reads and writes it.
const QString kFolderKey = QStringLiteral("frequencyTable/folder");
// The text sizes the zoom keys step through; the first is the desktop's own.
constexpr std::array<double, 7> kTextZooms = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};
// Stands in the series list's item data beside the real series ids, so no series may have the id
// -1.
constexpr int kAllSeries = -1;

// Leaves out the editable flag, so cells can be selected but not changed. The item has no owner
// until setItem hands it to a table.
QTableWidgetItem* Cell(const QString& text, bool isNumber) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(Qt::AlignVCenter | (isNumber ? Qt::AlignRight : Qt::AlignLeft));
  return item;
}

}  // namespace

// Qt::Window makes this a window of its own although it has a parent. The font is kept before any
// zoom as the base for all text sizes, and Refresh comes last because it writes into the controls.
FrequencyTableWindow::FrequencyTableWindow(const Lesson& lesson, QWidget* parent)
    : QWidget(parent, Qt::Window),
      lesson_(lesson),
      chooseSaveFile_([](QWidget* owner, const QString& proposed) {
        return QFileDialog::getSaveFileName(owner, QStringLiteral("度数分布表をCSVで保存"),
                                            proposed, QStringLiteral("CSVファイル (*.csv)"));
      }),
      reporter_([this](const QString& message) {
        QMessageBox::warning(this, QStringLiteral("度数分布表"), message);
      }) {
  setObjectName(QStringLiteral("FrequencyTableWindow"));
  setWindowTitle(QStringLiteral("度数分布表"));
  designedFont_ = font();
  BuildControls();
  Refresh();
}

void FrequencyTableWindow::BuildControls() {
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("status"));
  status_->setWordWrap(true);

  seriesChoice_ = new QComboBox(this);
  seriesChoice_->setObjectName(QStringLiteral("seriesChoice"));
  seriesChoice_->setAccessibleName(QStringLiteral("表にする系列"));
  decimalsChoice_ = new QComboBox(this);
  decimalsChoice_->setObjectName(QStringLiteral("decimalsChoice"));
  decimalsChoice_->setAccessibleName(QStringLiteral("相対度数の小数のけた数"));
  decimalsChoice_->addItem(QStringLiteral("小数第2位まで"), 2);
  decimalsChoice_->addItem(QStringLiteral("小数第3位まで"), 3);
  valueDecimalsChoice_ = new QComboBox(this);
  valueDecimalsChoice_->setObjectName(QStringLiteral("valueDecimalsChoice"));
  valueDecimalsChoice_->setAccessibleName(QStringLiteral("代表値の小数のけた数"));
  valueDecimalsChoice_->addItem(QString(), -1);  // named after the proposal in Refresh
  valueDecimalsChoice_->addItem(QStringLiteral("整数"), 0);
  for (int d = 1; d <= kMaxValueDecimals; ++d) {
    valueDecimalsChoice_->addItem(QStringLiteral("小数第%1位まで").arg(d), d);
  }

  classes_ = new QTableWidget(this);
  classes_->setObjectName(QStringLiteral("classes"));
  classes_->setAccessibleName(QStringLiteral("度数分布表"));
  values_ = new QTableWidget(this);
  values_->setObjectName(QStringLiteral("representativeValues"));
  values_->setAccessibleName(QStringLiteral("代表値"));
  for (QComboBox* choice : {seriesChoice_, decimalsChoice_, valueDecimalsChoice_}) {
    choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  }
  for (QTableWidget* table : {classes_, values_}) {
    // As wide as all columns: the window scrolls, the table never hides a column.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  }
  notes_ = new QLabel(this);
  notes_->setObjectName(QStringLiteral("notes"));
  notes_->setWordWrap(true);

  copyButton_ = new QPushButton(QStringLiteral("コピー"), this);
  copyButton_->setObjectName(QStringLiteral("copyButton"));
  copyButton_->setToolTip(
      QStringLiteral("表をコピーします（Ctrl+C）。表計算ソフトに貼り付けられます。"));
  saveButton_ = new QPushButton(QStringLiteral("CSVで保存"), this);
  saveButton_->setObjectName(QStringLiteral("saveButton"));
  saveButton_->setToolTip(QStringLiteral("表をCSVファイルに保存します（Ctrl+S）。"));
  auto* closeButton = new QPushButton(QStringLiteral("閉じる"), this);
  closeButton->setObjectName(QStringLiteral("closeButton"));

  // The series on a line of its own and the places on the next, so that large text still
  // leaves the window narrower than a projector's screen.
  auto* seriesLine = new QHBoxLayout;
  seriesLine->addWidget(new QLabel(QStringLiteral("系列："), this));
  seriesLine->addWidget(seriesChoice_, 1);
  choices_ = seriesLine;
  auto* placesLine = new QHBoxLayout;
  placesLine->addWidget(new QLabel(QStringLiteral("相対度数："), this));
  placesLine->addWidget(decimalsChoice_);
  placesLine->addSpacing(16);
  placesLine->addWidget(new QLabel(QStringLiteral("代表値："), this));
  placesLine->addWidget(valueDecimalsChoice_);
  placesLine->addStretch(1);
  auto* choices = new QVBoxLayout;
  choices->addLayout(seriesLine);
  choices->addLayout(placesLine);

  tables_ = new QBoxLayout(QBoxLayout::LeftToRight);
  tables_->addWidget(classes_, 3);
  tables_->addWidget(values_, 2);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copyButton_);
  buttons->addWidget(saveButton_);
  buttons->addStretch(1);
  buttons->addWidget(closeButton);

  // Everything but the buttons scrolls, so that at any text size the tables keep their columns
  // whole and the notes their lines, however small the screen leaves the window.
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("tableContent"));
  auto* inner = new QVBoxLayout(content);
  inner->setContentsMargins(0, 0, 0, 0);
  inner->addWidget(status_);
  inner->addLayout(choices);
  inner->addLayout(tables_, 1);
  inner->addWidget(notes_);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("tableScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(content);
  scroll_ = scroll;

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll, 1);
  layout->addLayout(buttons);

  connect(seriesChoice_, &QComboBox::activated, this, [this] {
    chosenSeries_ =
        ChosenSeries{seriesChoice_->currentData().toInt(), seriesChoice_->currentText()};
    ShowReports();
  });
  connect(decimalsChoice_, &QComboBox::activated, this, [this] { Refresh(); });
  connect(valueDecimalsChoice_, &QComboBox::activated, this, [this] { Refresh(); });
  connect(copyButton_, &QPushButton::clicked, this, [this] { CopyTable(); });
  connect(saveButton_, &QPushButton::clicked, this, [this] { SaveCsv(); });
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

  // The window's own shortcuts, whichever of its controls has the focus.
  // Each has the text that 「使い方」 lists it under.
  const auto addShortcut = [this](const QString& text, const QKeySequence& keys, auto slot) {
    auto* action = new QAction(text, this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
  };
  addShortcut(QStringLiteral("表をコピー"), QKeySequence::Copy, [this] { CopyTable(); });
  addShortcut(QStringLiteral("CSVで保存"), QKeySequence::Save, [this] { SaveCsv(); });
  for (const QKeySequence& keys :
       {QKeySequence(QKeySequence::ZoomIn), QKeySequence(QStringLiteral("Ctrl+=")),
        QKeySequence(QStringLiteral("Ctrl+;"))}) {
    addShortcut(QStringLiteral("文字を大きくする"), keys, [this] { ZoomText(1); });
  }
  addShortcut(QStringLiteral("文字を小さくする"), QKeySequence::ZoomOut, [this] { ZoomText(-1); });
  addShortcut(QStringLiteral("文字を元の大きさに戻す"), QKeySequence(QStringLiteral("Ctrl+0")),
              [this] { ActualTextSize(); });
  resize(980, 600);
}

void FrequencyTableWindow::AddOption(QAction* action) {
  auto* box = new QCheckBox(action->text(), this);
  box->setObjectName(action->objectName() + QStringLiteral("Box"));
  box->setToolTip(action->toolTip());
  box->setChecked(action->isChecked());
  connect(box, &QCheckBox::toggled, action, &QAction::setChecked);
  connect(action, &QAction::toggled, box, &QCheckBox::setChecked);
  choices_->addSpacing(16);
  choices_->addWidget(box);
}

void FrequencyTableWindow::ZoomText(int steps) {
  const int last = static_cast<int>(kTextZooms.size()) - 1;
  // Stops at both ends: a further step down from 0 stays at 0, and one up from 6 stays at 6, three
  // times the designed size.
  textZoomStep_ = std::clamp(textZoomStep_ + steps, 0, last);
  ApplyTextZoom();
}

void FrequencyTableWindow::ActualTextSize() {
  textZoomStep_ = 0;
  ApplyTextZoom();
}

double FrequencyTableWindow::textZoom() const {
  return kTextZooms[static_cast<std::size_t>(textZoomStep_)];
}

void FrequencyTableWindow::ApplyTextZoom() {
  // Scales the designed font, not the current one, so steps do not multiply up and step 0 brings
  // back the exact size.
  QFont zoomed = designedFont_;
  if (zoomed.pointSizeF() > 0) {
    zoomed.setPointSizeF(zoomed.pointSizeF() * textZoom());
  } else if (zoomed.pixelSize() > 0) {
    // A font set in pixels has no point size, and pixel sizes are whole numbers, hence the
    // rounding: 15 pixels at 1.25 are 18.75 and become 19.
    zoomed.setPixelSize(static_cast<int>(zoomed.pixelSize() * textZoom() + 0.5));
  }
  // The controls inside take the new size over from the window's font.
  setFont(zoomed);
  // The bold 合計 row and the column widths were made for the old size.
  if (!shown_.empty()) ShowReports();
  // Larger text widens what the controls need; the window grows with it, but stays on screen.
  if (layout() != nullptr) layout()->activate();
  // A hidden window is left alone; Open does this after showing it.
  if (isVisible()) KeepOnScreen();
}

// Places the window only the first time, so later it reopens where the user left it. KeepOnScreen
// follows show because the size of the frame is known only for a shown window. The last two calls
// bring forward a window that was already open behind others.
void FrequencyTableWindow::Open() {
  Refresh();
  if (!isPlaced_) PlaceBesideMainWindow();
  show();
  KeepOnScreen();
  raise();
  activateWindow();
}

namespace {

// Room for a window manager's frame around the table window before it has one: borders and a
// title bar.
constexpr int kFrameSidePx = 10;
constexpr int kFrameTopPx = 40;
constexpr int kGapPx = 8;
// The least room in which the window still shows a few classes beside the representative
// values at the desktop's text size; a smaller strip beside the main window is not used.
constexpr QSize kUsableSize(520, 480);

// What the table window should not cover: the main window's controls and chart, on the screen.
QRect MainWindowContent(QWidget& owner) {
  const auto* main = qobject_cast<QMainWindow*>(&owner);
  QWidget* surface = main != nullptr ? main->centralWidget() : nullptr;
  if (surface == nullptr || surface->childrenRect().isEmpty()) return owner.frameGeometry();
  const QRect children = surface->childrenRect();
  return QRect(surface->mapToGlobal(children.topLeft()), children.size());
}

// The free strips of the screen beside the content: right, below, left and above it.
std::vector<QRect> FreeStrips(const QRect& available, const QRect& content) {
  return {
      QRect(QPoint(content.right() + 1 + kGapPx, available.top()), available.bottomRight()),
      QRect(QPoint(available.left(), content.bottom() + 1 + kGapPx), available.bottomRight()),
      QRect(available.topLeft(), QPoint(content.left() - 1 - kGapPx, available.bottom())),
      QRect(available.topLeft(), QPoint(available.right(), content.top() - 1 - kGapPx)),
  };
}

}  // namespace

void FrequencyTableWindow::PlaceBesideMainWindow() {
  isPlaced_ = true;
  QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  const QSize frame(2 * kFrameSidePx, kFrameSidePx + kFrameTopPx);
  // Where the screen has room beside the main window's controls and chart, the window goes
  // there, in the largest free strip that holds it at least at its smallest usable size.
  if (owner != nullptr) {
    const QSize smallest = kUsableSize.expandedTo(minimumSizeHint()) + frame;
    std::optional<QRect> best;
    for (const QRect& strip : FreeStrips(available, MainWindowContent(*owner))) {
      if (strip.width() < smallest.width() || strip.height() < smallest.height()) continue;
      const QSize fitted = (size() + frame).boundedTo(strip.size());
      const QRect place(strip.topLeft(), fitted);
      if (!best || place.width() * place.height() > best->width() * best->height()) best = place;
    }
    if (best) {
      resize(best->size() - frame);
      move(best->topLeft() + QPoint(kFrameSidePx, kFrameTopPx));
      return;
    }
  }
  // No room: whole, at the size it was built for, at the screen's right edge, over the chart's
  // right part rather than over the buttons.
  resize(std::min(width(), available.width()), std::min(height(), available.height() - 80));
  move(std::max(available.left(), available.right() + 1 - width()), available.top() + 40);
}

void FrequencyTableWindow::KeepOnScreen() {
  QScreen* shown = screen();
  if (shown == nullptr) return;
  const QRect available = shown->availableGeometry();
  // The frame around the window counts: its title bar must stay on the screen too.
  const QSize frameExtra = frameGeometry().size() - size();
  // Width and height exclude the frame while the screen has to hold both, so the frame's share is
  // taken off first. The frame is then measured again for the move.
  resize(std::min(width(), available.width() - frameExtra.width()),
         std::min(height(), available.height() - frameExtra.height()));
  const QRect frame = frameGeometry();
  // The shift is 0 when the frame fits. On a screen from 0 to 1919 a frame from 1000 to 2019 gives
  // max(-1000, min(0, -100)) = -100. When the frame is too wide for both edges the left one wins,
  // and the line for dy favours the top in the same way.
  const int dx =
      std::max(available.left() - frame.left(), std::min(0, available.right() - frame.right()));
  const int dy =
      std::max(available.top() - frame.top(), std::min(0, available.bottom() - frame.bottom()));
  if (dx != 0 || dy != 0) move(pos() + QPoint(dx, dy));
}

void FrequencyTableWindow::keyPressEvent(QKeyEvent* event) {
  // Esc reaches the window only when no control took it: an open list closes first.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void FrequencyTableWindow::Refresh() {
  reports_.clear();
  if (lesson_.drawnTable().state != TableState::Drawn) {
    ShowNoTable(ToQString(TableStatus(lesson_)));
    return;
  }
  const int decimals = decimalsChoice_->currentData().toInt();
  const int proposed = DefaultValueDecimals(lesson_.store());
  valueDecimalsChoice_->setItemText(
      0, proposed == 0 ? QStringLiteral("整数（データから）")
                       : QStringLiteral("小数第%1位まで（データから）").arg(proposed));
  reports_ = lesson_.TableReports(decimals, ChosenValueDecimals());
  if (reports_.empty()) {
    ShowNoTable(ToQString(kNoSeriesStatus));
    return;
  }

  seriesChoice_->clear();
  for (const SeriesReport& r : reports_) {
    seriesChoice_->addItem(ToQString(r.table.seriesName), r.table.series);
  }
  if (reports_.size() > 1) {
    seriesChoice_->addItem(QStringLiteral("すべての系列を並べる"), kAllSeries);
  }
  // The series last chosen stays chosen across redraws, also after a mode choice or a failed
  // draw withdrew the table in between, while the sheet still has it under the same name.
  int index = 0;
  if (chosenSeries_) {
    for (int i = 0; i < seriesChoice_->count(); ++i) {
      if (seriesChoice_->itemData(i).toInt() == chosenSeries_->id &&
          seriesChoice_->itemText(i) == chosenSeries_->name) {
        index = i;
      }
    }
  }
  seriesChoice_->setCurrentIndex(index);
  seriesChoice_->setEnabled(true);

  status_->setText(ToQString(TableStatus(lesson_)));
  ShowReports();
}

void FrequencyTableWindow::FitColumnsAndSomeRows(QTableWidget& table) {
  // Every column whole; the rows beyond the first few scroll inside the table.
  constexpr int kRowsAtLeast = 5;
  const int frame = 2 * table.frameWidth();
  table.setMinimumWidth(table.horizontalHeader()->length() + frame +
                        table.verticalScrollBar()->sizeHint().width());
  int height = table.horizontalHeader()->height() + frame;
  for (int r = 0; r < std::min(table.rowCount(), kRowsAtLeast); ++r) height += table.rowHeight(r);
  table.setMinimumHeight(height);
}

void FrequencyTableWindow::ArrangeTables() {
  // Side by side where both fit the window's width, else the representative values below the
  // table, so that a narrow window shows both without scrolling sideways.
  const int sideBySide = classes_->minimumWidth() + values_->minimumWidth() + tables_->spacing();
  const QBoxLayout::Direction direction = scroll_->viewport()->width() >= sideBySide
                                              ? QBoxLayout::LeftToRight
                                              : QBoxLayout::TopToBottom;
  if (tables_->direction() != direction) tables_->setDirection(direction);
}

void FrequencyTableWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ArrangeTables();
}

std::optional<int> FrequencyTableWindow::ChosenValueDecimals() const {
  const int chosen = valueDecimalsChoice_->currentData().toInt();
  return chosen < 0 ? std::nullopt : std::optional<int>(chosen);
}

void FrequencyTableWindow::ShowNoTable(const QString& why) {
  status_->setText(why);
  shown_.clear();
  grid_ = {};
  seriesChoice_->clear();
  seriesChoice_->setEnabled(false);
  classes_->clear();
  classes_->setRowCount(0);
  classes_->setColumnCount(0);
  values_->clear();
  values_->setRowCount(0);
  values_->setColumnCount(0);
  notes_->clear();
  copyButton_->setEnabled(false);
  saveButton_->setEnabled(false);
}

void FrequencyTableWindow::ShowReports() {
  shown_.clear();
  const int chosen = seriesChoice_->currentData().toInt();
  for (const SeriesReport& r : reports_) {
    if (chosen == kAllSeries || r.table.series == chosen) shown_.push_back(r);
  }
  if (shown_.empty()) return;
  grid_ = BuildReportGrid(shown_);

  // The window shows the grid's headers on two lines, the series under its column.
  const auto headerLabels = [](const std::vector<ReportHeader>& headers) {
    QStringList labels;
    for (const ReportHeader& h : headers) {
      labels << (h.series.empty()
                     ? ToQString(h.column)
                     : QStringLiteral("%1\n%2").arg(ToQString(h.column), ToQString(h.series)));
    }
    return labels;
  };
  // The first column names a row; the others hold numbers.
  const auto fill = [](QTableWidget* table, int row, const std::vector<std::u16string>& cells) {
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
      table->setItem(row, c, Cell(ToQString(cells[static_cast<std::size_t>(c)]), c > 0));
    }
  };

  classes_->clear();
  classes_->setColumnCount(static_cast<int>(grid_.classHeaders.size()));
  classes_->setHorizontalHeaderLabels(headerLabels(grid_.classHeaders));
  const int total = static_cast<int>(grid_.classRows.size());
  classes_->setRowCount(total + 1);
  for (int i = 0; i < total; ++i) fill(classes_, i, grid_.classRows[static_cast<std::size_t>(i)]);
  fill(classes_, total, grid_.totalRow);
  QFont bold = classes_->font();
  bold.setBold(true);
  for (int c = 0; c < classes_->columnCount(); ++c) {
    if (QTableWidgetItem* item = classes_->item(total, c)) item->setFont(bold);
  }
  classes_->resizeColumnsToContents();
  classes_->resizeRowsToContents();

  values_->clear();
  values_->setColumnCount(static_cast<int>(grid_.valueHeaders.size()));
  values_->setHorizontalHeaderLabels(headerLabels(grid_.valueHeaders));
  values_->setRowCount(static_cast<int>(grid_.valueRows.size()));
  for (int i = 0; i < static_cast<int>(grid_.valueRows.size()); ++i) {
    const auto& shownRow = grid_.valueRows[static_cast<std::size_t>(i)];
    const auto& fullRow = grid_.fullValueRows[static_cast<std::size_t>(i)];
    fill(values_, i, shownRow);
    // A rounded value tells its full form when the pointer rests on it.
    for (int c = 1; c < static_cast<int>(shownRow.size()); ++c) {
      const std::size_t k = static_cast<std::size_t>(c);
      if (k < fullRow.size() && fullRow[k] != shownRow[k]) {
        values_->item(i, c)->setToolTip(QStringLiteral("もとの値：%1").arg(ToQString(fullRow[k])));
      }
    }
  }
  values_->resizeColumnsToContents();
  values_->resizeRowsToContents();
  for (QTableWidget* table : {classes_, values_}) FitColumnsAndSomeRows(*table);
  ArrangeTables();

  QStringList notes;
  for (const std::u16string& note : grid_.notes) notes << ToQString(note);
  notes_->setText(notes.join(QLatin1Char('\n')));
  copyButton_->setEnabled(true);
  saveButton_->setEnabled(true);
}

void FrequencyTableWindow::CopyTable() {
  if (shown_.empty()) return;
  QGuiApplication::clipboard()->setText(ToQString(ReportTsv(grid_)));
}

void FrequencyTableWindow::SaveCsv() {
  if (shown_.empty()) return;
  QSettings settings = Settings();
  const QString folder = settings.value(kFolderKey, QDir::homePath()).toString();
  const QString stem =
      ProposedFileStem(ToQString(lesson_.screen().title), QStringLiteral("_度数分布表"),
                       QStringLiteral("度数分布表"));
  const QString typed = chooseSaveFile_(this, QDir(folder).filePath(stem + QStringLiteral(".csv")));
  if (typed.isEmpty()) return;
  const QString path =
      QFileInfo(typed).suffix().isEmpty() ? WithSuffix(typed, QStringLiteral("csv")) : typed;
  if (!MayWrite(askReplace_, this, typed, path)) return;

  const std::string bytes = ReportCsvFileBytes(grid_);
  const QString message = SaveThroughTemporaryFile(path, [&bytes](QIODevice& file) {
    return file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
           static_cast<qint64>(bytes.size());
  });
  if (!message.isEmpty()) {
    reporter_(message);
    return;
  }
  settings.setValue(kFolderKey, QFileInfo(path).absolutePath());
}

}  // namespace dosu
