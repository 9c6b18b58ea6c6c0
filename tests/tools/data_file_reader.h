/*
 * Reads a data file line by line into the sheet the tests expect. A line starting with a known key
 * sets a field or begins a series; other lines are numbers for the series begun last, so a series
 * line has to come before them. Blank lines, # lines, notes and comments are skipped. An
 * unopenable file or a malformed number throws.
 */
#pragma once

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/float_text.h"

namespace dosu::test {

// What a data file of data/ says, read here without the generator's parser so that the tests
// compare the workbook against the files themselves.
struct ExpectedSheet {
  // The presets stay as text, and a field whose key is absent stays empty.
  std::string sheet, title, horizontalUnit, verticalUnit, presetStart, presetWidth;
  std::vector<std::string> names;
  std::vector<std::vector<double>> values;
};

// Cuts at the first colon, so later colons stay in the text. Blanks are trimmed before escapes are
// resolved: backslash n becomes a line break, a backslash before another character gives that
// character, and a lone one at the end is kept.
inline std::string TextAfterColon(const std::string& line) {
  std::string text = line.substr(line.find(':') + 1);
  text.erase(0, text.find_first_not_of(" \t"));
  text.erase(text.find_last_not_of(" \t") + 1);
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      out += text[++i] == 'n' ? '\n' : text[i];
    } else {
      out += text[i];
    }
  }
  return out;
}

inline ExpectedSheet ReadExpectedSheet(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + file.string());
  ExpectedSheet sheet;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    line.erase(0, start);
    const auto key = line.substr(0, line.find_first_of(": \t"));
    if (key == "sheet")
      sheet.sheet = TextAfterColon(line);
    else if (key == "title")
      sheet.title = TextAfterColon(line);
    else if (key == "horizontal_unit")
      sheet.horizontalUnit = TextAfterColon(line);
    else if (key == "vertical_unit")
      sheet.verticalUnit = TextAfterColon(line);
    else if (key == "preset_start")
      sheet.presetStart = TextAfterColon(line);
    else if (key == "preset_width")
      sheet.presetWidth = TextAfterColon(line);
    else if (key == "note" || key == "comment")
      continue;
    else if (key == "series") {
      // Names and values grow together, so the same index means the same series in both.
      sheet.names.push_back(TextAfterColon(line));
      sheet.values.emplace_back();
    } else {
      std::istringstream tokens(line);
      std::string token;
      while (tokens >> token) {
        double v = 0;
        const auto r = dosu::FloatFromChars(token.data(), token.data() + token.size(), v);
        // The whole token must be consumed; 12kg stops after 12 and throws.
        if (r.ec != std::errc() || r.ptr != token.data() + token.size()) {
          throw std::runtime_error(file.string() + ": not a number: " + token);
        }
        sheet.values.back().push_back(v);
      }
    }
  }
  return sheet;
}

}  // namespace dosu::test
