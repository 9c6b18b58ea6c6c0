#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/read_only_file.h"
#include "workbook/read_error.h"

struct zip;
struct zip_source;
struct zip_stat;

namespace dosu::xlsx {

// The most inflated bytes of one part that a parser is handed. No part of a data workbook comes
// near it; the reader stops long before in a large sheet, whose rows past the kept ones are
// only inflated.
inline constexpr std::uint64_t kMaxParsedPartBytes = std::uint64_t{256} << 20;
// The most inflated bytes of one part at all, parsed or only checked, counted as it is
// inflated, whatever the archive claims: a sheet of a million rows of thirteen columns holds
// about half of it, and inflating it all stays within a couple of seconds.
inline constexpr std::uint64_t kMaxInflatedPartBytes = std::uint64_t{1} << 30;
// A part that inflates to more than this many times the compressed bytes it has taken so far,
// once it has inflated past kInflateRatioGraceBytes, is refused as damaged before it is inflated
// to the end, as Apache POI refuses an inflate ratio past 100 : 1: real sheets compress about
// 7 : 1 and their most repetitive parts some 30 : 1, a crafted run of one byte over 1000 : 1.
inline constexpr std::uint64_t kMaxInflateRatio = 100;
// Below this a part inflates in about a millisecond whatever it holds, and the ratio of its
// first bytes says little: the head of a part, its namespace declarations and the first run of
// alike rows, may compress far better than the rest of it. Past it, a run of one byte is
// refused after some 10 KiB of compressed input. The rule guards the parts that stream; a part
// inflated whole is bounded by its declared size, at most kMaxWholePartBytes, which libdeflate
// inflates in some 20 ms and checks exactly.
inline constexpr std::uint64_t kInflateRatioGraceBytes = std::uint64_t{1} << 20;
// The most entries an archive may declare: a workbook of many sheets, charts and pictures has
// a few thousand. Checked before the archive's directory is read, which costs memory by entry.
inline constexpr std::uint64_t kMaxZipEntries = 16384;

// What a receiver of a part's bytes wants next.
enum class SinkStep {
  More,    // the next chunk
  Scan,    // the next chunk, which it only scans: counted as inflated bytes, not as parsed ones
  Enough,  // no more: it has what it needs, and the rest only needs checking
  Stop,    // nothing more at all: the part is refused already
};

// Parts up to this size as declared, and up to half of it as compressed, are inflated whole
// with libdeflate, about twice as quick as zlib, and handed over in one piece: the two buffers
// together stay under 48 MiB. Larger ones stream through libzip in chunks, so that memory stays
// bounded whatever the part.
inline constexpr std::uint64_t kMaxWholePartBytes = std::uint64_t{32} << 20;

// Receives the inflated bytes of a part chunk by chunk.
using PartSink = std::function<SinkStep(std::string_view chunk)>;

// A read-only view of a zip package. Entry names are only ever looked up, never turned into
// paths, and nothing is written back.
class ZipPackage {
 public:
  // Opens the archive from a regular file opened for reading, which the package takes over
  // (and closes on every path). The error is NotAZip when the bytes are no zip archive,
  // DamagedZip when its directory is broken, RepeatedEntry when two entries share a name.
  static Result<std::unique_ptr<ZipPackage>> OpenFile(ReadOnlyFile file);
  // The bytes must stay alive and unchanged as long as the package.
  static Result<std::unique_ptr<ZipPackage>> OpenBuffer(std::string_view bytes);

  ~ZipPackage();
  ZipPackage(const ZipPackage&) = delete;
  ZipPackage& operator=(const ZipPackage&) = delete;

  bool hasPart(std::string_view part) const;

  // Hands the part's bytes to the sink until the part ends or the sink has enough; then the rest
  // is inflated without being looked at, so that the part's checksum is always verified. More
  // than parseLimitBytes handed over (not counting what the sink only scans), or
  // kMaxInflatedPartBytes inflated, is PartTooLarge; an inflate ratio past kMaxInflateRatio
  // is PartUnreadable.
  Result<void> StreamPart(std::string_view part, const PartSink& sink,
                          std::uint64_t parseLimitBytes = kMaxParsedPartBytes) const;

 private:
  struct Inflater;

  ZipPackage(zip* archive, std::unique_ptr<std::uint64_t> bytesRead);
  static Result<std::unique_ptr<ZipPackage>> Open(zip_source* source,
                                                  std::unique_ptr<std::uint64_t> bytesRead);
  std::optional<std::int64_t> entryIndex(std::string_view part) const;
  Result<void> InflateWhole(std::uint64_t index, const zip_stat& st, const std::string& name,
                            const PartSink& sink) const;

  zip* archive_;
  // The bytes libzip has read from the archive so far, counted by its source.
  std::unique_ptr<std::uint64_t> bytesRead_;
  mutable std::unique_ptr<Inflater> inflater_;  // made at the first part inflated whole
};

}  // namespace dosu::xlsx
