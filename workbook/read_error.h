#pragma once

#include <string>

#include "core/result.h"

namespace dosu::xlsx {

// What went wrong, before it is put into words for the user. The part is a package part name
// ("xl/worksheets/sheet1.xml"); the detail is a short note in Japanese (UTF-8) that says what
// was found there.
enum class ReadProblem {
  FileMissing,        // nothing at the path
  IsFolder,           // a folder, not a file
  IsFifo,             // a named pipe, which would block the reader
  IsDevice,           // a character or block device
  NotARegularFile,    // a socket or anything else that is no plain file
  SymlinkLoop,        // symbolic links that lead round in a circle
  FileUnreadable,     // the file exists but cannot be opened or read
  NotAZip,            // the bytes are no zip archive
  DamagedZip,         // a zip archive whose directory is cut off or inconsistent
  RepeatedEntry,      // two entries of the archive with the same name
  EncryptedFile,      // a compound file holding an encrypted package
  LegacyBinary,       // a compound file of the old binary format
  PartMissing,        // a part that the relationships lead to is not in the archive
  PartUnreadable,     // the archive cannot give the bytes of a part, or they fail their checksum
  PartTooLarge,       // a part inflates to more than the reader accepts
  BadXml,             // a part is not well-formed XML, nests too deep or has a token too long
  BadContent,         // well-formed XML whose content the reader cannot use (bad reference...)
  NotAWorksheet,      // the sheet's relationship leads to a part that is no worksheet
  TooManyCells,       // more cells in a row or a part than a sheet can hold
  TooMuchText,        // more text in the kept cells than the reader keeps
  BadSharedString,    // a cell points past the end of the shared strings
  NoWorkbookPart,     // the package has no workbook part
  SheetMissing,       // the workbook has no worksheet of that name
  RepeatedSheetName,  // two sheets carry the wanted name
};

struct ReadError {
  ReadProblem problem = ReadProblem::BadContent;
  std::string part = {};
  std::string detail = {};
  std::string cell = {};  // "B3" where one cell is at fault
  bool inSheet = false;   // found in the worksheet or in the strings its cells use
};

template <typename T>
using Result = dosu::Result<T, ReadError>;

}  // namespace dosu::xlsx
