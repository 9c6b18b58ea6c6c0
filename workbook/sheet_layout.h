#pragma once

#include "core/series_store.h"
#include "workbook/sheet_cells.h"

namespace dosu {

// Puts the cells of a data sheet into the store by the reading rule: A1..A5, the twelve names of
// B1..M1, then for each present series the cells from row 2 down to the first empty one, at
// most 500, the empty cell that ended it kept in the slot after the last value. Absent series
// and the slots below a series' end are left as they were. The cells' texts move into the store.
void FillStore(xlsx::SheetCells cells, SeriesStore& store);

}  // namespace dosu
