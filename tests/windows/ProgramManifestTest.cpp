// The manifest built into each program, read back from the program as Windows reads it.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

namespace tredlix {
namespace {

// The numbers windows.h gives through a macro that casts in C's way.
const auto ManifestType = reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(24));
const auto ProcessManifestId = reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(1));

// Returns an empty string if the program cannot be opened or has no such resource; the test
// reports both as a missing manifest.
std::string ManifestOf(const char* program) {
  // A full path keeps LoadLibraryExW from searching its own list of folders.
  const std::wstring path = std::filesystem::absolute(std::filesystem::path(program)).wstring();
  // Opened as data only, so none of the program's code runs.
  const HMODULE module =
      LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return {};
  std::string manifest;
  if (const HRSRC found = FindResourceW(module, ProcessManifestId, ManifestType)) {
    const HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    // A resource has no terminating NUL, so its length must be asked for. The copy is made before
    // FreeLibrary, which takes the bytes away.
    if (bytes != nullptr) manifest.assign(static_cast<const char*>(bytes), SizeofResource(module, found));
  }
  FreeLibrary(module);
  return manifest;
}

class ProgramManifest : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramManifest, AsksForLongPathsUtf8AndWindows10) {
  const std::string manifest = ManifestOf(GetParam());
  ASSERT_FALSE(manifest.empty()) << GetParam();
  // Each element is matched from the end of its opening tag, so attributes such as a namespace do
  // not matter.
  for (const char* setting : {
           ">true</longPathAware>",
           ">UTF-8</activeCodePage>",
           "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",  // Windows 10 and 11
           "level=\"asInvoker\"",
       }) {
    EXPECT_NE(manifest.find(setting), std::string::npos) << GetParam() << " lacks " << setting;
  }
}

// Both paths are macros set by the build; each program gets a test of its own.
INSTANTIATE_TEST_SUITE_P(Programs, ProgramManifest, ::testing::Values(TREDLIX_PATH, TREDLIXCTL_PATH));

}  // namespace
}  // namespace tredlix
