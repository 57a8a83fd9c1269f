/*
 * Counts processes by taking one system snapshot and comparing lower-cased stems, limited to the
 * caller's session. Names cross the interface as UTF-8, so they are widened before they meet the
 * Windows data and narrowed on the way out.
 */
#include "process/SnapshotProcessLister.h"

#include <windows.h>
// after windows.h, whose types it uses
#include <tlhelp32.h>

#include <filesystem>
#include <optional>

namespace tredlix {
namespace {

// Process names are compared as Windows does: without extension and case.
std::wstring Stem(const std::wstring& fileName) {
  std::wstring stem = std::filesystem::path(fileName).stem().wstring();
  CharLowerBuffW(stem.data(), static_cast<DWORD>(stem.size()));
  return stem;
}

std::wstring Widen(const std::string& utf8) {
  // The u8string makes path read the bytes as UTF-8; a plain std::string would be taken in the
  // system's code page.
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).wstring();
}

std::string Narrow(const std::wstring& wide) {
  const auto text = std::filesystem::path(wide).u8string();
  return std::string(text.begin(), text.end());
}

// Empty when the process ended or the system does not tell; such a process is not counted.
std::optional<DWORD> SessionOf(DWORD processId) {
  DWORD session = 0;
  if (!ProcessIdToSessionId(processId, &session)) {
    return std::nullopt;
  }
  return session;
}

}  // namespace

std::string SnapshotProcessLister::OwnProcessName() const {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  // A result equal to the buffer size means the path was cut, so the buffer doubles, from 260 to
  // 520 characters and so on, until the path fits with room to spare.
  while (length == path.size()) {
    path.resize(path.size() * 2);
    length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  }
  path.resize(length);
  return Narrow(std::filesystem::path(path).stem().wstring());
}

int SnapshotProcessLister::CountProcessesNamed(const std::string& name) const {
  const std::wstring wanted = Stem(Widen(name));
  const std::optional<DWORD> ownSession = SessionOf(GetCurrentProcessId());
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) {
    return 0;
  }
  int count = 0;
  PROCESSENTRY32W entry{};
  // Process32FirstW fails unless the size is filled in before the call.
  entry.dwSize = sizeof entry;
  for (BOOL found = Process32FirstW(snapshot, &entry); found; found = Process32NextW(snapshot, &entry)) {
    if (Stem(entry.szExeFile) == wanted && SessionOf(entry.th32ProcessID) == ownSession) {
      ++count;
    }
  }
  // The snapshot handle is owned here; the loop has no early exit, so this line is reached on
  // every path that opened one.
  CloseHandle(snapshot);
  return count;
}

}  // namespace tredlix
