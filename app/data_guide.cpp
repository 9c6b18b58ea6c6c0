#include "app/data_guide.h"

#include <string>

#include "app/sheet_names.h"
#include "core/number_text.h"
#include "core/series_store.h"
#include "workbook/load_sheet.h"

namespace dosu {

namespace {

// The corner of the sheet the picture shows: column A, three series and the first values.
constexpr int kShownSeries = 3;
constexpr int kShownValueRows = 5;
constexpr int kShownRows = 1 + kShownValueRows + 1;  // names, values, and a row of "⋮"
constexpr int kShownColumns = 1 + kShownSeries + 1;  // A, the series, and one empty column

std::u16string Number(int n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

std::vector<std::vector<GuideCell>> Cells(const SeriesStore* sample) {
  std::vector<std::vector<GuideCell>> cells(kShownRows, std::vector<GuideCell>(kShownColumns));
  // Column A: what the sheet holds there, or what belongs there.
  const std::u16string fallback[] = {u"グラフのタイトル", u"(横軸の単位)", u"(縦軸の単位)"};
  const Value* heading[] = {sample ? &sample->title : nullptr,
                            sample ? &sample->horizontalUnit : nullptr,
                            sample ? &sample->verticalUnit : nullptr};
  for (int row = 0; row < 3; ++row) {
    cells[row][0] = {heading[row] ? ValueText(*heading[row]) : fallback[row],
                     GuideCellRole::Heading};
  }
  for (int s = 0; s < kShownSeries; ++s) {
    const int column = 1 + s;
    // A sheet that was read shows its own cells, empty ones too; without one, what belongs there.
    const bool isRead = sample != nullptr;
    const bool isPresent = isRead && sample->isPresent(s);
    cells[0][column] = {isPresent ? ValueText(sample->names[s])
                                  : (isRead ? u"" : u"系列" + Number(s + 1) + u"の名前"),
                        GuideCellRole::Name};
    for (int k = 0; k < kShownValueRows; ++k) {
      // Slot 1 holds row 2, the first value.
      const bool hasValue = isPresent && k < sample->counts[s];
      cells[1 + k][column] = {hasValue ? ValueText(sample->raw[s][k + 1]) : (isRead ? u"" : u"値"),
                              GuideCellRole::Value};
    }
    cells[kShownRows - 1][column] = {u"⋮", GuideCellRole::Value};
  }
  return cells;
}

std::vector<GuideRule> Rules() {
  return {
      {u"A1", u"グラフのタイトル（画面の上の帯に出ます）"},
      {u"A2", u"測ったものの単位、たとえば「cm」"},
      {u"A3", u"度数の単位、たとえば「本」"},
      {u"A4、A5", u"なくてもかまいません。書くと、最初の値と階級の幅の案になります"},
      {u"1行目（B1〜M1）", u"系列の名前。B列から右へ " + Number(kSeriesCount) + u" 系列まで"},
      {u"2行目から下", u"その系列の値を上から順に、1 系列 " + Number(kMaxValuesPerSeries) +
                           u" 個まで。最初の空のセルで系列が終わります"},
  };
}

std::u16string Closing() {
  std::u16string sheets;
  for (const std::u16string_view name : kSheetNames) {
    if (!sheets.empty()) sheets += u"、";
    sheets += name;
  }
  return u"シートの名前は " + sheets + u" の " + Number(static_cast<int>(kSheetNames.size())) +
         u" つです。1 枚のシートに 1 つの表を作り、Excel ブック（.xlsx）として保存してください。"
         u"保存したブックは「ブックを開く」（Ctrl+O）で開くか、この画面にドラッグします。";
}

}  // namespace

DataGuide BuildDataGuide(const std::filesystem::path& workbook) {
  SeriesStore store;
  const bool isRead = LoadSheet(workbook, kSampleSheet, store).ok();
  DataGuide guide;
  guide.title = u"データの作り方";
  guide.description = u"データのシートの作り方を、サンプルのシートで示します。";
  guide.caption = u"サンプルのシート「" + std::u16string(kSampleSheet) + u"」の左上の部分:";
  guide.cellsName = u"サンプルのシートのセル";
  guide.rulesName = u"シートの作り方の決まり";
  for (int c = 0; c < kShownColumns; ++c)
    guide.columnNames.push_back(std::u16string(1, static_cast<char16_t>(u'A' + c)));
  guide.cells = Cells(isRead ? &store : nullptr);
  guide.rules = Rules();
  guide.closing = Closing();
  return guide;
}

std::u16string NoProgramNotice(std::u16string_view workbookText) {
  return u"データのファイル「" + std::u16string(workbookText) +
         u"」を開くプログラムが見つからないため、シートの作り方をここに示します。";
}

Rgb GuideCellColour(GuideCellRole role) {
  switch (role) {
    case GuideCellRole::Heading:
      return {255, 242, 204};  // pale yellow: title and units
    case GuideCellRole::Name:
      return {221, 235, 247};  // pale blue: the series' names
    case GuideCellRole::Value:
      return {255, 255, 255};
    case GuideCellRole::Empty:
      return {242, 242, 242};
  }
  return {255, 255, 255};
}

}  // namespace dosu
