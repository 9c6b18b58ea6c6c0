/*
 * Runs a child program to its end on Windows and returns its exit code with what it wrote. The
 * arguments are joined into one quoted command line and the environment into one block, both
 * converted from UTF-8 to wide text. Output and error go through inheritable handles into two
 * files in a fresh folder, which are read once the process has ended.
 */
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/utf.h"
#include "run_program.h"
#include "tests/common/temp_folder.h"

namespace dosu::test {
namespace {

// wchar_t holds 16 bits on Windows, so the UTF-16 units are copied one by one and surrogate pairs
// stay intact.
std::wstring Wide(const std::string& utf8) {
  const std::u16string text = Utf8ToUtf16(utf8);
  return std::wstring(text.begin(), text.end());
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One argument as the C runtime splits a command line: quoted, with the backslashes before a
// quote doubled.
std::wstring Quoted(const std::wstring& arg) {
  std::wstring out = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t ch : arg) {
    if (ch == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are held back until the next character shows what they mean. Before a quote, n
    // of them become 2n + 1, the last one escaping the quote: one backslash and a quote give three
    // backslashes and a quote. Before any other character they stay as they are.
    out.append(ch == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    out += ch;
  }
  // Trailing backslashes are doubled because the closing quote follows; otherwise the last one
  // would escape it.
  out.append(2 * backslashes, L'\\');
  return out + L"\"";
}

// The environment block: the current one with the extra entries added or replacing theirs.
std::wstring EnvironmentBlock(const std::vector<std::string>& extra) {
  std::vector<std::wstring> entries;
  std::vector<std::wstring> extraWide;
  for (const auto& x : extra) extraWide.push_back(Wide(x));
  const auto nameOf = [](const std::wstring& entry) {
    // The search starts at 1 because Windows keeps entries such as "=C:=C:\dir", whose names begin
    // with an equals sign.
    return entry.substr(0, entry.find(L'=', 1));
  };
  wchar_t* current = GetEnvironmentStringsW();
  // The entries lie one after another, each ending in a null, and an empty one marks the end.
  for (const wchar_t* e = current; *e != L'\0'; e += wcslen(e) + 1) {
    const std::wstring entry(e);
    bool replaced = false;
    for (const auto& x : extraWide) replaced = replaced || nameOf(x) == nameOf(entry);
    if (!replaced) entries.push_back(entry);
  }
  FreeEnvironmentStringsW(current);
  entries.insert(entries.end(), extraWide.begin(), extraWide.end());
  std::wstring block;
  for (const auto& entry : entries) block += entry + L'\0';
  // One more null closes the block, as in A=1, null, B=2, null, null.
  return block + L'\0';
}

HANDLE InheritableFile(const std::filesystem::path& path) {
  // TRUE makes the handle inheritable; the child can write to the file only if CreateProcessW is
  // also told to pass handles on.
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& argv,
                         const std::vector<std::string>& extraEnvironment) {
  const std::filesystem::path dir = MakeFreshFolder("dosu-run-");
  ProgramResult result;
  {
    const HANDLE out = InheritableFile(dir / "out");
    const HANDLE err = InheritableFile(dir / "err");
    std::wstring commandLine;
    for (const auto& arg : argv)
      commandLine += (commandLine.empty() ? L"" : L" ") + Quoted(Wide(arg));
    std::wstring environment = EnvironmentBlock(extraEnvironment);

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    // Without this flag the three handles below are ignored. It covers all of them, so standard
    // input has to be filled in too.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    const std::wstring program = Wide(argv[0]);
    // CreateProcessW may write into the command line, hence the mutable buffer. The flag for a
    // Unicode environment is needed because the block is wide text.
    const BOOL started =
        CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                       CREATE_UNICODE_ENVIRONMENT, environment.data(), nullptr, &startup, &process);
    // The child holds its own inherited copies, so the parent's are closed whether or not the
    // start succeeded.
    CloseHandle(out);
    CloseHandle(err);
    if (started) {
      WaitForSingleObject(process.hProcess, INFINITE);
      DWORD code = 0;
      if (GetExitCodeProcess(process.hProcess, &code)) result.exitCode = static_cast<int>(code);
      CloseHandle(process.hThread);
      CloseHandle(process.hProcess);
      result.out = ReadAll(dir / "out");
      result.err = ReadAll(dir / "err");
    } else {
      result.err = "could not start " + argv[0];
    }
  }
  // With an error code, a folder that cannot be deleted does not throw, and the result still
  // reaches the test.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return result;
}

}  // namespace dosu::test
