#pragma once

#include <cstdint>
#include <string_view>

#include "platform/read_only_file.h"

struct zip_source;
struct zip_error;

namespace dosu::xlsx {

// A libzip source that reads the open file at offsets, so libzip needs no file name, stream or
// descriptor of its own and every system reads through its own ReadOnlyFile. The source owns
// the file; nullptr (with the error set) when libzip cannot make the source. Every byte libzip
// reads is added to *bytesRead, which must outlive the source: the package tells from it how
// many compressed bytes a part has taken so far.
zip_source* MakeFileZipSource(ReadOnlyFile file, std::uint64_t* bytesRead, zip_error* error);

// The same over bytes in memory, which must stay alive and unchanged as long as the source.
zip_source* MakeBufferZipSource(std::string_view bytes, std::uint64_t* bytesRead, zip_error* error);

}  // namespace dosu::xlsx
