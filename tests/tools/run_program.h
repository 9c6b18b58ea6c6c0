#pragma once

#include <string>
#include <vector>

namespace dosu::test {

struct ProgramResult {
  int exitCode = -1;  // -1 when the program did not end normally
  std::string out;
  std::string err;
};

// Runs a program with the given arguments (argv[0] is the program) and collects what it wrote.
// `extraEnvironment` entries ("NAME=value") are added to, or replace, the current environment.
ProgramResult RunProgram(const std::vector<std::string>& argv,
                         const std::vector<std::string>& extraEnvironment = {});

}  // namespace dosu::test
