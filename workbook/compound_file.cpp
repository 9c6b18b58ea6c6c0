/*
 * Recognises a compound file by its first eight bytes and searches its chunks for the encryption
 * stream's name, carrying the end of the data seen so far into the next Feed.
 */
#include "workbook/compound_file.h"

namespace dosu::xlsx {
namespace {

constexpr std::string_view kCompoundSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

// "EncryptionInfo" in UTF-16LE, as a compound file directory entry names it.
const std::string& EncryptionInfoName() {
  static const std::string name = [] {
    std::string n;
    for (char ch : std::string_view("EncryptionInfo")) {
      n += ch;
      n += '\0';
    }
    return n;
  }();
  return name;
}

}  // namespace

bool StartsLikeCompoundFile(std::string_view firstBytes) {
  return firstBytes.substr(0, kCompoundSignature.size()) == kCompoundSignature;
}

void EncryptionMarkerScan::Feed(std::string_view chunk) {
  if (found_) return;
  const std::string& name = EncryptionInfoName();
  std::string window = tail_;
  window += chunk;
  if (window.find(name) != std::string::npos) {
    found_ = true;
    return;
  }
  // The name takes 28 bytes, so the last 27 are kept: enough to complete a split name, even one
  // spread over several short chunks.
  const std::size_t keep = name.size() - 1;
  tail_ = window.size() > keep ? window.substr(window.size() - keep) : window;
}

}  // namespace dosu::xlsx
