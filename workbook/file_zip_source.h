#pragma once

#include "platform/read_only_file.h"

struct zip_source;
struct zip_error;

namespace dosu::xlsx {

// A libzip source that reads the open file at offsets, so libzip needs no file name, stream or
// descriptor of its own and every system reads through its own ReadOnlyFile. The source owns
// the file; nullptr (with the error set) when libzip cannot make the source.
zip_source* MakeFileZipSource(ReadOnlyFile file, zip_error* error);

}  // namespace dosu::xlsx
