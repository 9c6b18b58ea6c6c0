#include "workbook/sheet_layout.h"

#include "core/number_text.h"

namespace dosu {

void FillStore(const xlsx::SheetCells& cells, SeriesStore& store) {
  store.title = cells.at(1, 1);
  store.horizontalUnit = cells.at(2, 1);
  store.verticalUnit = cells.at(3, 1);
  store.presetStart = cells.at(4, 1);
  store.presetWidth = cells.at(5, 1);

  for (int s = 0; s < kSeriesCount; ++s) store.names[s] = cells.at(1, s + 2);

  for (int s = 0; s < kSeriesCount; ++s) {
    if (!store.isPresent(s)) continue;
    int count = kMaxValuesPerSeries;
    for (int c = 1; c <= kMaxValuesPerSeries; ++c) {
      const Value& cell = cells.at(c + 1, s + 2);
      store.raw[s][c] = cell;
      if (cell.isEmpty()) {
        count = c - 1;
        break;
      }
      store.values[s][c] = NumericValue(cell);
    }
    store.counts[s] = count;
  }
}

}  // namespace dosu
