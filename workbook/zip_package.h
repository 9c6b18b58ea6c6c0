#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "workbook/read_error.h"

struct zip;

namespace dosu::xlsx {

// No part of a data workbook comes near this; a part that inflates beyond it is refused so that
// a small crafted file cannot make the reader chew through gigabytes.
inline constexpr std::uint64_t kMaxPartBytes = std::uint64_t{256} << 20;

// Receives the inflated bytes of a part chunk by chunk; returns false when it needs no more.
using PartSink = std::function<bool(std::string_view chunk)>;

// A read-only view of a zip package. Entry names are only ever looked up, never turned into
// paths, and nothing is written back.
class ZipPackage {
 public:
  // Opens the archive read-only; the error is NotAZip when it is no zip archive.
  static Result<std::unique_ptr<ZipPackage>> OpenFile(const std::filesystem::path& path);
  // The bytes must stay alive and unchanged as long as the package.
  static Result<std::unique_ptr<ZipPackage>> OpenBuffer(std::string_view bytes);

  ~ZipPackage();
  ZipPackage(const ZipPackage&) = delete;
  ZipPackage& operator=(const ZipPackage&) = delete;

  bool hasPart(std::string_view part) const;

  // Hands the part's bytes to the sink until the part ends or the sink declines. More than
  // limitBytes of inflated data is PartTooLarge, whatever the archive claims the size to be.
  std::optional<ReadError> streamPart(std::string_view part, const PartSink& sink,
                                      std::uint64_t limitBytes = kMaxPartBytes) const;

 private:
  explicit ZipPackage(zip* archive) : archive_(archive) {}
  std::optional<std::int64_t> locate(std::string_view part) const;

  zip* archive_;
};

}  // namespace dosu::xlsx
