#include "workbook/zip_package.h"

#include <zip.h>

#include <array>
#include <string>

namespace dosu::xlsx {
namespace {

std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

ReadError OpenFailure(int code) {
  // Whatever libzip cannot open as an archive is, for the user, no workbook.
  return ReadError{ReadProblem::NotAZip, "", ZipErrorText(code)};
}

}  // namespace

Result<std::unique_ptr<ZipPackage>> ZipPackage::OpenFile(const std::filesystem::path& path) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!archive) return OpenFailure(code);
  return std::unique_ptr<ZipPackage>(new ZipPackage(archive));
}

Result<std::unique_ptr<ZipPackage>> ZipPackage::OpenBuffer(std::string_view bytes) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!source) {
    const int code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    return OpenFailure(code);
  }
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  if (!archive) {
    const int code = zip_error_code_zip(&error);
    zip_source_free(source);
    zip_error_fini(&error);
    return OpenFailure(code);
  }
  zip_error_fini(&error);
  return std::unique_ptr<ZipPackage>(new ZipPackage(archive));
}

ZipPackage::~ZipPackage() { zip_discard(archive_); }

std::optional<std::int64_t> ZipPackage::locate(std::string_view part) const {
  const std::string name(part);
  // Part names compare without regard to case; an exact match is preferred when both exist.
  zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
  if (index < 0) index = zip_name_locate(archive_, name.c_str(), ZIP_FL_NOCASE);
  if (index < 0) return std::nullopt;
  return index;
}

bool ZipPackage::hasPart(std::string_view part) const { return locate(part).has_value(); }

std::optional<ReadError> ZipPackage::streamPart(std::string_view part, const PartSink& sink,
                                                std::uint64_t limitBytes) const {
  const std::string name(part);
  const auto index = locate(part);
  if (!index) return ReadError{ReadProblem::PartMissing, name, ""};

  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(archive_, static_cast<zip_uint64_t>(*index), 0, &st) != 0) {
    return ReadError{ReadProblem::PartUnreadable, name, zip_strerror(archive_)};
  }
  if ((st.valid & ZIP_STAT_SIZE) && st.size > limitBytes) {
    return ReadError{ReadProblem::PartTooLarge, name, std::to_string(st.size) + " bytes"};
  }

  zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(*index), 0);
  if (!file) return ReadError{ReadProblem::PartUnreadable, name, zip_strerror(archive_)};

  std::optional<ReadError> failure;
  std::array<char, 64 * 1024> buffer;
  std::uint64_t total = 0;
  for (;;) {
    const zip_int64_t n = zip_fread(file, buffer.data(), buffer.size());
    if (n < 0) {
      failure = ReadError{ReadProblem::PartUnreadable, name, zip_file_strerror(file)};
      break;
    }
    if (n == 0) break;
    total += static_cast<std::uint64_t>(n);
    if (total > limitBytes) {
      failure = ReadError{ReadProblem::PartTooLarge, name,
                          "more than " + std::to_string(limitBytes) + " bytes"};
      break;
    }
    if (!sink(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) break;
  }
  zip_fclose(file);
  return failure;
}

}  // namespace dosu::xlsx
