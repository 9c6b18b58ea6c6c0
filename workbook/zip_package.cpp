/*
 * Opens a zip archive from a file or from memory and hands the inflated bytes of a named entry to
 * a callback. Both ways in scan the tail for the declared entry count, wrap the input in a source
 * that counts what is read, and meet in Open, which refuses repeated names. StreamPart then
 * chooses by declared size: a small part is inflated and verified before the sink sees it, while
 * others go out in chunks of at most 64 KiB, with the limits tested before each one. The shared
 * byte count supplies the compressed side of the ratio test.
 */
#include "workbook/zip_package.h"

#include <libdeflate.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "workbook/file_zip_source.h"

namespace dosu::xlsx {
namespace {

ReadError OpenFailure(int code) {
  switch (code) {
    case ZIP_ER_NOZIP:
      return ReadError{ReadProblem::NotAZip};
    case ZIP_ER_EXISTS:
      return ReadError{ReadProblem::RepeatedEntry};
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
    case ZIP_ER_OPEN:
      return ReadError{ReadProblem::FileUnreadable};
    default:
      return ReadError{ReadProblem::DamagedZip};
  }
}

// Folds only the ASCII letters, whatever the locale; bytes of a UTF-8 sequence pass through
// unchanged.
std::string Lower(std::string_view name) {
  std::string out(name);
  for (char& ch : out) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return out;
}

// Part names compare without regard to case, so two entries that differ only in case are as
// ambiguous as two of the same name.
std::optional<std::string> RepeatedName(zip_t* archive) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  std::vector<std::string> names;
  // A negative count would become a huge size_t in the cast, so it is clamped to zero; the loop
  // below then does nothing.
  names.reserve(static_cast<std::size_t>(std::max<zip_int64_t>(count, 0)));
  for (zip_int64_t i = 0; i < count; ++i) {
    if (const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0)) {
      names.push_back(Lower(name));
    }
  }
  // Sorting puts equal names side by side, so one pass over neighbours finds a repeat without
  // comparing every pair. The name returned is the lower-cased form, not the archive's spelling.
  std::sort(names.begin(), names.end());
  const auto twice = std::adjacent_find(names.begin(), names.end());
  if (twice == names.end()) return std::nullopt;
  return *twice;
}

// The error belongs to the open entry, so this has to run before zip_fclose.
Finding ReadFailureFinding(zip_file_t* file) {
  const int code = zip_error_code_zip(zip_file_get_error(file));
  if (code == ZIP_ER_CRC) return Finding::ChecksumMismatch;
  if (code == ZIP_ER_INCONS) return Finding::SizeMismatch;
  if (code == ZIP_ER_READ || code == ZIP_ER_EOF) return Finding::CutOff;
  return Finding::NotInflatable;
}

// Starts at the highest byte and shifts down to the lowest: bytes 34 12 give 0x12, then 0x1200 |
// 0x34 = 0x1234. The caller must make sure that at + size lies within the bytes.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint64_t value = 0;
  for (std::size_t i = size; i-- > 0;)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The number of entries that the end record at the end of `tail` (the last bytes of an archive)
// declares, from its 64-bit form when there is one; nothing when there is no end record, which
// libzip then reports in its own way.
std::optional<std::uint64_t> DeclaredEntries(std::string_view tail) {
  constexpr std::size_t kEndRecordBytes = 22;
  constexpr std::size_t kLocatorBytes = 20;
  constexpr std::size_t kEnd64Bytes = 56;
  if (tail.size() < kEndRecordBytes) return std::nullopt;
  // Searches backwards, so the signature nearest the end wins. The start is one too high because
  // the condition decrements before the body runs: a 100-byte tail is first tried at 78, the last
  // place where 22 bytes fit, and finally at 0.
  for (std::size_t at = tail.size() - kEndRecordBytes + 1; at-- > 0;) {
    if (tail.compare(at, 4, "PK\x05\x06") != 0) continue;
    std::uint64_t entries = LittleEndian(tail, at + 10, 2);
    // 0xFFFF in the 16-bit field means that the real count is in the 64-bit record. That record
    // and its locator take the 76 bytes before this one, so the test of `at` comes first and keeps
    // the subtractions from wrapping. If either signature is absent, 65535 itself is the count.
    if (entries == 0xFFFF && at >= kLocatorBytes + kEnd64Bytes &&
        tail.compare(at - kLocatorBytes, 4, "PK\x06\x07") == 0 &&
        tail.compare(at - kLocatorBytes - kEnd64Bytes, 4, "PK\x06\x06") == 0) {
      entries = LittleEndian(tail, at - kLocatorBytes - kEnd64Bytes + 32, 8);
    }
    return entries;
  }
  return std::nullopt;
}

// The end record lies within the last 64 KiB (its comment) and 22 bytes of the archive, its
// 64-bit form just before it.
constexpr std::size_t kTailBytes = 65535 + 22 + 20 + 56;

Result<void> RefuseTooManyEntries(std::string_view tail) {
  const auto entries = DeclaredEntries(tail);
  // Exactly kMaxZipEntries is still accepted, and a tail without an end record passes here,
  // leaving the verdict to libzip.
  if (entries && *entries > kMaxZipEntries) {
    return ReadError{
        .problem = ReadProblem::DamagedZip, .finding = Finding::EntryCount, .number = *entries};
  }
  return {};
}

// Sizes are the declared ones, and they count only if libzip marks every needed field as valid.
// With the default parse limit, 32 MiB inflated and 16 MiB compressed are the largest accepted. A
// lower parse limit sends bigger parts to the streaming path, where the sink can still switch to
// scanning.
bool IsInflatedWhole(const zip_stat_t& st, std::uint64_t parseLimitBytes) {
  constexpr auto kNeeded = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD |
                           ZIP_STAT_CRC | ZIP_STAT_ENCRYPTION_METHOD;
  return (st.valid & kNeeded) == kNeeded && st.encryption_method == ZIP_EM_NONE &&
         (st.comp_method == ZIP_CM_DEFLATE || st.comp_method == ZIP_CM_STORE) &&
         st.size <= std::min(kMaxWholePartBytes, parseLimitBytes) &&
         st.comp_size <= kMaxWholePartBytes / 2;
}

// Whether a part that has inflated to `inflated` bytes from `compressed` bytes passes the ratio.
bool PassesInflateRatio(std::uint64_t inflated, std::uint64_t compressed) {
  // True means refuse. Dividing avoids an overflow and rounds down: 2,097,152 inflated bytes give
  // 20,971, so 20,971 compressed bytes are accepted and 20,970 are not.
  return inflated > kInflateRatioGraceBytes && inflated / kMaxInflateRatio > compressed;
}

}  // namespace

// The allocation may yield null, which InflateWhole tests before use; freeing null does nothing.
struct ZipPackage::Inflater {
  libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
  ~Inflater() { libdeflate_free_decompressor(decompressor); }
};

// Takes over the source on every path: an opened archive owns it, and after a failed open it is
// still ours and is freed here.
Result<std::unique_ptr<ZipPackage>> ZipPackage::Open(zip_source_t* source,
                                                     std::unique_ptr<std::uint64_t> bytesRead) {
  zip_error_t error;
  zip_error_init(&error);
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  const int code = zip_error_code_zip(&error);
  zip_error_fini(&error);
  if (!archive) {
    zip_source_free(source);
    return OpenFailure(code);
  }
  // The package owns the archive before the names are examined, so returning the error below also
  // discards the archive.
  auto package = std::unique_ptr<ZipPackage>(new ZipPackage(archive, std::move(bytesRead)));
  if (auto name = RepeatedName(archive)) {
    return ReadError{ReadProblem::RepeatedEntry, std::move(*name)};
  }
  return package;
}

Result<std::unique_ptr<ZipPackage>> ZipPackage::OpenFile(ReadOnlyFile file) {
  {
    // The directory's count of entries is refused before libzip reads the directory.
    const std::uint64_t from = file.size() > kTailBytes ? file.size() - kTailBytes : 0;
    std::string tail(static_cast<std::size_t>(file.size() - from), '\0');
    const auto read = file.ReadAt(from, tail);
    if (!read.ok()) return ReadError{ReadProblem::FileUnreadable};
    // A read may return fewer bytes than asked for; cutting the string keeps the zero filling out
    // of the search.
    tail.resize(read.value());
    if (auto counted = RefuseTooManyEntries(tail); !counted.ok()) return counted.error();
  }
  // The counter lives on the heap because the source keeps its address: moving the unique_ptr into
  // the package leaves that address valid.
  auto bytesRead = std::make_unique<std::uint64_t>(0);
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = MakeFileZipSource(std::move(file), bytesRead.get(), &error);
  zip_error_fini(&error);
  if (!source) return ReadError{ReadProblem::FileUnreadable};
  return Open(source, std::move(bytesRead));
}

Result<std::unique_ptr<ZipPackage>> ZipPackage::OpenBuffer(std::string_view bytes) {
  if (auto counted =
          RefuseTooManyEntries(bytes.substr(bytes.size() - std::min(bytes.size(), kTailBytes)));
      !counted.ok()) {
    return counted.error();
  }
  auto bytesRead = std::make_unique<std::uint64_t>(0);
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = MakeBufferZipSource(bytes, bytesRead.get(), &error);
  zip_error_fini(&error);
  if (!source) return ReadError{ReadProblem::DamagedZip};
  return Open(source, std::move(bytesRead));
}

ZipPackage::ZipPackage(zip* archive, std::unique_ptr<std::uint64_t> bytesRead)
    : archive_(archive), bytesRead_(std::move(bytesRead)) {}

// Discarding closes the archive without writing. It runs before the members are destroyed, so the
// counter outlives the source that points to it.
ZipPackage::~ZipPackage() { zip_discard(archive_); }

std::optional<std::int64_t> ZipPackage::entryIndex(std::string_view part) const {
  const std::string name(part);
  // Part names compare without regard to case; no two entries differ in case alone.
  zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
  // The exact spelling is tried first, and the slower caseless search runs only when that misses.
  if (index < 0) index = zip_name_locate(archive_, name.c_str(), ZIP_FL_NOCASE);
  if (index < 0) return std::nullopt;
  return index;
}

bool ZipPackage::hasPart(std::string_view part) const { return entryIndex(part).has_value(); }

Result<void> ZipPackage::StreamPart(std::string_view part, const PartSink& sink,
                                    std::uint64_t parseLimitBytes) const {
  const std::string name(part);
  const auto index = entryIndex(part);
  if (!index) return ReadError{ReadProblem::PartMissing, name};

  zip_stat_t st;
  zip_stat_init(&st);
  // If libzip cannot describe the entry, the part is streamed, where the limits apply to the bytes
  // actually produced.
  const bool isKnown = zip_stat_index(archive_, static_cast<zip_uint64_t>(*index), 0, &st) == 0;
  if (isKnown && IsInflatedWhole(st, parseLimitBytes)) {
    return InflateWhole(static_cast<zip_uint64_t>(*index), st, name, sink);
  }

  zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(*index), 0);
  if (!file) return ReadError{ReadProblem::PartUnreadable, name, Finding::NotInflatable};
  // What libzip reads of the archive from here on is this part's compressed bytes (and its
  // local header), read a buffer ahead of the inflater: never fewer than it has taken.
  const std::uint64_t readBefore = *bytesRead_;

  Result<void> failure;
  std::array<char, 64 * 1024> buffer;
  std::uint64_t total = 0;
  std::uint64_t parsed = 0;
  SinkStep next = SinkStep::More;
  for (;;) {
    const zip_int64_t n = zip_fread(file, buffer.data(), buffer.size());
    if (n < 0) {
      failure = ReadError{ReadProblem::PartUnreadable, name, ReadFailureFinding(file)};
      break;
    }
    if (n == 0) break;
    total += static_cast<std::uint64_t>(n);
    // `next` still holds the answer to the previous chunk, so the first chunk always counts as
    // parsed, and a sink that answers Scan stops the count from the following chunk on.
    if (next == SinkStep::More) parsed += static_cast<std::uint64_t>(n);
    const bool isPastParseLimit = parsed > parseLimitBytes;
    if (isPastParseLimit || total > kMaxInflatedPartBytes) {
      failure = ReadError{.problem = ReadProblem::PartTooLarge,
                          .part = name,
                          .finding = Finding::InflatedSize,
                          .number = isPastParseLimit ? parseLimitBytes : kMaxInflatedPartBytes};
      break;
    }
    // The counter runs over the whole life of the package, so only its growth since this part was
    // opened is compared.
    if (PassesInflateRatio(total, *bytesRead_ - readBefore)) {
      failure = ReadError{ReadProblem::PartUnreadable, name, Finding::InflateRatio};
      break;
    }
    // Reading on without the sink takes libzip to the end of the entry, where it compares the
    // checksum. `next` is not assigned again, so the sink is never called after Enough.
    if (next == SinkStep::Enough) continue;
    next = sink(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    // Stop leaves `failure` unset and the checksum unreached: the caller gets success and learns
    // of the refusal only through its sink.
    if (next == SinkStep::Stop) break;
  }
  zip_fclose(file);
  return failure;
}

}  // namespace dosu::xlsx

namespace dosu::xlsx {

// Calls the sink once, after size and checksum have been verified, and ignores its answer since
// nothing follows. An empty part reaches the sink as one empty chunk, whereas the streaming path
// would not call it at all.
Result<void> ZipPackage::InflateWhole(zip_uint64_t index, const zip_stat_t& st,
                                      const std::string& name, const PartSink& sink) const {
  const auto damaged = [&](Finding why) {
    return ReadError{ReadProblem::PartUnreadable, name, why};
  };
  // The flag yields the stored bytes as they are, so libzip neither inflates nor verifies them;
  // both are done below.
  zip_file_t* file = zip_fopen_index(archive_, index, ZIP_FL_COMPRESSED);
  if (!file) return damaged(Finding::NotInflatable);
  // Both buffers are written in full before they are read, so they are not zeroed first.
  const auto compressedSize = static_cast<std::size_t>(st.comp_size);
  auto compressed = std::unique_ptr<char[]>(new char[compressedSize]);
  std::size_t got = 0;
  // One call may return less than was asked for. Zero (the end) and a negative value (an error)
  // both leave `got` short and are reported as CutOff.
  while (got < compressedSize) {
    const zip_int64_t n = zip_fread(file, compressed.get() + got, compressedSize - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  zip_fclose(file);
  if (got != compressedSize) return damaged(Finding::CutOff);

  const auto size = static_cast<std::size_t>(st.size);
  std::unique_ptr<char[]> inflated;
  if (st.comp_method == ZIP_CM_STORE) {
    // The checksum and the sink read `size` bytes from this buffer of compressedSize bytes, so
    // unequal sizes would run past its end or drop data.
    if (compressedSize != size) return damaged(Finding::SizeMismatch);
    inflated = std::move(compressed);
  } else {
    // Calls on one package share this decompressor and the archive's read state although they are
    // const, so they must not overlap across threads.
    if (!inflater_) inflater_ = std::make_unique<Inflater>();
    if (!inflater_->decompressor) return damaged(Finding::NotInflatable);
    inflated = std::unique_ptr<char[]>(new char[size]);
    std::size_t actual = 0;
    const libdeflate_result result = libdeflate_deflate_decompress(
        inflater_->decompressor, compressed.get(), compressedSize, inflated.get(), size, &actual);
    // Freed before the sink runs, so only the inflated buffer is held during parsing.
    compressed.reset();
    if (result == LIBDEFLATE_INSUFFICIENT_SPACE) return damaged(Finding::SizeMismatch);
    if (result != LIBDEFLATE_SUCCESS) return damaged(Finding::NotInflatable);
    // Because `actual` is passed, libdeflate reports success even when the output is shorter than
    // the buffer; this comparison catches that, and the bytes past `actual` are never read.
    if (actual != size) return damaged(Finding::SizeMismatch);
  }
  if (libdeflate_crc32(0, inflated.get(), size) != st.crc) {
    return damaged(Finding::ChecksumMismatch);
  }
  sink(std::string_view(inflated.get(), size));
  return {};
}

}  // namespace dosu::xlsx
