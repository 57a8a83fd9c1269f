/*
 * Starts the built tredlixctl with CreateProcessW and returns its exit code and output.
 * StartedProgram turns the UTF-8 arguments and variables into one quoted wide command line and a
 * sorted environment block, and hands the child inheritable handles for its input and two output
 * files. Finish waits for the process before CapturedOutput reads and removes those files. The
 * setup callback is accepted but not run here.
 */
#include <windows.h>

#include <algorithm>
#include <cwctype>

#include "ProgramRun.h"
#include "TestFiles.h"

namespace tredlix::cli::testing {
namespace {

std::wstring Wide(const std::string& utf8) {
  // The first call, without a buffer, only asks for the length; the second converts. The size is
  // passed explicitly, so no terminating null is counted.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

// One argument as the C runtime of the started program splits the command line again.
std::wstring Quoted(const std::wstring& argument) {
  // An empty argument must be quoted or it would vanish from the command line. Backslashes alone
  // need no quotes, as they are literal unless a quote follows.
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled and one more escapes the quote itself: one backslash
    // and a quote become three backslashes and a quote. Before other characters they stay as they
    // are.
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  // These stand before the closing quote, so they are doubled too; otherwise the last one would
  // escape it.
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

std::wstring UpperName(std::wstring_view entry) {
  // The search starts at index 1 because Windows keeps entries such as "=C:=C:\dir", whose name
  // "=C:" begins with the separator. Upper case makes names compare as Windows does, without
  // regard to case.
  std::wstring name(entry.substr(0, entry.find(L'=', 1)));
  std::transform(name.begin(), name.end(), name.begin(), [](wchar_t c) { return std::towupper(c); });
  return name;
}

// This process's environment with the given variables set: sorted, as Windows wants it.
std::wstring EnvironmentBlock(const Environment& environment) {
  std::vector<std::wstring> entries;
  wchar_t* const current = GetEnvironmentStringsW();
  // The block is a row of null-terminated strings that ends with an empty one.
  for (const wchar_t* entry = current; *entry != L'\0'; entry += std::wcslen(entry) + 1) {
    const std::wstring name = UpperName(entry);
    const bool replaced = std::any_of(environment.begin(), environment.end(),
                                      [&](const auto& variable) { return UpperName(Wide(variable.first)) == name; });
    // Stores a copy, so the entries outlive the block freed below.
    if (!replaced) entries.emplace_back(entry);
  }
  FreeEnvironmentStringsW(current);
  for (const auto& [name, value] : environment) entries.push_back(Wide(name) + L"=" + Wide(value));
  std::sort(entries.begin(), entries.end(),
            [](const std::wstring& a, const std::wstring& b) { return UpperName(a) < UpperName(b); });
  std::wstring block;
  // Each entry keeps its own null, and one more null ends the block.
  for (const std::wstring& entry : entries) block += entry + L'\0';
  return block + L'\0';
}

HANDLE InheritableFile(const std::filesystem::path& path, DWORD access, DWORD creation) {
  // TRUE makes the handle inheritable; without it the child could not use it as a standard stream.
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(path.wstring().c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                     creation, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The program writes text with Windows line ends; the tests compare its lines.
std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

}  // namespace

CapturedOutput::CapturedOutput(const std::filesystem::path& folder) {
  // Runs at the same time in one folder each need their own files.
  static int runs = 0;
  const std::string number = std::to_string(++runs);
  outPath_ = folder / (".stdout-" + number);
  errPath_ = folder / (".stderr-" + number);
}

CapturedOutput::~CapturedOutput() = default;

// Nothing is left to close: the StartedProgram constructor closes its file handles itself.
void CapturedOutput::CloseOwnCopies() {}

ProgramResult CapturedOutput::Result(int exitCode) {
  ProgramResult result{exitCode, WithoutCarriageReturns(ReadWholeFile(outPath_)),
                       WithoutCarriageReturns(ReadWholeFile(errPath_))};
  std::filesystem::remove(outPath_);
  std::filesystem::remove(errPath_);
  return result;
}

StartedProgram::StartedProgram(const std::vector<std::string>& arguments, const Environment& environment,
                               const std::filesystem::path& folder, const ChildSetup&)
    : output_(folder), pid_(nullptr) {
  // Built into the test as UTF-8: the narrow conversion would lose what the ANSI code page lacks.
  const std::filesystem::path program = std::filesystem::absolute(std::filesystem::path(u8"" TREDLIXCTL_PATH));
  // The program's path comes first, as the child takes the first item for its own name.
  std::wstring commandLine = Quoted(program.wstring());
  for (const std::string& argument : arguments) commandLine += L" " + Quoted(Wide(argument));
  std::wstring block = EnvironmentBlock(environment);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = InheritableFile("NUL", GENERIC_READ, OPEN_EXISTING);
  startup.hStdOutput = InheritableFile(output_.OutPath(), GENERIC_WRITE, CREATE_ALWAYS);
  startup.hStdError = InheritableFile(output_.ErrPath(), GENERIC_WRITE, CREATE_ALWAYS);
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, hence data() of a string of our own. The flag
  // tells it that the environment block is wide, and TRUE lets the child inherit the three
  // handles.
  if (CreateProcessW(program.wstring().c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                     block.data(), folder.wstring().c_str(), &startup, &process)) {
    // Only the process handle is needed, for Finish to wait on.
    CloseHandle(process.hThread);
    pid_ = process.hProcess;
  }
  // The child has its own copies, so these are closed whether or not it started.
  for (const HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) CloseHandle(handle);
}

ProgramResult StartedProgram::Finish() {
  // No process was started: 127, the same code a failed exec gives on Linux.
  if (pid_ == nullptr) return output_.Result(127);
  WaitForSingleObject(pid_, INFINITE);
  DWORD exitCode = 127;
  GetExitCodeProcess(pid_, &exitCode);
  CloseHandle(pid_);
  pid_ = nullptr;
  return output_.Result(static_cast<int>(exitCode));
}

ProgramResult RunTredlixctl(const std::vector<std::string>& arguments, const Environment& environment,
                            const std::filesystem::path& folder, const ChildSetup& setup) {
  return StartedProgram(arguments, environment, folder, setup).Finish();
}

}  // namespace tredlix::cli::testing
