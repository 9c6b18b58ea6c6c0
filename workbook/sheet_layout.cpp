/*
 * Empties the grid it is given into the store, header cells first, then series by series, pairing
 * each raw value with its number.
 */
#include "workbook/sheet_layout.h"

#include "core/number_text.h"

namespace dosu {

void FillStore(xlsx::SheetCells cells, SeriesStore& store) {
  store.title = std::move(cells.at(1, 1));
  store.horizontalUnit = std::move(cells.at(2, 1));
  store.verticalUnit = std::move(cells.at(3, 1));
  store.presetStart = std::move(cells.at(4, 1));
  store.presetWidth = std::move(cells.at(5, 1));

  for (int s = 0; s < kSeriesCount; ++s) store.names[s] = std::move(cells.at(1, s + 2));

  for (int s = 0; s < kSeriesCount; ++s) {
    if (!store.isPresent(s)) continue;
    int count = kMaxValuesPerSeries;
    for (int c = 1; c <= kMaxValuesPerSeries; ++c) {
      Value& cell = cells.at(c + 1, s + 2);
      if (cell.isEmpty()) {
        store.raw[s][c] = std::move(cell);
        // With rows 2 to 4 filled and row 5 empty, c is 4 here and the count 3.
        count = c - 1;
        break;
      }
      const auto shown = cells.shownNumber(c + 1, s + 2);
      // Must come before the move below, since NumericValue still needs the cell's content.
      store.values[s][c] = shown ? *shown : NumericValue(cell);
      store.raw[s][c] = std::move(cell);
    }
    store.counts[s] = count;
  }
}

}  // namespace dosu
