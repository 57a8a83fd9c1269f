// The built program on paths that are not plain small files, and on files it must not damage.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "TredlixctlFixture.h"

namespace tredlix::cli {
namespace {

namespace fs = std::filesystem;
using testing::ProgramResult;
using testing::ReadWholeFile;
using testing::TredlixctlTest;

// Runs the built program on folders, FIFOs, devices, links, oversized files and leftover temporary
// files, and compares its exit code, its output and what is then on disk. The fixture gives a test
// a new folder with a state file for one simulated device, and Run points the program at both.
// Texts are expected in Japanese unless a test or a run asks for English. Tables of cases carry
// functions that build the awkward path, and a loop runs the program on the result. The tests on
// signals, modes and refused locks trace the program's system calls instead, to act at one moment
// of a file's replacement.
constexpr const char* OneDeviceListed =
    "DEVICE  VERSION  PEDALS  PATH         SERIAL\n"
    "1       2.3.2    3       simulator:1  -\n";

// The 2 in CommonData[0] is what describe must print as the right button (右) in the size limit
// test below.
PedalSetting RightClick() {
  PedalSetting pedal;
  pedal.OutputMode = ModeClick;
  pedal.CommonData[0] = 2;
  return pedal;
}

// A settings file of exactly `size` bytes: a whole file, then blanks.
fs::path PaddedSettingsFile(const fs::path& path, std::size_t size) {
  // The text has to be shorter than `size`, as resize would otherwise cut it. Blanks after a
  // complete setting leave it valid, so size alone decides whether the file is accepted.
  std::string bytes = FormatSettingsFile(RightClick(), "2.3.2", "2024/3/5 9:05:07");
  bytes.resize(size, ' ');
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// A file of this size without its blocks on disk.
fs::path SparseFile(const fs::path& path, std::uintmax_t size) {
  // The temporary stream closes at the end of this statement, so the file exists with its one byte
  // before resize_file extends it with a hole that reads as zeros.
  std::ofstream(path, std::ios::binary).put('{');
  fs::resize_file(path, size);
  return path;
}

// `make` builds the path inside the given folder and returns it. `reason` is the English text, and
// also the one expected in a Japanese run where `japanese` is null.
struct UnreadableCase {
  const char* name;
  std::function<fs::path(const fs::path& folder)> make;
  const char* reason;
  const char* japanese = nullptr;  // the settings file's refusal in Japanese; none: the system's reason
};

// Shared by the tests of settings files and of state files, so both ways of reading must refuse
// the same paths.
const UnreadableCase UnreadableCases[] = {
    {"folder",
     [](const fs::path& f) {
       fs::create_directory(f / "d");
       return f / "d";
     },
     "Is a directory"},
    {"fifo",
     [](const fs::path& f) {
       // No process writes to this FIFO, so a plain blocking open for reading would hang the run
       // instead of failing it.
       mkfifo((f / "p").c_str(), 0600);
       return f / "p";
     },
     "Not a regular file", "通常のファイルではありません"},
    {"device", [](const fs::path&) { return fs::path("/dev/null"); }, "Not a regular file",
     "通常のファイルではありません"},
    {"missing", [](const fs::path& f) { return f / "none"; }, "No such file or directory"},
    {"below a file",
     [](const fs::path& f) {
       // A regular file used as a folder: the lookup of "file/x" fails with ENOTDIR, not with the
       // ENOENT of the "missing" case.
       std::ofstream(f / "file") << "x";
       return f / "file" / "x";
     },
     "Not a directory"},
};

TEST_F(TredlixctlTest, SettingsFilesThatAreNotSmallRegularFilesAreRefusedUnread) {
  std::vector<std::pair<fs::path, std::string>> cases;
  for (const auto& c : UnreadableCases) cases.emplace_back(c.make(folder_), c.japanese ? c.japanese : c.reason);
  // 16 << 20 is 16 MiB, far beyond the 64 KiB limit, yet it takes hardly any disk space.
  cases.emplace_back(SparseFile(folder_ / "huge.zvk", 16 << 20), "ファイルが大きすぎます（64 KiB を超えています）");
  // 65537 bytes, one too many. The content is a valid setting, so nothing but the size can be the
  // reason for the refusal.
  cases.emplace_back(PaddedSettingsFile(folder_ / "over.zvk", 64 * 1024 + 1),
                     "ファイルが大きすぎます（64 KiB を超えています）");

  for (const auto& [file, reason] : cases) {
    for (const auto& command :
         {std::vector<std::string>{"describe", file.string()}, std::vector<std::string>{"load", "1", file.string()}}) {
      const ProgramResult result = Run(command);
      EXPECT_EQ(result.ExitCode, 3) << file << " " << command[0];
      EXPECT_EQ(result.Out, "") << file;
      EXPECT_EQ(result.Err, file.string() + ": " + reason + "\n") << file;
    }
  }
  // The limit itself is allowed: 65536 bytes are read, and the setting in front of the blanks is
  // described as usual.
  const ProgramResult atTheLimit = Run({"describe", PaddedSettingsFile(folder_ / "full.zvk", 64 * 1024).string()});
  EXPECT_EQ(atTheLimit.ExitCode, 0) << atTheLimit.Err;
  EXPECT_EQ(atTheLimit.Out, "[設定されている機能] クリック\n[ボタン] 右\n");
}

TEST_F(TredlixctlTest, SimulatorStateFilesThatAreNotSmallRegularFilesAreRefusedUnread) {
  locale_ = testing::English;
  std::vector<std::pair<fs::path, std::string>> cases;
  // `japanese` is left out here because locale_ is English, in which the program's own refusals
  // match `reason` too.
  for (const auto& c : UnreadableCases) cases.emplace_back(c.make(folder_), c.reason);
  cases.emplace_back(SparseFile(folder_ / "huge.json", 16 << 20), "File too large (more than 1 MiB)");
  // 1048577 bytes, one above the 1 MiB limit. The accepted size, exactly 1 << 20, is tried after
  // the loop.
  cases.emplace_back(SparseFile(folder_ / "over.json", (1 << 20) + 1), "File too large (more than 1 MiB)");

  for (const auto& [file, reason] : cases) {
    // RunEnvironment adds TREDLIX_SIMULATOR with emplace, which keeps an existing key, so the
    // case's file wins over the fixture's state file.
    const ProgramResult result = Run({"list"}, {{"TREDLIX_SIMULATOR", file.string()}});
    EXPECT_EQ(result.ExitCode, 1) << file;
    EXPECT_EQ(result.Out, "") << file;
    EXPECT_EQ(result.Err, "Simulator state file '" + file.string() + "': cannot be read: " + reason + "\n");
  }
  // An empty device object is enough: the listing expected below shows version 2.3.2 and three
  // pedals for it.
  std::string atTheLimit = R"({"devices": [{}]})";
  atTheLimit.resize(1 << 20, ' ');
  std::ofstream(stateFile_, std::ios::binary) << atTheLimit;
  const ProgramResult result = Run({"list"});
  EXPECT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_EQ(result.Out, OneDeviceListed);
}

// Every entry of the folder but the state file.
std::vector<std::string> FilesBeside(const fs::path& folder, const fs::path& stateFile) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Whole paths are compared, so in a subfolder nothing is left out. Hidden files, links and
    // folders are listed too, which makes a forgotten temporary file show up.
    if (entry.path() != stateFile) names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives no fixed order, and callers compare the result with a sorted list or
  // with an earlier result.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(TredlixctlTest, SaveTakesEveryNameTheSystemTakes) {
  // 255 bytes is the longest name common Linux file systems take. At 250 and 255 a temporary name
  // made by adding a longer suffix to the target's name would not fit.
  for (const std::size_t length : {std::size_t{1}, std::size_t{200}, std::size_t{250}, std::size_t{255}}) {
    fs::remove_all(folder_ / "out");
    fs::create_directory(folder_ / "out");
    const std::string name(length, 'n');
    const ProgramResult save = Run({"save", "2", (folder_ / "out" / name).string()});
    EXPECT_EQ(save.ExitCode, 0) << length << " " << save.Err;
    // One entry means that the save made the target and left no temporary file next to it.
    EXPECT_EQ(FilesBeside(folder_ / "out", stateFile_), std::vector<std::string>{name}) << length;
    EXPECT_EQ(Run({"describe", (folder_ / "out" / name).string()}).Out,
              "[設定されている機能] キー出力\n[キー] Enter (Return)\n[モディファイア] なし\n");
  }
}

// An empty `points` makes the link hold the target's absolute path, which is known only once the
// test has its folder.
struct LinkCase {
  const char* name;
  const char* link;    // in the test's folder
  const char* points;  // what the link holds
  const char* target;  // the file the setting must end up in, in the test's folder
  bool targetExists;
};

TEST_F(TredlixctlTest, SaveThroughASymbolicLinkReplacesTheFileItPointsTo) {
  // The order matters: "chain" points to rel.zvk, the link made by "relative". Relative links are
  // resolved from the link's own folder, so real/up.zvk with "../up-target.zvk" leads to
  // up-target.zvk in the test's folder.
  const LinkCase cases[] = {
      {"absolute", "abs.zvk", "", "real/abs.zvk", true},
      {"relative", "rel.zvk", "real/rel.zvk", "real/rel.zvk", true},
      {"into a folder above", "real/up.zvk", "../up-target.zvk", "up-target.zvk", true},
      {"chain", "chain.zvk", "rel.zvk", "real/rel.zvk", true},
      {"dangling", "dangling.zvk", "real/new.zvk", "real/new.zvk", false},
  };
  fs::create_directory(folder_ / "real");
  for (const auto& c : cases) {
    const fs::path target = folder_ / c.target;
    // Writing "old" again also resets real/rel.zvk for "chain"; otherwise the setting saved by
    // "relative" would let that case pass without a save.
    if (c.targetExists) std::ofstream(target) << "old";
    fs::create_symlink(*c.points ? fs::path(c.points) : target, folder_ / c.link);

    const ProgramResult save = Run({"save", "1", (folder_ / c.link).string()});
    EXPECT_EQ(save.ExitCode, 0) << c.name << " " << save.Err;
    EXPECT_TRUE(fs::is_symlink(folder_ / c.link)) << c.name;
    // The link must still hold the same text: a save that replaced it by a new link to the same
    // file would be noticed where the text differs.
    EXPECT_EQ(fs::read_symlink(folder_ / c.link), *c.points ? fs::path(c.points) : target) << c.name;
    EXPECT_EQ(Run({"describe", target.string()}).Out, "[設定されている機能] クリック\n[ボタン] 左\n") << c.name;
  }
  // up.zvk is the link itself and new.zvk the file the dangling link named. A temporary file left
  // in the target's folder would add an entry.
  EXPECT_EQ(FilesBeside(folder_ / "real", stateFile_),
            (std::vector<std::string>{"abs.zvk", "new.zvk", "rel.zvk", "up.zvk"}));
}

struct SpecialFileCase {
  const char* name;
  std::function<bool(const fs::path& path)> make;  // false: this system does not let the test make one
  std::function<bool(const fs::path& path)> stillThere;
};

TEST_F(TredlixctlTest, SaveRefusesAPathThatIsNotARegularFile) {
  const auto fifo = [](const fs::path& p) { return mkfifo(p.c_str(), 0600) == 0; };
  const SpecialFileCase cases[] = {
      {"fifo", fifo, [](const fs::path& p) { return fs::is_fifo(p); }},
      // The device is /dev/null's, made in the test's folder: a failing save must not touch the real one.
      {"device node", [](const fs::path& p) { return mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
       [](const fs::path& p) { return fs::is_character_file(p); }},
      {"link to a fifo",
       [&](const fs::path& p) {
         // The link comes first and dangles until the FIFO is made beside it. The relative name is
         // resolved in the link's folder, which is the folder used in the next line.
         fs::create_symlink("linked fifo", p);
         return fifo(p.parent_path() / "linked fifo");
       },
       [](const fs::path& p) { return fs::is_symlink(p) && fs::is_fifo(p); }},
  };
  for (const auto& c : cases) {
    const fs::path path = folder_ / c.name;
    // A system that refuses mknod costs this one case; the loop goes on with the others.
    if (!c.make(path)) {
      std::cout << "Skipping '" << c.name << "': " << std::strerror(errno) << " (mknod needs root)\n";
      continue;
    }
    const ProgramResult save = Run({"save", "1", path.string()}, testing::English);
    EXPECT_EQ(save.ExitCode, 3) << c.name;
    EXPECT_EQ(save.Err, path.string() + ": Not a regular file\n") << c.name;
    EXPECT_TRUE(c.stillThere(path)) << c.name;
  }
  for (const auto& name : FilesBeside(folder_, stateFile_)) {
    // symlink_status looks at the entry itself, not at what a link leads to. Any regular file here
    // would be a replaced special file or a leftover temporary file.
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(folder_ / name))) << name;
  }
}

struct OwnerCase {
  uid_t owner;
  gid_t group;
  mode_t mode;
};

TEST_F(TredlixctlTest, SaveOverAFileKeepsItsOwnerGroupAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "giving the file another owner first needs root";
  // Two cases differ from root's usual 0:0 in the owner or the group alone, so restoring just one
  // of the two is not enough to pass.
  const OwnerCase cases[] = {{4321, 4321, 0644}, {0, 4321, 0660}, {4321, 0, 0600}, {4321, 4322, 0755}};
  for (const auto& c : cases) {
    const fs::path file = folder_ / "theirs.zvk";
    // Removing the file first makes the next one start with this process's owner and the default
    // mode, not with those of the previous case.
    fs::remove(file);
    std::ofstream(file) << "old";
    ASSERT_EQ(chown(file.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(chmod(file.c_str(), c.mode), 0);

    const ProgramResult save = Run({"save", "1", file.string()});
    EXPECT_EQ(save.ExitCode, 0) << save.Err;
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, c.owner);
    EXPECT_EQ(status.st_gid, c.group);
    EXPECT_EQ(status.st_mode & 07777, c.mode);
    // Without this check a save that did nothing would pass, since the owner, group and mode would
    // be unchanged.
    EXPECT_NE(ReadWholeFile(file), "old");
  }
}

struct SignalCase {
  int signal;
  std::vector<std::string> command;  // FILE stands for a file in the test's folder
  int creation;                      // the temporary file whose creation the signal follows
};

TEST_F(TredlixctlTest, ASignalWhileAFileIsReplacedLeavesNoTemporaryFile) {
  if (!tredlix::testing::TracedChild::Available()) GTEST_SKIP() << "this system does not let a process trace its child";
  // SIGQUIT and SIGXCPU would leave a core file beside the others.
  rlimit cores{};
  // Limits are inherited by child processes, so lowering this process's soft limit covers the
  // traced program. The hard limit stays as it is.
  getrlimit(RLIMIT_CORE, &cores);
  cores.rlim_cur = 0;
  setrlimit(RLIMIT_CORE, &cores);
  const fs::path file = testing::WritePedalFile(folder_ / "in.zvk", RightClick());
  const std::vector<std::string> save = {"save", "1", (folder_ / "out.zvk").string()};
  const std::vector<std::string> backup = {"backup", (folder_ / "backup").string(), "--force"};
  // The backup must exist beforehand: the later runs with --force then replace its files, and the
  // folder's list of names can stay equal throughout.
  ASSERT_EQ(Run(backup).ExitCode, 0);
  std::vector<SignalCase> cases = {
      {SIGTERM, {"load", "1", file.string()}, 1}, {SIGQUIT, backup, 3}, {SIGUSR1, backup, 1}, {SIGALRM, backup, 2}};
  // Every signal whose default action ends the process and that a process may catch; SIGPIPE
  // is not among them, as the program ignores it and reports output that went nowhere instead.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
                           SIGXFSZ, SIGIO, SIGPWR, SIGSTKFLT, SIGRTMIN, SIGRTMIN + 5, SIGRTMAX}) {
    cases.push_back({signal, save, 1});
  }
  // out.zvk is not in this list, as no save has run yet. An interrupted save must therefore leave
  // neither a temporary file nor the target.
  const std::vector<std::string> before = FilesBeside(folder_, stateFile_);
  const auto backupBefore = FilesBeside(folder_ / "backup", stateFile_);
  for (const auto& c : cases) {
    int created = 0;
    bool creating = false;
    // The signal arrives as the temporary file's open returns, before anything is written to it.
    const auto stop = [&](const tredlix::testing::SystemCall& call) {
      // The callback sees a call on entry and again on exit. The entry decides whether it is an
      // exclusive creation, and the exit tells whether it succeeded. Failed attempts are not
      // counted: with `creation` 3, two successes return false and the third returns true.
      if (!call.Exit) creating = tredlix::testing::CreatesFileExclusively(call);
      return call.Exit && creating && call.Result >= 0 && ++created == c.creation;
    };
    const ProgramResult result =
        testing::SignalAtSystemCall(c.command, {{"TREDLIX_SIMULATOR", stateFile_.string()}}, folder_, stop, c.signal);
    // Death by a signal is reported in the shell's manner, 128 plus its number: 143 for SIGTERM,
    // which is 15.
    EXPECT_EQ(result.ExitCode, 128 + c.signal) << c.command[0] << " " << c.signal;
    EXPECT_EQ(FilesBeside(folder_, stateFile_), before) << c.command[0] << " " << c.signal;
    EXPECT_EQ(FilesBeside(folder_ / "backup", stateFile_), backupBefore) << c.command[0] << " " << c.signal;
  }
}

struct TemporaryModeCase {
  const char* name;
  std::vector<std::string> command;
  fs::path target;
  mode_t existing;  // the target's mode; 0: there is none
};

// Mode bits of the first file the command creates, as they are when it is first written to.
mode_t ModeAtFirstWrite(const std::vector<std::string>& command, const fs::path& stateFile, const fs::path& folder) {
  // No case expects 07777, so a run in which no write to a new file is seen, or whose stat fails,
  // fails the comparison.
  mode_t mode = 07777;
  std::int64_t temporary = -1;
  bool creating = false;
  testing::TraceTredlixctl(command, {{"TREDLIX_SIMULATOR", stateFile.string()}}, folder,
                           [&](tredlix::testing::TracedChild& child, const tredlix::testing::SystemCall& call) {
                             if (!call.Exit) creating = tredlix::testing::CreatesFileExclusively(call);
                             // The first successful creation is kept and later ones are ignored,
                             // so `temporary` stays the descriptor of one file.
                             if (call.Exit && creating && call.Result >= 0 && temporary < 0) temporary = call.Result;
                             if (!tredlix::testing::Writes(call) || temporary < 0 ||
                                 static_cast<std::int64_t>(call.Arguments[0]) != temporary) {
                               return false;
                             }
                             struct stat status {};
                             // The mode is taken from the file behind the child's descriptor,
                             // since its temporary name is not known to the test.
                             if (stat(child.PathOf(temporary).c_str(), &status) == 0) mode = status.st_mode & 07777;
                             return true;
                           });
  return mode;
}

TEST_F(TredlixctlTest, ATemporaryFileIsNeverReadableByMoreUsersThanItsTarget) {
  if (!tredlix::testing::TracedChild::Available()) GTEST_SKIP() << "this system does not let a process trace its child";
  const fs::path backup = folder_ / "backup";
  ASSERT_EQ(Run({"backup", backup.string()}).ExitCode, 0);
  const TemporaryModeCase cases[] = {
      {"private file", {"save", "1", (folder_ / "a.zvk").string()}, folder_ / "a.zvk", 0600},
      {"group file", {"save", "1", (folder_ / "b.zvk").string()}, folder_ / "b.zvk", 0640},
      {"new file", {"save", "1", (folder_ / "d.zvk").string()}, folder_ / "d.zvk", 0},
      {"private backup", {"backup", backup.string(), "--force"}, backup / "1-中央ペダル.zvk", 0600},
  };
  // umask can be read only by setting it, so the old value is put back at once. The program
  // inherits it.
  const mode_t mask = umask(022);
  umask(mask);
  for (const auto& c : cases) {
    if (c.existing != 0) {
      std::ofstream(c.target) << "old";
      fs::permissions(c.target, static_cast<fs::perms>(c.existing));
    }
    // A new file gets the usual default: with a mask of 022, 0666 becomes 0644. An existing
    // target's mode must be kept exactly.
    const mode_t expected = c.existing != 0 ? c.existing : (0666 & ~mask);
    // The same mode is expected at the first write and after the replacement, so no content is
    // ever in a file with wider access than the target's.
    EXPECT_EQ(ModeAtFirstWrite(c.command, stateFile_, folder_), expected) << c.name;
    struct stat status {};
    ASSERT_EQ(stat(c.target.c_str(), &status), 0) << c.name;
    EXPECT_EQ(status.st_mode & 07777, expected) << c.name;
  }
}

struct AbandonedCase {
  const char* name;
  std::function<void(const fs::path& path)> make;
  bool removed;
};

void MakeOld(const fs::path& path) {
  std::ofstream(path) << "left behind";
  // The time is set after the stream has closed, as writing would renew it. Two minutes count as
  // abandoned, while the file "just made" must stay.
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(2));
}

// Files that a process ended by SIGKILL left behind, which a later change in the folder removes.
TEST_F(TredlixctlTest, TemporaryFilesThatNoProcessHoldsAreRemovedByTheNextChange) {
  int holder = -1;  // a running process's file: this test's
  // A removable name is ".tredlix" and exactly eight upper-case hexadecimal digits. The later
  // entries break this by a lower-case digit, seven digits, nine digits or a missing dot, and the
  // last has a fitting name but is a folder.
  const AbandonedCase cases[] = {
      {".tredlix0000A001", MakeOld, true},
      {".tredlixFFFFFFFF", MakeOld, true},
      {".tredlix0000A002", [](const fs::path& p) { std::ofstream(p) << "just made"; }, false},
      {".tredlix0000A003",
       [&](const fs::path& p) {
         MakeOld(p);
         holder = open(p.c_str(), O_RDONLY);
         // The lock belongs to the open descriptor and lasts until the close at the end of the
         // round, so the file is old yet held while the command runs.
         flock(holder, LOCK_EX);
       },
       false},
      {".tredlix0000A004",
       [](const fs::path& p) {
         // The link leads to an old regular file, so a clean-up that judged the link by its target
         // would take it for abandoned.
         MakeOld(p.parent_path() / "target");
         fs::create_symlink("target", p);
       },
       false},
      {".tredlix0000a005", MakeOld, false},
      {".tredlix0000A00", MakeOld, false},
      {".tredlix0000A0060", MakeOld, false},
      {"tredlix0000A007", MakeOld, false},
      {".tredlix0000A008", [](const fs::path& p) { fs::create_directory(p); }, false},
  };
  const fs::path out = folder_ / "out";
  for (const auto& command : {std::vector<std::string>{"save", "1", (out / "a.zvk").string()},
                              std::vector<std::string>{"backup", out.string(), "--force"}}) {
    fs::remove_all(out);
    fs::create_directory(out);
    for (const auto& c : cases) c.make(out / c.name);
    const ProgramResult result = Run(command);
    EXPECT_EQ(result.ExitCode, 0) << command[0] << " " << result.Err;
    for (const auto& c : cases) {
      // exists alone would follow the link of A004; symlink_status asks about the entry itself.
      EXPECT_EQ(fs::exists(fs::symlink_status(out / c.name)), !c.removed) << command[0] << " " << c.name;
    }
    // Frees the lock before the next command's round opens and locks a new file under the same
    // name.
    close(holder);
  }
}

// Where the file system offers no locks (NFS without a lock manager), every lock a save takes is
// refused: the save goes ahead unlocked, and the clean-up leaves alone the temporary file it
// cannot lock. The simulated device's state file keeps its lock.
TEST_F(TredlixctlTest, ASaveGoesAheadWhereTheFileSystemHasNoLocks) {
  if (!tredlix::testing::TracedChild::CanFailCalls()) GTEST_SKIP() << "system calls cannot be refused here";
  const fs::path out = folder_ / "out";
  // The canonical form has no links in it, so the comparison with the descriptor's path below does
  // not fail because the test's folder lies behind one.
  const fs::path stateFile = fs::canonical(stateFile_);
  for (const int error : {ENOLCK, EOPNOTSUPP, ENOSYS}) {
    for (const auto& command : {std::vector<std::string>{"save", "1", (out / "1-中央ペダル.zvk").string()},
                                std::vector<std::string>{"backup", out.string(), "--force"}}) {
      const std::string name = command[0] + " " + std::strerror(error);
      fs::remove_all(out);
      ASSERT_EQ(Run({"backup", out.string()}).ExitCode, 0) << name;  // files to replace
      // Emptied so that a size above zero after the run proves that this file was really replaced.
      fs::resize_file(out / "1-中央ペダル.zvk", 0);
      // The previous test shows this name and age being removed when locks work, so its survival
      // here comes from the refused lock.
      MakeOld(out / ".tredlix0000A001");
      int refused = 0;
      // The leak checker cannot run in a traced program.
      const ProgramResult result =
          testing::TraceTredlixctl(command, RunEnvironment({{"ASAN_OPTIONS", "detect_leaks=0"}}), folder_,
                                   [&](tredlix::testing::TracedChild& child, const tredlix::testing::SystemCall& call) {
                                     if (tredlix::testing::Locks(call) &&
                                         child.PathOf(static_cast<std::int64_t>(call.Arguments[0])) != stateFile) {
                                       child.FailCall(error);
                                       ++refused;
                                     }
                                     // False on every call keeps the watch going, so later locks
                                     // are refused as well, not just the first.
                                     return false;
                                   });
      EXPECT_EQ(result.ExitCode, 0) << name << ": " << result.Err;
      // Guards the test itself: if no lock had been refused, the other checks would say nothing
      // about a file system without locks.
      EXPECT_GT(refused, 0) << name;
      EXPECT_GT(fs::file_size(out / "1-中央ペダル.zvk"), 0U) << name;
      EXPECT_TRUE(fs::exists(out / ".tredlix0000A001")) << name;
    }
  }
}

struct LogPathCase {
  const char* name;
  std::function<void(const fs::path& log)> make;
  std::function<void(const fs::path& folder)> check;  // after the run
};

TEST_F(TredlixctlTest, TheDebugLogIsWrittenOnlyAsARegularFileOfItsOwn) {
  locale_ = testing::English;
  int reader = -1;  // the far end of the FIFO, open while the program runs
  const LogPathCase cases[] = {
      {"link to another file",
       [](const fs::path& log) {
         std::ofstream(log.parent_path() / "victim.txt") << "keep";
         fs::create_symlink("victim.txt", log);
       },
       [](const fs::path& folder) {
         // The run must neither write through the link nor replace it: the other file keeps its
         // text and the link is still there.
         EXPECT_EQ(ReadWholeFile(folder / "victim.txt"), "keep");
         EXPECT_TRUE(fs::is_symlink(folder / "Tredlix.log"));
       }},
      {"dangling link", [](const fs::path& log) { fs::create_symlink("elsewhere.txt", log); },
       [](const fs::path& folder) { EXPECT_FALSE(fs::exists(folder / "elsewhere.txt")); }},
      {"fifo someone reads",
       [&](const fs::path& log) {
         mkfifo(log.c_str(), 0600);
         // O_NONBLOCK lets the open return although nobody writes yet; a blocking one would wait
         // forever, as the program starts later.
         reader = open(log.c_str(), O_RDONLY | O_NONBLOCK);
       },
       [&](const fs::path&) {
         char byte = 0;
         // Once the program has ended, an unused FIFO gives 0, or -1 if a writer is still open. A
         // result of 1 would mean that log text arrived.
         EXPECT_LE(read(reader, &byte, 1), 0) << "the log went into the FIFO";
         close(reader);
       }},
      {"fifo nobody reads", [](const fs::path& log) { mkfifo(log.c_str(), 0600); },
       [](const fs::path& folder) { EXPECT_TRUE(fs::is_fifo(folder / "Tredlix.log")); }},
  };
  for (const auto& c : cases) {
    const fs::path log = folder_ / "Tredlix.log";
    // Removes the link or FIFO of the previous case itself, not the file a link points to.
    fs::remove(log);
    c.make(log);
    const ProgramResult result = Run({"list"}, {{"TREDLIX_DEBUG_LOG", "1"}});
    EXPECT_EQ(result.ExitCode, 0) << c.name << " " << result.Err;
    // A log that cannot be written must not disturb the command: the exit code and the listing are
    // those of a normal run.
    EXPECT_EQ(result.Out, OneDeviceListed) << c.name;
    c.check(folder_);
  }
}

}  // namespace
}  // namespace tredlix::cli
