#include "ui/form1.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

#include "chart/drawing.h"
#include "core/number_text.h"
#include "core/statistics.h"
#include "ui/chart_view.h"
#include "ui/desktop_opener.h"
#include "ui/sheet_names.h"
#include "ui/summary_panel.h"
#include "ui/window_colours.h"
#include "workbook/load_sheet.h"

namespace dosu {

namespace {

QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString PathText(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

}  // namespace

Form1::Form1(std::filesystem::path workbook, QWidget* parent)
    : QMainWindow(parent),
      workbook_(std::move(workbook)),
      store_(std::make_unique<SeriesStore>()),
      analysis_(std::make_unique<Analysis>()),
      chart_(std::make_unique<ChartModel>()),
      opener_(&OpenWorkbookOnDesktop),
      reporter_([this](const QString& message) {
        QMessageBox::warning(this, QStringLiteral("度数分布多角形"), message);
      }),
      exiter_([] { QCoreApplication::quit(); }) {
  BuildControls();
  connect(option1Group_, &QButtonGroup::idClicked, this,
          [this](int index) { RunGuarded([this, index] { OnSheetChoice(index); }); });
  connect(option2Group_, &QButtonGroup::idClicked, this,
          [this](int index) { RunGuarded([this, index] { OnModeChoice(index); }); });
  connect(Command2, &QPushButton::clicked, this, [this] { RunGuarded([this] { OnLoad(); }); });
  connect(Command3, &QPushButton::clicked, this, [this] { RunGuarded([this] { OnDraw(); }); });
  connect(Command6, &QPushButton::clicked, this, [this] { RunGuarded([this] { OnHint(); }); });
  connect(Command1, &QPushButton::clicked, this, [this] { RunGuarded([this] { OnExit(); }); });
  RunGuarded([this] { StartUp(); });
}

Form1::~Form1() {
  // The chart view refers to the model this window owns; the controls go before the data does.
  delete takeCentralWidget();
}

void Form1::StartUp() {
  // The first picture is the one every sheet choice returns to.
  ReturnToStartPicture();
  selectedSheet_ = kSheetNames[0];
  SetWidthCandidates(*analysis_);
  CreatePools(*chart_);
}

void Form1::OnSheetChoice(int index) {
  if (index < 0 || index >= static_cast<int>(kSheetNames.size())) return;
  selectedSheet_ = kSheetNames[index];
  ReturnToStartPicture();
}

void Form1::OnLoad() {
  if (const auto error = LoadSheet(workbook_, selectedSheet_, *store_)) {
    Report(ToQString(error->message));
    return;
  }
  SetTitleStrip(kStripWhite, ToQString(ValueText(store_->title)));
  SortSeries(*store_);
  ComputeExtremes(*store_, *analysis_);
  ShowSummary(*Picture1, *analysis_);
  SuggestClassStart(*analysis_);
  SetClassBoxesVisible(true);
  SuggestClassWidth(*analysis_);
  const ClassBoxTexts boxes = FillClassBoxes(*store_, *analysis_);
  Text1->setText(ToQString(boxes.start));
  Text2->setText(ToQString(boxes.width));
  Command3->setEnabled(true);
}

void Form1::OnDraw() {
  const std::u16string start = Text1->text().toStdU16String();
  const std::u16string width = Text2->text().toStdU16String();
  if (WriteBoxErrors(ReadClassBoxes(start, width, *analysis_))) return;
  ResetPools(*chart_, analysis_->table);
  if (WriteBoxErrors(CountFrequencies(*store_, *analysis_))) {
    // The pools are hidden now; the canvas keeps its texts and its visibility.
    SyncChartView();
    return;
  }
  const FrequencyMode mode =
      Option2[1]->isChecked() ? FrequencyMode::Relative : FrequencyMode::Absolute;
  if (mode == FrequencyMode::Relative) ConvertToRelative(*store_, *analysis_);
  const bool isDrawn = DrawChart(*chart_, *store_, *analysis_, mode);
  SyncChartView();
  if (!isDrawn) {
    Report(
        QStringLiteral("数えた度数を図に描けませんでした。最初の値と階級の幅を見直してください。"));
  }
}

void Form1::OnModeChoice(int) {
  // The next draw reads the mode; until then no chart of the other mode may stay on screen.
  chart_->canvas.isVisible = false;
  SyncChartView();
}

void Form1::OnHint() {
  // Reading the sample sheet first proves that the file is a workbook and has that sheet, so
  // the user gets our message instead of whatever the desktop's program makes of a bad file.
  auto scratch = std::make_unique<SeriesStore>();
  if (const auto error = LoadSheet(workbook_, kSampleSheet, *scratch)) {
    Report(ToQString(error->message));
    return;
  }
  if (!opener_(QUrl::fromLocalFile(PathText(workbook_)))) {
    Report(QStringLiteral("データのファイルを開くプログラムが見つかりませんでした。\n%1")
               .arg(PathText(workbook_)));
  }
}

void Form1::OnExit() { exiter_(); }

void Form1::ReturnToStartPicture() {
  SetTitleStrip(kWindowGreen, QString());
  Picture1->hide();
  Command3->setEnabled(false);
  chart_->canvas.isVisible = false;
  SyncChartView();
  SetClassBoxesVisible(false);
}

void Form1::SetTitleStrip(const QColor& background, const QString& caption) {
  QPalette palette = Label1->palette();
  palette.setColor(QPalette::Window, background);
  Label1->setPalette(palette);
  Label1->setText(caption);
}

void Form1::SetClassBoxesVisible(bool isVisible) {
  for (QWidget* control : {static_cast<QWidget*>(Label3[0]), static_cast<QWidget*>(Label3[1]),
                           static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2)}) {
    control->setVisible(isVisible);
  }
}

bool Form1::WriteBoxErrors(const BoxErrors& errors) {
  if (!errors.text1.empty()) Text1->setText(ToQString(errors.text1));
  if (!errors.text2.empty()) Text2->setText(ToQString(errors.text2));
  return errors.any();
}

void Form1::SyncChartView() { Picture2->SyncFromModel(); }

void Form1::RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    Report(QStringLiteral("内部の不具合のため、この操作を最後まで行えませんでした。\n（%1）")
               .arg(QString::fromLocal8Bit(e.what())));
  } catch (...) {
    Report(QStringLiteral("内部の不具合のため、この操作を最後まで行えませんでした。"));
  }
}

void Form1::Report(const QString& message) {
  if (reporter_) reporter_(message);
}

}  // namespace dosu
