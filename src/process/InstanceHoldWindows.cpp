#include <windows.h>
// After windows.h, whose types they use.
#include <sddl.h>

#include <filesystem>
#include <optional>
#include <string>

#include "process/InstanceHold.h"
#include "process/InstanceMutexName.h"

namespace tredlix {
namespace {

std::wstring OwnProgramName() {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  while (length == path.size()) {
    path.resize(path.size() * 2);
    length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  }
  path.resize(length);
  return std::filesystem::path(path).stem().wstring();
}

// The SID of the user this process runs as, elevated or not, as text ("S-1-5-21-...").
std::optional<std::wstring> OwnUserSid() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return std::nullopt;
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::string user(size, '\0');
  wchar_t* text = nullptr;
  const bool found = size != 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size) &&
                     ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &text);
  CloseHandle(token);
  if (!found) return std::nullopt;
  std::wstring sid(text);
  LocalFree(text);
  return sid;
}

// Local\ and the user's SID: one window per user in each logon session, as the copies were counted
// before. A user signed in twice works at two desks, and the Global\ namespace would let a
// disconnected session's forgotten window refuse the other. Only the user may open the mutex, so
// another user of the session cannot hold it for them; an elevated copy carries the same SID and
// finds it.
class NamedMutexHold final : public InstanceHold {
 public:
  NamedMutexHold() {
    const std::optional<std::wstring> sid = OwnUserSid();
    if (!sid) return;  // without the user's identity the rule cannot be kept; the copy runs
    PSECURITY_DESCRIPTOR onlyTheUser = nullptr;
    const std::wstring sddl = L"D:(A;;GA;;;" + *sid + L")";
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &onlyTheUser, nullptr)) {
      return;
    }
    SECURITY_ATTRIBUTES attributes{sizeof attributes, onlyTheUser, FALSE};
    // SYNCHRONIZE only: a normal copy may take that much of a mutex an elevated copy made, and no more.
    mutex_ = CreateMutexExW(&attributes, InstanceMutexName(OwnProgramName(), *sid).c_str(), 0, SYNCHRONIZE);
    // Read before LocalFree, which may set it.
    const DWORD error = GetLastError();
    LocalFree(onlyTheUser);
    // Access denied: the name is someone else's, since each copy lets its user open it; not ours to heed.
    another_ = mutex_ != nullptr && error == ERROR_ALREADY_EXISTS;
  }
  ~NamedMutexHold() override {
    if (mutex_ != nullptr) CloseHandle(mutex_);
  }
  NamedMutexHold(const NamedMutexHold&) = delete;
  NamedMutexHold& operator=(const NamedMutexHold&) = delete;

  bool AnotherCopyIsRunning() const override { return another_; }

 private:
  HANDLE mutex_ = nullptr;
  bool another_ = false;
};

}  // namespace

std::unique_ptr<InstanceHold> HoldSingleInstance() { return std::make_unique<NamedMutexHold>(); }

}  // namespace tredlix
