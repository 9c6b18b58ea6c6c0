/*
 * Runs one refusal case from end to end: the case writes its workbook into a temporary folder,
 * LoadSheet reads it into a store that already holds data, and the error's kind and wording are
 * checked. The store is then compared with a second, freshly built copy, so the filling must give
 * the same result on each call.
 */
#include "load_error_fixture.h"

#include <gtest/gtest.h>

#include "core/utf.h"

namespace dosu::testing_support {

namespace fs = std::filesystem;

SeriesStore FilledStore() {
  SeriesStore store;
  store.title = Value(u"前のシート");
  store.horizontalUnit = Value(u"cm");
  store.presetWidth = Value(5.0);
  for (int s = 0; s < kSeriesCount; ++s) {
    if (s < 4) store.names[s] = Value(u"組" + std::u16string(1, char16_t(u'A' + s)));
    store.counts[s] = s + 1;
    // Slots count from 1; series 2 has count 3 and holds 12, 22 and 32.
    for (int c = 1; c <= s + 1; ++c) {
      store.raw[s][c] = Value(double(c * 10 + s));
      store.values[s][c] = c * 10 + s;
    }
  }
  return store;
}

// EXPECT rather than ASSERT, so one run reports each field that differs.
void ExpectSameStore(const SeriesStore& a, const SeriesStore& b) {
  EXPECT_EQ(a.title, b.title);
  EXPECT_EQ(a.horizontalUnit, b.horizontalUnit);
  EXPECT_EQ(a.verticalUnit, b.verticalUnit);
  EXPECT_EQ(a.presetStart, b.presetStart);
  EXPECT_EQ(a.presetWidth, b.presetWidth);
  EXPECT_EQ(a.names, b.names);
  EXPECT_EQ(a.counts, b.counts);
  EXPECT_EQ(a.raw, b.raw);
  EXPECT_EQ(a.values, b.values);
}

void ExpectRefused(const ErrorCase& c) {
  TempFolder folder;
  const fs::path path = folder.file("データ.xlsx");
  c.make(path);

  SeriesStore store = FilledStore();
  const auto loaded = LoadSheet(path, u"データ３", store);
  // Ends this function on an unexpected success, since the lines below read the error.
  ASSERT_FALSE(loaded.ok());
  EXPECT_EQ(loaded.error().kind, c.kind) << Utf16ToUtf8(loaded.error().message);
  const std::u16string fullPath = Utf8ToUtf16(path.string());
  EXPECT_NE(loaded.error().message.find(u"データファイル " + fullPath), std::u16string::npos)
      << Utf16ToUtf8(loaded.error().message);
  for (const auto& part : c.said) {
    EXPECT_NE(loaded.error().message.find(part), std::u16string::npos)
        << Utf16ToUtf8(part) << " not in " << Utf16ToUtf8(loaded.error().message);
  }
  // Every word of the message is the program's own: no note of a library in English.
  for (const char16_t* english : {u"zip", u"Zip", u"CRC error", u"not well-formed", u" at line"}) {
    // A bare "CRC" passes, as some cases require it.
    EXPECT_EQ(loaded.error().message.find(english), std::u16string::npos)
        << Utf16ToUtf8(loaded.error().message);
  }
  ExpectSameStore(store, FilledStore());
}

}  // namespace dosu::testing_support
