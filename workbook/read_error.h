#pragma once

#include <string>
#include <utility>
#include <variant>

namespace dosu::xlsx {

// What went wrong inside the package, before it is put into words for the user. The part is a
// package part name ("xl/worksheets/sheet1.xml"); the detail is a cell reference or a short
// technical note in ASCII, shown to a teacher after the Japanese sentence.
enum class ReadProblem {
  FileUnreadable,   // the file exists but cannot be opened for reading
  NotAZip,          // the bytes are no zip archive
  EncryptedFile,    // a compound file holding an encrypted package
  LegacyBinary,     // a compound file of the old binary format
  PartMissing,      // a part that the relationships lead to is not in the archive
  PartUnreadable,   // the archive cannot give the bytes of a part
  PartTooLarge,     // a part inflates to more than the reader accepts
  BadXml,           // a part is not well-formed XML or declares a document type
  BadContent,       // well-formed XML whose content the reader cannot use (bad reference...)
  BadSharedString,  // a cell points past the end of the shared strings
  NoWorkbookPart,   // the package has no workbook part
  SheetMissing,     // the workbook has no worksheet of that name
};

struct ReadError {
  ReadProblem problem = ReadProblem::BadContent;
  std::string part = {};
  std::string detail = {};
  std::string cell = {};  // "B3" where one cell is at fault
  bool inSheet = false;   // found in the worksheet or in the strings its cells use
};

// A value or the reason there is none.
template <typename T>
class Result {
 public:
  Result(T value) : content_(std::move(value)) {}
  Result(ReadError error) : content_(std::move(error)) {}

  bool ok() const { return content_.index() == 0; }
  T& value() { return std::get<0>(content_); }
  const ReadError& error() const { return std::get<1>(content_); }

 private:
  std::variant<T, ReadError> content_;
};

}  // namespace dosu::xlsx
