/*
 * Holds the main window's controls as one constant table and hands out views of it. Controls
 * builds the table on its first call and keeps it until the program ends, so the span from
 * WindowControls and the pointer from FindControl stay valid and lead to the same entries. The six
 * sheet buttons follow one pattern and come from SheetChoice; the other fifteen controls are
 * written out. The two WindowCaption overloads do not use the table.
 */
#include "app/window_layout.h"

#include <algorithm>

#include "app/sheet_names.h"
#include "chart/chart_model.h"

namespace dosu {

namespace {

using K = ControlKind;

// i runs from 0 to 5 and picks the same entry in the descriptions, the ids and kSheetNames, so the
// three must stay in one order. The descriptions spell the sheet names out and do not follow a
// change in kSheetNames.
constexpr ControlLayout SheetChoice(int i) {
  constexpr std::array<std::u16string_view, 6> kDescriptions = {
      u"読み込むシートとして「サンプル」を選びます", u"読み込むシートとして「データ１」を選びます",
      u"読み込むシートとして「データ２」を選びます", u"読み込むシートとして「データ３」を選びます",
      u"読み込むシートとして「データ４」を選びます", u"読み込むシートとして「データ５」を選びます"};
  constexpr std::array<std::u16string_view, 6> kIds = {u"sheet0", u"sheet1", u"sheet2",
                                                       u"sheet3", u"sheet4", u"sheet5"};
  const auto index = static_cast<std::size_t>(i);
  // Two rows of three: i = 4 is column 1 of row 1, so left is 720 + 1080 = 1800, top 1920 + 360 =
  // 2280 and tabIndex 12. The literals 720.0 and 1920.0 make the sums doubles, as braces refuse to
  // narrow a non-constant int to double.
  return {.id = kIds[index],
          .kind = K::OptionButton,
          .place = {720.0 + 1080 * (i % 3), 1920.0 + 360 * (i / 3), 975, 255},
          .text = kSheetNames[index],
          .tabIndex = 8 + i,
          .accessibleName = kSheetNames[index],
          .accessibleDescription = kDescriptions[index]};
}

// Made on first use, after the palette it takes colours from.
const std::array<ControlLayout, 21>& Controls() {
  // The palette is asked on each call, yet only the first call's colours go into the table below.
  const Rgb kGreen = PaletteColour(kWindowGreenPalette);
  const Rgb kWhite = PaletteColour(kStripWhitePalette);
  // An entry's position equals its tabIndex: SheetChoice(0) is the ninth entry and has 8, and
  // startCaption follows the six with 14. A control put in between means renumbering those after
  // it, including the 8 in SheetChoice if it comes earlier, and raising the array size here and in
  // the return type. A place inside a container counts from that frame: absoluteMode at 120 in
  // modeFrame at 840 lies about 960 from the window's left edge. Fields left out keep
  // ControlLayout's defaults, such as no background for the text boxes.
  static const std::array<ControlLayout, 21> kControls = {{
      {.id = u"loadCommand",
       .kind = K::CommandButton,
       .place = {360, 1200, 3615, 615},
       .text = u"\u2460 データの読み込み",
       .fontPoints = 14.25,
       .tabIndex = 0,
       .accessibleName = u"データの読み込み",
       .accessibleDescription =
           u"選んだシートのデータを読み込み、最小値、最大値、最大のデータ数と、"
           u"最初の値、階級の幅の案を表示します"},
      {.id = u"titleStrip",
       .kind = K::Label,
       .place = {6720, 360, 10575, 405},
       .fontPoints = 20.25,
       .align = TextAlign::Centre,
       .background = kWhite,
       .tabIndex = 1,
       .accessibleName = u"シートの題名",
       .accessibleDescription = u"読み込んだシートの題名を表示します"},
      {.id = u"endCommand",
       .kind = K::CommandButton,
       .place = {18720, 240, 1335, 495},
       .text = u"終了",
       .tabIndex = 2,
       .accessibleName = u"終了",
       .accessibleDescription = u"プログラムを終わります"},
      {.id = u"summary",
       .kind = K::PictureBox,
       .place = {600, 3600, 3255, 2055},
       .fontPoints = 20.25,
       .tabIndex = 3,
       .accessibleName = u"データのまとめ",
       .accessibleDescription = u"読み込んだデータの最小値、最大値、最大のデータ数を表示します"},
      {.id = u"drawCommand",
       .kind = K::CommandButton,
       .place = {360, 8040, 3615, 615},
       .text = u"\u2461 度数分布多角形を表示",
       .fontPoints = 14.25,
       .tabIndex = 4,
       .accessibleName = u"度数分布多角形を表示",
       .accessibleDescription = u"最初の値と階級の幅で度数を数え、度数分布多角形を描きます"},
      {.id = u"chartCanvas",
       .kind = K::PictureBox,
       .place = {4200, 1200, kCanvasOuterWidthTwips, kCanvasOuterHeightTwips},
       .fontPoints = kCanvasFontPoints,
       .tabIndex = 5,
       .accessibleName = u"度数分布多角形の図",
       .accessibleDescription = u"系列ごとの度数分布多角形と目盛り、凡例を表示します"},
      {.id = u"programName",
       .kind = K::Label,
       .place = {120, 120, 4815, 615},
       .text = u"度数分布多角形",
       .fontPoints = 27.75,
       .align = TextAlign::Centre,
       .background = kHeadingYellowRgb,
       .foreground = kHeadingOliveRgb,
       .tabIndex = 6,
       .accessibleName = u"度数分布多角形",
       .accessibleDescription = u"プログラムの名前です"},
      {.id = u"hintCommand",
       .kind = K::CommandButton,
       .place = {1560, 2640, 1935, 375},
       .text = u"データ作成のヒント",
       .tabIndex = 7,
       .accessibleName = u"データ作成のヒント",
       .accessibleDescription =
           u"データのブックをサンプルのシートで開き、データの作り方を見せます"},
      SheetChoice(0),
      SheetChoice(1),
      SheetChoice(2),
      SheetChoice(3),
      SheetChoice(4),
      SheetChoice(5),
      {.id = u"startCaption",
       .kind = K::Label,
       .place = {840, 6240, 1020, 240},
       .text = u"最初の値",
       .fontPoints = 12,
       .isBold = true,
       .background = kGreen,
       .foreground = kCaptionWhiteRgb,
       .tabIndex = 14,
       .sizesToText = true,
       .accessibleName = u"最初の値",
       .accessibleDescription = u"最初の階級の下の端の値です"},
      {.id = u"widthCaption",
       .kind = K::Label,
       .place = {840, 6960, 1020, 240},
       .text = u"階級の幅",
       .fontPoints = 12,
       .isBold = true,
       .background = kGreen,
       .foreground = kCaptionWhiteRgb,
       .tabIndex = 15,
       .sizesToText = true,
       .accessibleName = u"階級の幅",
       .accessibleDescription = u"一つの階級の幅です"},
      {.id = u"startBox",
       .kind = K::TextBox,
       .place = {2160, 6120, 1575, 495},
       .text = u"0",
       .fontPoints = 21.75,
       .align = TextAlign::Right,
       .tabIndex = 16,
       .accessibleName = u"最初の値",
       .accessibleDescription =
           u"最初の階級の下の端の値を入力します。上下の矢印キーで階級の幅だけ動かせます"},
      {.id = u"widthBox",
       .kind = K::TextBox,
       .place = {2160, 6840, 1575, 495},
       .text = u"10",
       .fontPoints = 21.75,
       .align = TextAlign::Right,
       .tabIndex = 17,
       .accessibleName = u"階級の幅",
       .accessibleDescription =
           u"階級の幅を入力します。上下の矢印キーで 1、2、5 の刻みで変えられます"},
      {.id = u"modeFrame",
       .kind = K::Frame,
       .place = {840, 8760, 3015, 855},
       .background = kGreen,
       .tabIndex = 18,
       .accessibleName = u"度数の種類",
       .accessibleDescription = u"度数か相対度数かを選びます"},
      {.id = u"absoluteMode",
       .kind = K::OptionButton,
       .container = u"modeFrame",
       .place = {120, 120, 1215, 375},
       .text = u"(絶対)度数",
       .tabIndex = 19,
       .accessibleName = u"度数",
       .accessibleDescription = u"度数（人数や回数）で描きます"},
      {.id = u"relativeMode",
       .kind = K::OptionButton,
       .container = u"modeFrame",
       .place = {1680, 120, 1215, 375},
       .text = u"相対度数",
       .tabIndex = 20,
       .accessibleName = u"相対度数",
       .accessibleDescription = u"相対度数（全体に対する割合）で描きます"},
  }};
  return kControls;
}

}  // namespace

// The view refers to a string literal, so it stays valid for the whole run.
std::u16string_view WindowCaption() {
  return u"度数分布多角形\u3000\u3000\u3000制作：dosu プロジェクト";
}

std::u16string WindowCaption(std::u16string_view otherWorkbookName) {
  // The call without an argument picks the other overload, and its text is copied so that it can
  // grow. An empty name gives the plain caption.
  std::u16string caption(WindowCaption());
  if (!otherWorkbookName.empty()) {
    caption += u"\u3000\u3000\u3000";
    caption += otherWorkbookName;
  }
  return caption;
}

std::span<const ControlLayout> WindowControls() { return Controls(); }

const ControlLayout* FindControl(std::u16string_view id) {
  const auto& controls = Controls();
  // Ids are compared exactly, so upper and lower case differ.
  const auto found = std::find_if(controls.begin(), controls.end(),
                                  [id](const ControlLayout& c) { return c.id == id; });
  // Turns the iterator into a pointer to the table's own entry, not to a copy.
  return found == controls.end() ? nullptr : &*found;
}

}  // namespace dosu
