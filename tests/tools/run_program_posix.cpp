/*
 * Runs a child program to its end and returns its exit code with what it wrote. The child's output
 * and error streams go straight into two files in a fresh folder, which are read after it has
 * ended, so a large output cannot fill a pipe and block it. If the start fails, the exit code
 * stays -1 and the error text names the program.
 */
#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tests/common/temp_folder.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace dosu::test {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Inherited entries whose name is also in `extra` are dropped before the extras are appended: with
// "TZ=UTC", an existing "TZ=..." goes, so the child sees one value.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const auto& x : extra) replaced = replaced || x.substr(0, x.find('=')) == name;
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// Builds the null-terminated array that posix_spawn expects. The pointers lead into `strings`,
// which must stay alive and unchanged while they are used.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> p;
  for (auto& s : strings) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& argv,
                         const std::vector<std::string>& extraEnvironment) {
  const std::filesystem::path dir = MakeFreshFolder("dosu-run-");
  const std::string outFile = (dir / "out").string();
  const std::string errFile = (dir / "err").string();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> args = argv;
  std::vector<std::string> env = Environment(extraEnvironment);
  auto argp = Pointers(args);
  auto envp = Pointers(env);
  pid_t pid = 0;
  // The error number is the return value, and argp[0] is used as a path, without a search through
  // PATH.
  const int spawnError = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);

  ProgramResult result;
  if (spawnError == 0) {
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so only that error is retried.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit code, which leaves -1.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = ReadAll(outFile);
    result.err = ReadAll(errFile);
  } else {
    result.err = "could not start " + argv[0];
  }
  std::filesystem::remove_all(dir);
  return result;
}

}  // namespace dosu::test
