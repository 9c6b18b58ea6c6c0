/*
 * Turns the command-line arguments into an InspectOptions, or nothing when they are not a valid
 * request. One pass takes each argument as a flag, an option with its value or an operand;
 * combinations are judged only after the pass, so options and operands may come in any order.
 */
#include "tools/inspect_options.h"

#include <vector>

namespace dosu {

std::optional<InspectOptions> ParseInspectOptions(std::span<const std::string_view> args) {
  InspectOptions options;
  std::vector<std::string_view> operands;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--json") {
      options.isJson = true;
    } else if (arg == "--table") {
      options.isTable = true;
    } else if (arg == "--relative-decimals" && hasValue) {
      const std::string_view value = args[++i];
      if (value != "2" && value != "3") return std::nullopt;
      options.relativeDecimals = value == "2" ? 2 : 3;
    } else if (arg == "--start" && hasValue) {
      options.start = std::string(args[++i]);
    } else if (arg == "--width" && hasValue) {
      options.width = std::string(args[++i]);
    } else if (arg.starts_with("--")) {
      // Also catches a value option that stands last: without a following argument its own branch
      // is skipped.
      return std::nullopt;
    } else {
      operands.push_back(arg);
    }
  }
  if (operands.size() != 2 || operands[0].empty() || operands[1].empty()) return std::nullopt;
  // The classes and decimals only mean something for a table.
  const bool hasTableOptions = options.start || options.width || options.relativeDecimals != 2;
  // Writing --relative-decimals 2 equals the default, so it passes even without --table.
  if (hasTableOptions && !options.isTable) return std::nullopt;
  options.workbook = std::string(operands[0]);
  options.sheet = std::string(operands[1]);
  return options;
}

}  // namespace dosu
