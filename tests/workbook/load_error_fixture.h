#pragma once

#include "core/series_store.h"
#include "error_case.h"

namespace dosu::testing_support {

// A store with something in every part, to see that a failed load leaves all of it.
SeriesStore FilledStore();
void ExpectSameStore(const SeriesStore& a, const SeriesStore& b);

// Makes the case's file in a new folder, loads it and checks the error: its kind, the full path
// and the expected words in the message, and a store left exactly as it was.
void ExpectRefused(const ErrorCase& c);

}  // namespace dosu::testing_support
