#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <iostream>

#include "cli/ProgramStart.h"

namespace tredlix::cli {
namespace {

std::string Utf8Of(const wchar_t* text) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 1) return {};
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), length, nullptr, nullptr);
  utf8.pop_back();  // the terminating zero
  return utf8;
}

// A console, not merely a character device: _isatty also says yes for NUL.
bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

bool WriteToConsole(HANDLE console, std::u16string_view text) {
  while (!text.empty()) {
    DWORD written = 0;
    if (!WriteConsoleW(console, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) || written == 0) {
      return false;
    }
    text.remove_prefix(written);
  }
  return true;
}

std::unique_ptr<ConsoleRoute> RouteToConsole(std::ostream& stream, DWORD standardHandle) {
  const HANDLE handle = GetStdHandle(standardHandle);
  return std::make_unique<ConsoleRoute>(
      stream, ConsoleAccess{.IsConsole = [handle] { return IsConsole(handle); },
                            .Write = [handle](std::u16string_view text) { return WriteToConsole(handle, text); }});
}

}  // namespace

// SetConsoleOutputCP would change the code page of the whole console for good, breaking the batch
// file or the older program that uses it next; UTF-16 needs none.
std::vector<std::unique_ptr<ConsoleRoute>> PrepareStandardStreams() {
  std::vector<std::unique_ptr<ConsoleRoute>> routes;
  routes.push_back(RouteToConsole(std::cout, STD_OUTPUT_HANDLE));
  routes.push_back(RouteToConsole(std::cerr, STD_ERROR_HANDLE));
  return routes;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** const wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return {argv + (argc > 0 ? 1 : 0), argv + argc};
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8Of(wide[i]));
  LocalFree(wide);
  return arguments;
}

bool InputIsTerminal() { return IsConsole(GetStdHandle(STD_INPUT_HANDLE)); }

}  // namespace tredlix::cli
