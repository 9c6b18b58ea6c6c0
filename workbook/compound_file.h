#pragma once

#include <string>
#include <string_view>

namespace dosu::xlsx {

// Spreadsheet files that are not zip packages but compound files: an old binary workbook
// (.xls) or an Office Open XML workbook encrypted with a password, which is stored as a
// compound file holding the streams EncryptionInfo and EncryptedPackage.
bool StartsLikeCompoundFile(std::string_view firstBytes);

// Looks through a compound file, chunk by chunk, for the directory entry of the encryption
// stream (names are stored in UTF-16LE).
class EncryptionMarkerScan {
 public:
  void Feed(std::string_view chunk);
  bool found() const { return found_; }

 private:
  std::string tail_;  // the end of the previous chunk, so that a name split across two is seen
  bool found_ = false;
};

}  // namespace dosu::xlsx
