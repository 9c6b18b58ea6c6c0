/*
 * Serves the bytes of an open file or a memory buffer to libzip through its callback interface for
 * custom sources. Both makers fill one state object, from which the callback answers libzip's
 * commands: open and seek set the position, and a successful read starts there, moves it on and
 * adds to the caller's byte count. The state lives until libzip sends the free command, or is
 * deleted at once when no source can be created.
 */
#include "workbook/file_zip_source.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

namespace dosu::xlsx {
namespace {

// An open file or bytes in memory, read at offsets.
struct Source {
  std::optional<ReadOnlyFile> file;
  std::string_view bytes;
  // Must not be null: a successful read adds to it without a check.
  std::uint64_t* bytesRead = nullptr;
  zip_uint64_t position = 0;
  zip_error_t error{};

  std::uint64_t size() const { return file ? file->size() : bytes.size(); }

  // The bytes read at the position, or nothing when the file cannot be read.
  std::optional<std::size_t> Read(std::span<char> into) {
    if (file) {
      const auto read = file->ReadAt(position, into);
      if (!read.ok()) return std::nullopt;
      return read.value();
    }
    // Capping the start at the size keeps the subtraction below from wrapping. With 10 bytes,
    // position 8 and room for 4, n is 2; at position 10 it is 0, which libzip takes as the end.
    const std::size_t from =
        static_cast<std::size_t>(std::min<std::uint64_t>(position, bytes.size()));
    const std::size_t n = std::min(into.size(), bytes.size() - from);
    // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
    if (n > 0) std::memcpy(into.data(), bytes.data() + from, n);
    return n;
  }
};

zip_int64_t Callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  auto* source = static_cast<Source*>(state);
  switch (command) {
    case ZIP_SOURCE_OPEN:
      source->position = 0;
      return 0;
    case ZIP_SOURCE_READ: {
      const auto read =
          source->Read(std::span<char>(static_cast<char*>(data), static_cast<std::size_t>(length)));
      if (!read) {
        // Kept in the state until libzip asks for it with ZIP_SOURCE_ERROR; position and count
        // stay unchanged.
        zip_error_set(&source->error, ZIP_ER_READ, EIO);
        return -1;
      }
      source->position += *read;
      *source->bytesRead += *read;
      return static_cast<zip_int64_t>(*read);
    }
    case ZIP_SOURCE_CLOSE:
      return 0;
    case ZIP_SOURCE_STAT: {
      auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &source->error);
      if (!st) return -1;
      // Clears the valid flags, so it has to come before the size is marked as known.
      zip_stat_init(st);
      st->size = source->size();
      st->valid |= ZIP_STAT_SIZE;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_SEEK: {
      const zip_int64_t at = zip_source_seek_compute_offset(source->position, source->size(), data,
                                                            length, &source->error);
      if (at < 0) return -1;
      source->position = static_cast<zip_uint64_t>(at);
      return 0;
    }
    case ZIP_SOURCE_TELL:
      return static_cast<zip_int64_t>(source->position);
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&source->error, data, length);
    case ZIP_SOURCE_FREE:
      // Nothing may touch the state after this command; deleting it also destroys the file it
      // owns.
      zip_error_fini(&source->error);
      delete source;
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(
          ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR,
          ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, -1);
    default:
      zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
      return -1;
  }
}

zip_source* MakeSource(Source* state, zip_error* error) {
  zip_error_init(&state->error);
  zip_source_t* source = zip_source_function_create(Callback, state, error);
  if (!source) {
    // Without a source no free command will come, so the state is released here.
    zip_error_fini(&state->error);
    delete state;
  }
  return source;
}

}  // namespace

zip_source* MakeFileZipSource(ReadOnlyFile file, std::uint64_t* bytesRead, zip_error* error) {
  auto* state = new Source{};
  state->file.emplace(std::move(file));
  state->bytesRead = bytesRead;
  return MakeSource(state, error);
}

zip_source* MakeBufferZipSource(std::string_view bytes, std::uint64_t* bytesRead,
                                zip_error* error) {
  auto* state = new Source{};
  state->bytes = bytes;
  state->bytesRead = bytesRead;
  return MakeSource(state, error);
}

}  // namespace dosu::xlsx
