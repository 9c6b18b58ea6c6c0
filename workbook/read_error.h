#pragma once

#include <cstdint>
#include <string>

#include "core/result.h"
#include "workbook/xml_reader.h"

namespace dosu::xlsx {

// What went wrong, before it is put into words for the user. The part is a package part name
// ("xl/worksheets/sheet1.xml"); the finding says what was found there, with the bad value as
// the file has it; the workbook messages put both into words.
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

enum class Finding {
  None,
  // in the zip archive
  ChecksumMismatch,  // a part's bytes fail their CRC
  SizeMismatch,      // a part inflates to another size than recorded
  CutOff,            // a part's bytes end early
  NotInflatable,     // a part's bytes cannot be inflated
  EntryCount,        // number: the entries the archive declares, past kMaxZipEntries
  InflatedSize,      // number: the limit in bytes that the part passes
  InflateRatio,      // the part inflates past kMaxInflateRatio times its compressed size
  // in the package's parts
  Xml,                     // xml: the reader's failure
  NotRelationships,        // the part is no list of relationships
  NotSharedStrings,        // the part is no list of shared strings
  NotWorkbookBody,         // the part is no workbook
  RepeatedRelationshipId,  // value: the relationship id given twice
  SheetTarget,             // value: a sheet's target that leads nowhere
  // in the worksheet
  RowNumber,           // value: a row number that is none
  RowPastLastRow,      // a row after the sheet's last row
  RowOutOfOrder,       // number: the row, previous: the row before it
  CellsInRow,          // number: the row with too many cells
  CellsInKeptRows,     // too many cells in the rows kept
  CellRef,             // value: a cell reference that is none
  CellPastLastColumn,  // number: the row of a cell right of the last column
  CellType,            // value: a cell type that is none
  Number,              // value: a number that is none
  SharedStringIndex,   // value: a shared string index that is none
  Boolean,             // value: a truth value that is none
  Date,                // value: a date that is none
  MissingString,       // number: the shared string index past the end of the list
};

struct ReadError {
  ReadProblem problem = ReadProblem::BadContent;
  std::string part = {};
  Finding finding = Finding::None;
  std::string value = {};      // the bad value, as the file has it
  std::uint64_t number = 0;    // the count, row, limit or index the finding names
  std::uint64_t previous = 0;  // the row before, for rows out of order
  XmlFailure xml = {};
  std::string cell = {};  // "B3" where one cell is at fault
  bool inSheet = false;   // found in the worksheet or in the strings its cells use
};

template <typename T>
using Result = dosu::Result<T, ReadError>;

}  // namespace dosu::xlsx
