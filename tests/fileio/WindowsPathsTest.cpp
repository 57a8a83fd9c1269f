// The Windows side of the file layer where Wine does not behave as Windows does: names past the
// classic limit, reparse tags Wine never makes, the reparse data of a link.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ScratchFiles.h"
#include "fileio/FileHandleWindows.h"
#include "fileio/FileReplace.h"
#include "fileio/FolderEntries.h"

namespace tredlix {
namespace {

namespace fs = std::filesystem;

// With 300 characters, one such name takes a path past the classic limit of 260 by itself. NTFS
// allows 255 in one name, so these paths serve as text to convert and not as files to open.
const std::wstring Long(300, L'a');

struct PathCase {
  const char* what;
  std::wstring path;
  std::wstring expected;
};

class WindowsPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(WindowsPathTest, APathPastTheClassicLimitGetsTheLongPathPrefix) {
  EXPECT_EQ(WindowsPath(GetParam().path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WindowsPathTest,
    ::testing::Values(PathCase{"short", LR"(C:\short\file.zvk)", LR"(C:\short\file.zvk)"},
                      PathCase{"short_with_slashes", L"C:/short/file.zvk", LR"(C:\short\file.zvk)"},
                      PathCase{"short_on_a_share", LR"(\\server\share\file.zvk)", LR"(\\server\share\file.zvk)"},
                      PathCase{"long", LR"(C:\)" + Long + LR"(\file.zvk)", LR"(\\?\C:\)" + Long + LR"(\file.zvk)"},
                      PathCase{"long_with_dots", LR"(C:\x\..\)" + Long + LR"(\.\file.zvk)",
                               LR"(\\?\C:\)" + Long + LR"(\file.zvk)"},
                      PathCase{"long_on_a_share", LR"(\\server\share\)" + Long, LR"(\\?\UNC\server\share\)" + Long},
                      PathCase{"prefixed_already", LR"(\\?\C:\)" + Long, LR"(\\?\C:\)" + Long}),
    [](const auto& param) { return std::string(param.param.what); });

struct ReparseCase {
  const char* what;
  DWORD attributes;
  DWORD tag;  // the documented value
  EntryKind expected;
};

class ReparseTagTest : public ::testing::TestWithParam<ReparseCase> {};

// The attributes alone cannot decide: a link to a folder and a OneDrive folder both carry the
// reparse and the directory bit, and the tag tells them apart.
TEST_P(ReparseTagTest, OnlyNamesOfOtherPlacesAndSocketsAreNoFiles) {
  EXPECT_EQ(KindOfAttributes(GetParam().attributes, GetParam().tag), GetParam().expected);
}

constexpr DWORD Reparse = FILE_ATTRIBUTE_REPARSE_POINT;
constexpr DWORD Folder = FILE_ATTRIBUTE_DIRECTORY;

// Bit 0x20000000 of a tag marks a name for another place. 0xA000000C, 0xA0000003 and 0xA000001D
// have it, while the tags that start with 0x8 or 0x9 do not. The socket's 0x80000023 lacks the bit
// and is still expected as Other, so the bit is not enough by itself. 0x9000301A and 0x9000701A
// differ from 0x9000001A in the bits 0xF000 and must still count as the same family.
INSTANTIATE_TEST_SUITE_P(
    Tags, ReparseTagTest,
    ::testing::Values(
        ReparseCase{"plain_file", FILE_ATTRIBUTE_NORMAL, 0, EntryKind::RegularFile},
        ReparseCase{"hidden_file", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE, 0, EntryKind::RegularFile},
        ReparseCase{"folder", Folder, 0, EntryKind::Folder},
        ReparseCase{"symbolic_link", Reparse, 0xA000000C, EntryKind::SymbolicLink},
        ReparseCase{"symbolic_link_to_a_folder", Reparse | Folder, 0xA000000C, EntryKind::SymbolicLink},
        ReparseCase{"junction", Reparse | Folder, 0xA0000003, EntryKind::Other},
        ReparseCase{"wsl_link", Reparse, 0xA000001D, EntryKind::Other},
        ReparseCase{"af_unix_socket", Reparse, 0x80000023, EntryKind::Other},
        ReparseCase{"onedrive_file", Reparse | FILE_ATTRIBUTE_ARCHIVE, 0x9000001A, EntryKind::RegularFile},
        ReparseCase{"onedrive_file_of_a_subtag", Reparse, 0x9000301A, EntryKind::RegularFile},
        ReparseCase{"onedrive_folder", Reparse | Folder, 0x9000701A, EntryKind::Folder},
        ReparseCase{"deduplicated_file", Reparse, 0x80000013, EntryKind::RegularFile},
        ReparseCase{"compressed_file", Reparse, 0x80000017, EntryKind::RegularFile}),
    [](const auto& param) { return std::string(param.param.what); });

// Reparse data of a symbolic link as FSCTL_GET_REPARSE_POINT gives it: tag, data length, reserved,
// the substitute name's offset and length, the print name's, flags, then the names.
std::vector<std::byte> LinkData(std::uint32_t tag, const std::wstring& substitute, const std::wstring& print,
                                std::uint16_t extraLength = 0) {
  // The names follow one another with no terminator, so the offsets and lengths are all that
  // separates them.
  const std::wstring names = substitute + print;
  // The format counts in bytes, and wchar_t has two of them on Windows.
  const auto bytes = [](std::size_t characters) { return static_cast<std::uint16_t>(characters * sizeof(wchar_t)); };
  // The data length leaves out the first 8 bytes (tag, length, reserved) and counts 12 more before
  // the names, hence the 6 characters. For "..\1-a.zvk" given twice, that is 20 characters or 40
  // bytes of names, a data length of 52 and a buffer of 60.
  const std::uint16_t fields[] = {bytes(names.size() + 6),
                                  0,
                                  0,
                                  bytes(substitute.size()),
                                  bytes(substitute.size()),
                                  static_cast<std::uint16_t>(bytes(print.size()) + extraLength)};
  // The 20 bytes are the tag (4), the six fields (12) and the flags (4). The flags are not copied
  // in; they stay zero from the vector's own initialisation.
  std::vector<std::byte> data(20 + names.size() * sizeof(wchar_t));
  std::memcpy(data.data(), &tag, 4);
  std::memcpy(data.data() + 4, fields, sizeof fields);
  std::memcpy(data.data() + 20, names.data(), names.size() * sizeof(wchar_t));
  return data;
}

TEST(SymbolicLinkDataTest, TheTargetIsThePrintNameOrTheSubstituteNameWithoutItsPrefix) {
  struct Case {
    const char* what;
    std::vector<std::byte> data;
    std::optional<std::wstring> expected;
  };
  const Case cases[] = {
      {"absolute", LinkData(0xA000000C, LR"(\??\C:\backup)", LR"(C:\backup)"), LR"(C:\backup)"},
      {"relative", LinkData(0xA000000C, LR"(..\1-a.zvk)", LR"(..\1-a.zvk)"), LR"(..\1-a.zvk)"},
      {"no_print_name", LinkData(0xA000000C, LR"(\??\D:\elsewhere)", L""), LR"(D:\elsewhere)"},
      {"junction", LinkData(0xA0000003, LR"(\??\C:\backup)", LR"(C:\backup)"), std::nullopt},
      {"name_past_the_end", LinkData(0xA000000C, LR"(\??\C:\backup)", LR"(C:\backup)", 2), std::nullopt},
      {"too_short", std::vector<std::byte>(8), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SymbolicLinkTargetOf(c.data), c.expected) << c.what;
}

// The deep folders by their own calls: MinGW's std::filesystem fails past 260 characters.
void RemoveDeepFolders(const fs::path& top, const std::vector<fs::path>& chain, const fs::path& file) {
  DeleteFileW(WindowsPath(file).c_str());
  // RemoveDirectoryW removes empty folders only, so the file goes first and then the chain from
  // the deepest folder upwards.
  for (auto folder = chain.rbegin(); folder != chain.rend(); ++folder) RemoveDirectoryW(WindowsPath(*folder).c_str());
  RemoveDirectoryW(WindowsPath(top).c_str());
}

TEST(LongPathTest, AFolderDeeperThanTheClassicLimitIsMadeListedAndWrittenIn) {
  const fs::path top = testing::FreshTestFolder() / "deep";
  std::vector<fs::path> chain{top / std::wstring(120, L'b')};
  chain.push_back(chain.back() / std::wstring(120, L'c'));
  const fs::path file = chain.back() / fs::path(u8"1-中央ペダル.zvk");
  // Guards the premise of the test. What hangs below the test folder comes to 259 characters with
  // its separators, so the limit is passed by the path as a whole while each single name stays at
  // 120 or less.
  ASSERT_GT(file.wstring().size(), 260u);

  // One call has to make "deep" and both long folders, as none of them exists yet.
  const auto made = MakeFolders(chain.back());
  ASSERT_TRUE(made.Ok()) << made.Error().message();
  ASSERT_TRUE(ReplaceFileContents(file, "settings").Ok());
  const auto listed = ListFolder(chain.back());
  ASSERT_TRUE(listed.Ok()) << listed.Error().message();
  ASSERT_EQ(listed->size(), 1u);
  // The listing gives the bare name, not the path that was asked for.
  EXPECT_EQ(listed->front().Name, file.filename());
  EXPECT_EQ(listed->front().Kind, EntryKind::RegularFile);
  EXPECT_EQ(*KindOfEntry(chain.back()), EntryKind::Folder);
  const FileRead read = ReadRegularFile(file, 64);
  ASSERT_TRUE(read.Ok()) << read.Error().Reason();
  EXPECT_EQ(*read, "settings");
  RemoveDeepFolders(top, chain, file);
}

}  // namespace
}  // namespace tredlix
