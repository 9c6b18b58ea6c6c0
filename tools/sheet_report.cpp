/*
 * Turns a loaded SeriesStore, and the lesson around it, into text: a JSON object, a bilingual
 * plain listing, a summary of one load and draw, and two refusal messages. Each function builds a
 * new string from its arguments, and no state is kept between calls. Both store reports walk the
 * series slots by a 0-based index, ask isPresent before they ask for a length, and read the cells
 * of a series from index 1. The reports come out as UTF-8, while the refusals stay UTF-16 for the
 * caller to convert.
 */
#include "tools/sheet_report.h"

#include "app/lesson_messages.h"
#include "core/number_text.h"
#include "core/series_length.h"
#include "core/utf.h"
#include "platform/path_text.h"
#include "tools/json_text.h"

namespace dosu {
namespace {

std::string Utf8(std::u16string_view text) { return Utf16ToUtf8(text); }

// The index is 0-based: 0 gives B and 2 gives D. The result is a single letter, so the index must
// stay at 24 (Z) or below.
std::string ColumnLetter(int s) { return std::string(1, static_cast<char>('B' + s)); }

// Writes one key with an array of kSeriesCount elements. Absent series keep their place, so the
// same position means the same series in every array written this way. No comma or newline follows
// the bracket; the caller adds them, because the last array must not have a comma.
template <typename Item, typename AppendItem>
void AppendJsonArray(std::string& out, const char* key, const Item& items, AppendItem append) {
  out += "  \"";
  out += key;
  out += "\": [";
  for (int s = 0; s < kSeriesCount; ++s) {
    if (s > 0) out += ", ";
    append(out, items, s);
  }
  out += ']';
}

// A cell shown as the sheet holds it; a text cell also shows the number the load makes of it.
std::string CellShown(const Value& raw) {
  if (!raw.isText()) return Utf8(ValueText(raw));
  std::string shown;
  // The JSON quotes tell a text cell from a number cell in the plain listing.
  AppendJsonString(shown, raw.text());
  return shown + "(=" + Utf8(ValueText(Value(NumericValue(raw)))) + ")";
}

// The replacement text is returned as it is, so it must already be UTF-8.
std::string FixedCell(const Value& v, const char* absent) {
  return v.isEmpty() ? absent : Utf8(ValueText(v));
}

}  // namespace

std::string JsonReport(const SeriesStore& store) {
  std::string out = "{\n";
  // Pointers avoid copying the cells, and the order here is the order of the keys in the output.
  // The presets go out as strings too, like the texts.
  const std::pair<const char*, const Value*> fixed[] = {
      {"title", &store.title},
      {"horizontal_unit", &store.horizontalUnit},
      {"vertical_unit", &store.verticalUnit},
      {"preset_start", &store.presetStart},
      {"preset_width", &store.presetWidth},
  };
  for (const auto& [key, value] : fixed) {
    out += "  \"";
    out += key;
    out += "\": ";
    AppendJsonString(out, ValueText(*value));
    out += ",\n";
  }
  AppendJsonArray(out, "names", store, [](std::string& o, const SeriesStore& st, int s) {
    AppendJsonString(o, ValueText(st.names[s]));
  });
  out += ",\n";
  AppendJsonArray(out, "present", store, [](std::string& o, const SeriesStore& st, int s) {
    o += st.isPresent(s) ? "true" : "false";
  });
  out += ",\n";
  AppendJsonArray(out, "counts", store, [](std::string& o, const SeriesStore& st, int s) {
    o += std::to_string(st.counts[s]);
  });
  out += ",\n";
  AppendJsonArray(out, "values", store, [](std::string& o, const SeriesStore& st, int s) {
    o += '[';
    // An absent series gives an empty inner array, and its length is not asked for.
    const int n = st.isPresent(s) ? SeriesLength(st, s) : 0;
    for (int c = 1; c <= n; ++c) {
      if (c > 1) o += ", ";
      // The load sorts the numbers; the cells keep the sheet's order and give the same numbers.
      AppendJsonNumber(o, NumericValue(st.raw[s][c]));
    }
    o += ']';
  });
  out += "\n}\n";
  return out;
}

// Skips absent series but keeps the numbering of the slots: if only the slot with index 2 is
// filled, it is listed as series 3 (D).
std::string PlainReport(const SeriesStore& store, const std::filesystem::path& workbook,
                        std::u16string_view sheetName) {
  std::string out = "ブック workbook: " + PathToUtf8(workbook) + "\n";
  out += "シート sheet: " + Utf8(sheetName) + "\n";
  out += "題名 title (A1): " + FixedCell(store.title, "（空 empty）") + "\n";
  out +=
      "横軸の単位 horizontal unit (A2): " + FixedCell(store.horizontalUnit, "（空 empty）") + "\n";
  out += "縦軸の単位 vertical unit (A3): " + FixedCell(store.verticalUnit, "（空 empty）") + "\n";
  out += "最初の値の指定 preset class start (A4): " +
         FixedCell(store.presetStart, "（なし none: 提案を使う suggested）") + "\n";
  out += "階級の幅の指定 preset class width (A5): " +
         FixedCell(store.presetWidth, "（なし none: 提案を使う suggested）") + "\n";

  int present = 0;
  for (int s = 0; s < kSeriesCount; ++s) {
    if (!store.isPresent(s)) continue;
    ++present;
    const int n = SeriesLength(store, s);
    out += "\n系列 series " + std::to_string(s + 1) + " (" + ColumnLetter(s) +
           "): " + Utf8(ValueText(store.names[s])) + " — " + std::to_string(n) + " 個 values\n";
    for (int c = 1; c <= n; ++c) {
      // Ten values go on a line. With 12 values, the 1st and 11th open a line and the 10th and
      // 12th end one; with exactly 10, the two conditions meet and give one newline.
      out += (c % 10 == 1) ? "  " : " ";
      out += CellShown(store.raw[s][c]);
      if (c % 10 == 0 || c == n) out += '\n';
    }
  }
  out += "\n系列の数 series present: " + std::to_string(present) + "\n";
  return out;
}

std::u16string NoSeriesMessage(std::u16string_view sheet) {
  return u"シート「" + std::u16string(sheet) + u"」には系列がありません。";
}

// The series number counts from 1, hence the subtraction: 3 names column D.
std::u16string NoSeriesInColumnMessage(int series, std::u16string_view sheet) {
  return u"--series " + Utf8ToUtf16(std::to_string(series)) + u": シート「" +
         std::u16string(sheet) + u"」の" +
         std::u16string(1, static_cast<char16_t>(u'B' + series - 1)) + u"列には系列がありません。";
}

// The summary and the proposed box texts are written before the outcome is looked at, so a failed
// draw still shows them.
std::string DrawCheckReport(const Lesson& lesson, const LoadedData& load, const DrawResult& draw) {
  const Analysis& a = lesson.analysis();
  std::string out = "最小値 minimum: " + Utf8(ValueText(Value(a.minimum))) +
                    "  最大値 maximum: " + Utf8(ValueText(Value(a.maximum))) +
                    "  最大の個数 largest count: " + std::to_string(a.largestCount) + "\n";
  out += "入力欄 boxes: 最初の値 class start「" + Utf8(load.boxTexts.start) +
         "」  階級の幅 class width「" + Utf8(load.boxTexts.width) + "」\n";
  if (!draw.ok()) {
    // A failure without box texts carries a message of its own. Otherwise either box may be the
    // one at fault, and the other is passed as an empty text.
    const ClassBoxWrites& errors = draw.error().boxTexts;
    if (!errors.any()) return out + "グラフ chart: " + Utf8(draw.error().message) + "\n";
    return out + "グラフ chart: 描けません cannot be drawn: " +
           Utf8(BoxErrorWords(errors.start.value_or(u""), errors.width.value_or(u""))) + "\n";
  }
  return out + "グラフ chart: " + std::to_string(a.classCount) + " 階級 classes\n";
}

}  // namespace dosu
