// The built program backing up and restoring whole devices, checking what it wrote, telling
// devices apart and printing JSON, against simulated devices kept in a state file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TredlixctlFixture.h"
#include "model/MultipleOutputEncoding.h"
#include "model/NormalizeSetting.h"
#include "model/RecordComparison.h"
#include "settingsfile/SettingsFileReader.h"

namespace tredlix::cli {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ProgramResult;
using testing::ReadWholeFile;
using testing::TredlixctlTest;

// Puts the given bytes at the front of the common data and normalizes the result. The list must
// not be longer than CommonData, since std::copy does not check; the 13 bytes given for
// ModeContinuousKeyOutput are the longest list here.
PedalSetting Confirmed(std::uint8_t mode, std::vector<std::uint8_t> common) {
  PedalSetting pedal;
  pedal.OutputMode = mode;
  std::copy(common.begin(), common.end(), pedal.CommonData.begin());
  NormalizeAsConfirmed(pedal);
  return pedal;
}

// A pedal in mode 9 with its default outputs. It carries additional data besides the common data,
// which makes its file the longest one in these tests.
PedalSetting ThreeOutputs() {
  PedalSetting pedal;
  EncodeMultipleSimultaneousOutputSetting(pedal, DefaultMultipleSimultaneousOutputSetting());
  return pedal;
}

// Five pedals in modes 0, 2, 5, 9 and 10, each as the advanced dialog would confirm it.
SimulatedDeviceState FivePedals() {
  SimulatedDeviceState device;
  device.Pedals = 5;
  device.Settings = {Confirmed(ModeKeyOutput, {0x02, 0x04}), Confirmed(ModeDoubleClick, {0x04, 0x0A, 0x01, 0x0A}),
                     Confirmed(ModeContinuousKeyOutput,
                               {0x00, 0x04, 0x00, 0x0A, 0x00, 0x0A, 0x01, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x64}),
                     ThreeOutputs(), Confirmed(ModeOutputAtChange, {0x02, 0x04, 0x00, 0x05, 0x00})};
  return device;
}

// In pedal order, so index i belongs to pedal i + 1. The names stay Japanese although the tests
// below run the program in English.
const std::vector<std::string> FivePedalFiles = {"1-中央ペダル.zvk", "2-左ペダル.zvk", "3-右ペダル.zvk",
                                                 "4-左端ペダル.zvk", "5-右端ペダル.zvk"};

// Starts each test with one five-pedal device and runs backup and restore on the same folder.
// Tests change the device with SetDevices or a reset between the two commands and then compare
// files, messages and device state.
class BackupTest : public TredlixctlTest {
 protected:
  void SetUp() override {
    TredlixctlTest::SetUp();
    // The messages below are compared word for word in English.
    locale_ = testing::English;
    backup_ = folder_ / "backup";
    SetDevices({FivePedals()});
  }

  ProgramResult Backup(std::vector<std::string> options = {}) {
    // The command and folder go in front, so `options` holds only what a test adds, such as
    // --force.
    options.insert(options.begin(), {"backup", backup_.string()});
    return Run(options);
  }
  ProgramResult Restore(std::vector<std::string> options = {}) {
    options.insert(options.begin(), {"restore", backup_.string()});
    return Run(options);
  }

  // What a successful backup prints: the full path of each file on a line of its own, in the order
  // given.
  std::string Listing(const std::vector<std::string>& names) const {
    std::string text;
    for (const std::string& name : names) text += (backup_ / name).string() + "\n";
    return text;
  }

  // SetUp does not create this folder. A backup makes it when it is missing; tests that need
  // something in it beforehand create it themselves.
  fs::path backup_;
};

// Takes the whole way round: backup, reset, restore, then a byte comparison with the original
// settings.
TEST_F(BackupTest, ResetDeviceGetsBackEveryPedalByteForByte) {
  const ProgramResult backup = Backup();
  ASSERT_EQ(backup.ExitCode, 0) << backup.Err;
  EXPECT_EQ(backup.Out, Listing(FivePedalFiles));
  for (const std::string& name : FivePedalFiles) {
    EXPECT_TRUE(ReadSettingsFile(backup_ / name).Ok()) << name;
  }

  ASSERT_EQ(Run({"reset", "--yes"}).ExitCode, 0);
  // Proves that the reset changed something. Without it the comparison below would also pass if
  // the restore did nothing.
  ASSERT_NE(Devices()[0].Settings[3], FivePedals().Settings[3]);

  const ProgramResult restore = Restore();
  ASSERT_EQ(restore.ExitCode, 0) << restore.Err;
  EXPECT_EQ(restore.Err, "");
  // A restore prints the device as it then is, in the same form as show.
  EXPECT_EQ(restore.Out, Run({"show"}).Out);
  const SimulatedDeviceState original = FivePedals();
  const SimulatedDeviceState restored = Devices()[0];
  for (std::size_t pedal = 0; pedal < 5; ++pedal) {
    // An empty list means no difference. Comparing pedal by pedal lets a failure print the bytes
    // that differ.
    EXPECT_EQ(DefinedByteDifferences(original.Settings[pedal], restored.Settings[pedal]), std::vector<ByteDifference>{})
        << "pedal " << pedal + 1;
  }
}

TEST_F(BackupTest, OneRejectedFileKeepsTheWholeRestoreFromWriting) {
  ASSERT_EQ(Backup().ExitCode, 0);
  // "00ZZ" is not hexadecimal, so the file has the right outline but data that cannot be read.
  std::ofstream(backup_ / FivePedalFiles[2], std::ios::binary) << "WD\r\nTX2\r\nOM\r\n05\r\nCD\r\n00ZZ\r\n";
  ASSERT_EQ(Run({"reset", "--yes"}).ExitCode, 0);
  const std::string before = ReadWholeFile(stateFile_);

  // --partial excuses pedals without a file, not a file with bad contents: even the four good
  // files must not be written.
  const ProgramResult restore = Restore({"--partial"});
  EXPECT_EQ(restore.ExitCode, 3);
  EXPECT_EQ(restore.Out, "");
  EXPECT_EQ(restore.Err, (backup_ / FivePedalFiles[2]).string() + " contains incorrect data.\nNothing was written.\n");
  EXPECT_EQ(ReadWholeFile(stateFile_), before);
}

TEST_F(BackupTest, FilesAlreadyThereAreReplacedOnlyWithForce) {
  ASSERT_EQ(Backup().ExitCode, 0);
  const std::string firstSaved = ReadWholeFile(backup_ / FivePedalFiles[0]);
  ASSERT_EQ(Run({"reset", "--yes"}).ExitCode, 0);
  // With pedal 2's file gone, the refusal has to list exactly the four that remain, and the check
  // further down shows that the missing one was not written either.
  fs::remove(backup_ / FivePedalFiles[1]);

  const ProgramResult refused = Backup();
  EXPECT_EQ(refused.ExitCode, 3);
  EXPECT_EQ(refused.Out, "");
  std::string expected;
  // Index 1 is left out: that file was removed above. The messages come in pedal order.
  for (const std::size_t i : {0UL, 2UL, 3UL, 4UL}) {
    expected +=
        (backup_ / FivePedalFiles[i]).string() + ": a backup file is already there. Add --force to replace it.\n";
  }
  EXPECT_EQ(refused.Err, expected + "Nothing was written.\n");
  // The device was reset after this file was saved, so the refused backup must have left the old
  // bytes alone.
  EXPECT_EQ(ReadWholeFile(backup_ / FivePedalFiles[0]), firstSaved);
  EXPECT_FALSE(fs::exists(backup_ / FivePedalFiles[1]));

  const ProgramResult forced = Backup({"--force"});
  EXPECT_EQ(forced.ExitCode, 0) << forced.Err;
  EXPECT_EQ(forced.Out, Listing(FivePedalFiles));
  // Pedal 4 now holds its factory setting, the left arrow key.
  const SettingsFileRead replaced = ReadSettingsFile(backup_ / FivePedalFiles[3]);
  ASSERT_TRUE(replaced.Ok());
  EXPECT_EQ(replaced->OutputMode, ModeKeyOutput);
  EXPECT_EQ(replaced->CommonData[1], 80);
}

// The earlier backup came from a device with another pedal count, so its names differ from this
// one's; a restore would take both.
TEST_F(BackupTest, AnEarlierBackupOfOtherNamesIsReplacedWhole) {
  ASSERT_EQ(Backup().ExitCode, 0);
  SimulatedDeviceState three;
  three.Pedals = 3;
  SetDevices({three});

  const ProgramResult refused = Backup();
  EXPECT_EQ(refused.ExitCode, 3);
  std::string expected;
  // All five are named, also those of pedals 4 and 5, which a three-pedal device would not write
  // itself.
  for (const std::string& name : FivePedalFiles) {
    expected += (backup_ / name).string() + ": a backup file is already there. Add --force to replace it.\n";
  }
  EXPECT_EQ(refused.Err, expected + "Nothing was written.\n");

  // A file that is no part of a backup; it has to outlive the forced run.
  std::ofstream(backup_ / "notes.txt") << "kept";
  const std::vector<std::string> threePedalFiles = {"1-中央ペダル.zvk", "2-左ペダル.zvk", "3-右ペダル.zvk"};
  const ProgramResult forced = Backup({"--force"});
  EXPECT_EQ(forced.ExitCode, 0) << forced.Err;
  // The new files are listed first, then each removed leftover with a note.
  EXPECT_EQ(forced.Out, Listing(threePedalFiles) + (backup_ / FivePedalFiles[3]).string() +
                            ": this file of the earlier backup was removed.\n" +
                            (backup_ / FivePedalFiles[4]).string() +
                            ": this file of the earlier backup was removed.\n");
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(backup_)) left.push_back(entry.path().filename().string());
  // directory_iterator gives no fixed order, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"1-中央ペダル.zvk", "2-左ペダル.zvk", "3-右ペダル.zvk", "notes.txt"}));
  // Works without --partial: the folder now holds one file for each of the three pedals and none
  // beyond them.
  EXPECT_EQ(Restore().ExitCode, 0);
}

TEST_F(BackupTest, ARestoreThatWouldWriteNothingFails) {
  // The folder exists but is empty, so what fails here is the lack of files and not of the folder.
  fs::create_directory(backup_);
  // Even --partial, which accepts missing files, needs at least one pedal to write.
  const ProgramResult restore = Restore({"--partial"});
  EXPECT_EQ(restore.ExitCode, 3);
  EXPECT_EQ(restore.Out, "");
  std::string expected;
  int pedal = 0;
  // In pedal order; the counter is raised before use, so "Center pedal" gets number 1.
  for (const char* name : {"Center pedal", "Left pedal", "Right pedal", "Far left pedal", "Far right pedal"}) {
    expected += "Pedal " + std::to_string(++pedal) + " (" + name + ") has no file in " + backup_.string() + ".\n";
  }
  EXPECT_EQ(restore.Err, expected + "Nothing was written.\n");
  EXPECT_EQ(Devices()[0], FivePedals());
}

// A backup of five pedals and a device of three: pedals 4 and 5 have nowhere to go.
TEST_F(BackupTest, FilesForPedalsTheDeviceLacksNeedPartial) {
  ASSERT_EQ(Backup().ExitCode, 0);
  SimulatedDeviceState three;
  three.Pedals = 3;
  SetDevices({three});
  const std::string before = ReadWholeFile(stateFile_);
  const std::string lacking =
      (backup_ / FivePedalFiles[3]).string() + ": the file is for pedal 4, but the device has 3 pedals.\n" +
      (backup_ / FivePedalFiles[4]).string() + ": the file is for pedal 5, but the device has 3 pedals.\n";

  // Refused as a whole, although pedals 1 to 3 do have files that fit.
  const ProgramResult refused = Restore();
  EXPECT_EQ(refused.ExitCode, 3);
  EXPECT_EQ(refused.Err, lacking + "Nothing was written. Add --partial to write the pedals that do have a file.\n");
  EXPECT_EQ(ReadWholeFile(stateFile_), before);

  const ProgramResult partial = Restore({"--partial"});
  EXPECT_EQ(partial.ExitCode, 0);
  // With --partial the same two lines remain as a notice, without the closing refusal.
  EXPECT_EQ(partial.Err, lacking);
  // Pedal 3 had its default setting before, so its setting from the backup shows that the restore
  // did write.
  EXPECT_EQ(Devices()[0].Settings[2], FivePedals().Settings[2]);
}

TEST_F(BackupTest, APedalWithoutAFileNeedsPartialAndIsLeftAsItIs) {
  ASSERT_EQ(Backup().ExitCode, 0);
  fs::remove(backup_ / FivePedalFiles[1]);
  ASSERT_EQ(Run({"reset", "--yes"}).ExitCode, 0);
  // Taken after the reset, to tell a pedal left alone from one that was restored.
  const SimulatedDeviceState reset = Devices()[0];
  const std::string missing = "Pedal 2 (Left pedal) has no file in " + backup_.string() + ".\n";

  const ProgramResult refused = Restore();
  EXPECT_EQ(refused.ExitCode, 3);
  EXPECT_EQ(refused.Err, missing + "Nothing was written. Add --partial to write the pedals that do have a file.\n");
  EXPECT_EQ(Devices()[0], reset);

  const ProgramResult partial = Restore({"--partial"});
  EXPECT_EQ(partial.ExitCode, 0);
  EXPECT_EQ(partial.Err, missing);
  // Pedal 2 keeps its factory setting, while pedal 5, which comes after the gap, gets its saved
  // one back.
  EXPECT_EQ(Devices()[0].Settings[1], reset.Settings[1]);
  EXPECT_EQ(Devices()[0].Settings[4], FivePedals().Settings[4]);
}

// Every entry of a folder with what it is: a file's bytes, "link to X", "folder", "other".
std::map<std::string, std::string> Entries(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // A reference into the map, filled in by the switch below.
    std::string& what = entries[entry.path().filename().string()];
    // symlink_status looks at the link itself; status would follow it and report what it points
    // to.
    switch (entry.symlink_status().type()) {
      case fs::file_type::symlink:
        what = "link to " + fs::read_symlink(entry.path()).string();
        break;
      case fs::file_type::directory:
        what = "folder";
        break;
      case fs::file_type::regular:
        what = ReadWholeFile(entry.path());
        break;
      default:
        // Not opened, only named: reading a FIFO that has no writer would block the test.
        what = "other";
        break;
    }
  }
  return entries;
}

// An entry to plant in the backup folder; `make` creates it at the path it is given, as a file,
// folder or link.
struct ForeignEntryCase {
  const char* name;
  std::function<void(const fs::path& path)> make;
};

// Entries of the folder that no backup writes, whatever their names look like.
const ForeignEntryCase ForeignEntries[] = {
    {"2024-taxes.ZVK", [](const fs::path& p) { std::ofstream(p) << "taxes"; }},
    {"99-notes.zvk", [](const fs::path& p) { std::ofstream(p) << "notes"; }},
    {"1-notes.zvk", [](const fs::path& p) { std::ofstream(p) << "notes of pedal 1"; }},
    {"5-emptydir.zvk", [](const fs::path& p) { fs::create_directory(p); }},
    {"6-link.zvk", [](const fs::path& p) { fs::create_symlink("../outside.txt", p); }},
    {"4-dir.zvk", [](const fs::path& p) { fs::create_directories(p / "inner"); }},
    {"4-左端ペダル.ZVK", [](const fs::path& p) { std::ofstream(p) << "another case"; }},
    {"3-右ペダル.zvk.bak", [](const fs::path& p) { std::ofstream(p) << "a copy"; }},
};

// A five-pedal backup replaced by a three-pedal one: pedals 4 and 5's files are the earlier
// backup's leftovers, everything else in the folder is the user's.
TEST_F(BackupTest, ForceRemovesOnlyTheFilesOfAnEarlierBackup) {
  ASSERT_EQ(Backup().ExitCode, 0);
  // The target of the planted link "6-link.zvk". If the cleanup followed the link, this file would
  // change or vanish.
  std::ofstream(folder_ / "outside.txt") << "outside";
  for (const auto& c : ForeignEntries) c.make(backup_ / c.name);
  std::map<std::string, std::string> foreign = Entries(backup_);
  // Taking out the backup's own five names leaves just the planted entries, with their contents,
  // as the expected remainder.
  for (const std::string& name : FivePedalFiles) foreign.erase(name);
  SimulatedDeviceState three;
  three.Pedals = 3;
  SetDevices({three});

  const ProgramResult forced = Backup({"--force"});
  EXPECT_EQ(forced.ExitCode, 0) << forced.Err;
  EXPECT_EQ(forced.Err, "");
  EXPECT_EQ(forced.Out,
            Listing({"1-中央ペダル.zvk", "2-左ペダル.zvk", "3-右ペダル.zvk"}) + (backup_ / FivePedalFiles[3]).string() +
                ": this file of the earlier backup was removed.\n" + (backup_ / FivePedalFiles[4]).string() +
                ": this file of the earlier backup was removed.\n");
  std::map<std::string, std::string> left = Entries(backup_);
  for (const char* name : {"1-中央ペダル.zvk", "2-左ペダル.zvk", "3-右ペダル.zvk"}) {
    EXPECT_TRUE(ReadSettingsFile(backup_ / name).Ok()) << name;
    // Each new file is checked and struck off. What remains must equal the planted entries, which
    // also proves that the old files of pedals 4 and 5 are gone.
    left.erase(name);
  }
  EXPECT_EQ(left, foreign);
  EXPECT_EQ(ReadWholeFile(folder_ / "outside.txt"), "outside");
}

struct LinkInFolderCase {
  const char* name;    // of the link, in the backup folder
  const char* points;  // what it holds, relative to the backup folder
};

// Whoever may write into the folder chooses where such a link points; the backup must not
// write there, but replace the link with its file.
TEST_F(BackupTest, ALinkInTheFolderIsReplacedNotWrittenThrough) {
  const LinkInFolderCase cases[] = {
      {"2-左ペダル.zvk", "../outside/victim.conf"},
      {"3-右ペダル.zvk", "../outside/new.conf"},  // dangling: nothing may be made there
      {"1-中央ペダル.zvk", "4-左端ペダル.zvk"},   // another file of the backup
  };
  fs::create_directories(folder_ / "outside");
  // Only victim.conf is created; new.conf stays missing, so the link to it is dangling.
  std::ofstream(folder_ / "outside" / "victim.conf") << "victim";
  fs::create_directories(backup_);
  for (const auto& c : cases) fs::create_symlink(c.points, backup_ / c.name);

  // A link counts as a file already there, even when its target does not exist, as is the case for
  // pedals 1 and 3.
  const ProgramResult refused = Backup();
  EXPECT_EQ(refused.ExitCode, 3);
  EXPECT_EQ(refused.Err, (backup_ / "1-中央ペダル.zvk").string() +
                             ": a backup file is already there. Add --force to replace it.\n" +
                             (backup_ / "2-左ペダル.zvk").string() +
                             ": a backup file is already there. Add --force to replace it.\n" +
                             (backup_ / "3-右ペダル.zvk").string() +
                             ": a backup file is already there. Add --force to replace it.\nNothing was written.\n");

  const ProgramResult forced = Backup({"--force"});
  EXPECT_EQ(forced.ExitCode, 0) << forced.Err;
  EXPECT_EQ(forced.Out, Listing(FivePedalFiles));
  for (const auto& c : cases) {
    // symlink_status does not follow links, so a link to a regular file would fail here.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(backup_ / c.name))) << c.name;
  }
  // Writing through pedal 1's link would put its setting into pedal 4's file. The five pedals have
  // five different modes, so a setting in the wrong file shows.
  for (std::size_t pedal = 0; pedal < 5; ++pedal) {
    const SettingsFileRead read = ReadSettingsFile(backup_ / FivePedalFiles[pedal]);
    ASSERT_TRUE(read.Ok()) << FivePedalFiles[pedal];
    EXPECT_EQ(read->OutputMode, FivePedals().Settings[pedal].OutputMode) << FivePedalFiles[pedal];
  }
  // The victim keeps its bytes, and no new.conf has appeared beside it.
  EXPECT_EQ(Entries(folder_ / "outside"), (std::map<std::string, std::string>{{"victim.conf", "victim"}}));
}

// Passed as the setup that runs in the child, so the limit does not touch the test process. By
// default SIGXFSZ ends a process that writes past the limit; ignored, which lasts across exec, it
// lets the write fail with EFBIG, "File too large".
void LimitFileSize(rlim_t size) {
  signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{size, size};
  setrlimit(RLIMIT_FSIZE, &limit);
}

// A forced backup that fails at any step leaves the folder as it was.
struct BackupFaultCase {
  // Says in words where the fault strikes; it labels the failures of that case.
  const char* step;
  std::function<bool(const tredlix::testing::TracedChild& child, const tredlix::testing::SystemCall& entry)>
      call;  // the call refused
  // The errno value the refused call returns; `reason` is the text the program prints for it.
  int error;
  const char* failedFile;  // the file the message names
  const char* reason;
};

// The nth entry of the calls a predicate picks.
std::function<bool(const tredlix::testing::TracedChild&, const tredlix::testing::SystemCall&)> Nth(
    bool (*pick)(const tredlix::testing::SystemCall&), int n) {
  // The counter lives in the closure and goes up only for calls `pick` accepts. With n = 3 the
  // answers for picked calls are false, false, true, then false again. It is not reset, so each
  // predicate serves one run of the program.
  return [pick, n, seen = 0](const tredlix::testing::TracedChild&, const tredlix::testing::SystemCall& entry) mutable {
    return pick(entry) && ++seen == n;
  };
}

// Writes into temporary files only: the sanitizers' run-time writes as well.
bool WritesTemporaryFile(const tredlix::testing::TracedChild& child, const tredlix::testing::SystemCall& entry) {
  // Writes is asked first because only then is argument 0 known to be a file descriptor. PathOf
  // turns it into a path, and the name must start with ".tredlix".
  return tredlix::testing::Writes(entry) &&
         child.PathOf(static_cast<std::int64_t>(entry.Arguments[0])).filename().string().starts_with(".tredlix");
}

// Sets up a forced backup that has every kind of step to do, and a snapshot of the folder to
// compare with after the fault. Each test makes the run fail at some point and then calls
// ExpectEarlierBackup.
class ForcedBackupFaultTest : public BackupTest {
 protected:
  // An earlier backup of five pedals, and a device of three with a changed pedal 3 (in mode 9,
  // the longest file): the new backup replaces three files and removes two.
  void SetUp() override {
    BackupTest::SetUp();
    ASSERT_EQ(Backup().ExitCode, 0);
    std::ofstream(backup_ / "notes.txt") << "kept";
    // Taken after notes.txt is added and before any forced backup, so it holds five backup files
    // and the user's file.
    earlier_ = Entries(backup_);
    SimulatedDeviceState three;
    three.Pedals = 3;
    three.Settings[2] = ThreeOutputs();
    SetDevices({three});
  }

  // Compares names and contents of the whole folder, so a temporary file left behind fails the
  // test just as a changed file does.
  void ExpectEarlierBackup(const std::string& step) { EXPECT_EQ(Entries(backup_), earlier_) << step; }

  // The folder as it should be after a failure. A test that changes the folder itself has to take
  // it again.
  std::map<std::string, std::string> earlier_;
};

TEST_F(ForcedBackupFaultTest, AFailureAtAnyStepLeavesTheEarlierBackupAsItWas) {
  // Skipped rather than failed where the system does not let a traced call be refused.
  if (!tredlix::testing::TracedChild::CanFailCalls()) GTEST_SKIP() << "system calls cannot be refused here";
  using namespace tredlix::testing;
  // The number picks the file, as the calls go in pedal order. The three new files account for
  // calls 1 to 3 of creating, syncing and renaming. The links cover all five earlier files, so the
  // fifth is for pedal 5; the removals cover pedals 4 and 5, so the second is pedal 5 again.
  const BackupFaultCase cases[] = {
      {"creating the first new file", Nth(CreatesFileExclusively, 1), ENOSPC, "1-中央ペダル.zvk",
       "No space left on device"},
      {"creating the third new file", Nth(CreatesFileExclusively, 3), EDQUOT, "3-右ペダル.zvk", "Disk quota exceeded"},
      {"writing the second new file",
       [seen = 0](const TracedChild& child, const SystemCall& entry) mutable {
         // Counts here and not through Nth, whose predicate gets no TracedChild and so could not
         // look up the path written to.
         return WritesTemporaryFile(child, entry) && ++seen == 2;
       },
       ENOSPC, "2-左ペダル.zvk", "No space left on device"},
      {"syncing the third new file", Nth(SyncsFile, 3), EIO, "3-右ペダル.zvk", "Input/output error"},
      {"keeping the first earlier file", Nth(Links, 1), EMLINK, "1-中央ペダル.zvk", "Too many links"},
      {"keeping a leftover file", Nth(Links, 5), EPERM, "5-右端ペダル.zvk", "Operation not permitted"},
      {"renaming the first new file", Nth(Renames, 1), ENOSPC, "1-中央ペダル.zvk", "No space left on device"},
      {"renaming the third new file", Nth(Renames, 3), ENOSPC, "3-右ペダル.zvk", "No space left on device"},
      {"removing the second leftover", Nth(Unlinks, 2), EBUSY, "5-右端ペダル.zvk", "Device or resource busy"},
  };
  // The cases share one folder without a fresh start, so each one also relies on the one before
  // having left it intact.
  for (const auto& c : cases) {
    const ProgramResult result =
        testing::FailSystemCall({"backup", backup_.string(), "--force"}, RunEnvironment({}), folder_, c.call, c.error);
    EXPECT_EQ(result.ExitCode, 3) << c.step;
    EXPECT_EQ(result.Out, "") << c.step;
    // The message names the backup file that was to be made or removed, never the temporary one.
    EXPECT_EQ(result.Err, (backup_ / c.failedFile).string() + ": " + c.reason + "\nNothing was written.\n") << c.step;
    ExpectEarlierBackup(c.step);
  }
}

TEST_F(ForcedBackupFaultTest, AFullDiskOrAnEntryThatIsNoFileLeavesTheEarlierBackupAsItWas) {
  // Only the mode 9 file of pedal 3 is longer than 200 bytes.
  const ProgramResult full = Run({"backup", backup_.string(), "--force"}, {}, [] { LimitFileSize(200); });
  EXPECT_EQ(full.ExitCode, 3);
  // The files of pedals 1 and 2 fit within the limit, so the run fails at the third, when the
  // first two are already prepared.
  EXPECT_EQ(full.Err, (backup_ / "3-右ペダル.zvk").string() + ": File too large\nNothing was written.\n");
  ExpectEarlierBackup("file size limit");

  fs::remove(backup_ / FivePedalFiles[1]);
  // A FIFO takes the place of pedal 2's file: the name of a backup file on something that is not
  // one.
  ASSERT_EQ(mkfifo((backup_ / FivePedalFiles[1]).c_str(), 0600), 0);
  // The folder was changed on purpose, so the snapshot is taken again and now lists the FIFO as
  // "other".
  earlier_ = Entries(backup_);
  const ProgramResult fifo = Backup({"--force"});
  EXPECT_EQ(fifo.ExitCode, 3);
  EXPECT_EQ(fifo.Err, (backup_ / FivePedalFiles[1]).string() + ": Not a regular file\nNothing was written.\n");
  EXPECT_EQ(Entries(backup_), earlier_);
  // "other" in the snapshot does not tell a FIFO from a socket or device, hence this check of its
  // own.
  EXPECT_TRUE(fs::is_fifo(backup_ / FivePedalFiles[1]));
}

struct MixedFolderCase {
  const char* name;
  // Indexes into FivePedalFiles, from 0.
  std::vector<std::size_t> changedFiles;  // given another save time
};

// A backup that was not whole, or files of two backups in one folder.
TEST_F(BackupTest, ARestoreRefusesFilesSavedAtDifferentTimesUnlessPartial) {
  // Once a single file stands out, once four share the changed time and the fifth stands out.
  // Neither a majority nor the first file's time makes the set acceptable.
  const MixedFolderCase cases[] = {{"one file", {2}}, {"all but one", {0, 1, 3, 4}}};
  for (const auto& c : cases) {
    // Each case starts from an empty place, so no changed time is carried over from the case
    // before.
    fs::remove_all(backup_);
    ASSERT_EQ(Backup().ExitCode, 0);
    std::string listed;
    for (std::size_t i = 0; i < FivePedalFiles.size(); ++i) {
      const fs::path file = backup_ / FivePedalFiles[i];
      std::string bytes = ReadWholeFile(file);
      // "Time" and the line break are 6 characters, so `at` is the first character of the next
      // line, and the length runs up to that line's own break.
      const std::size_t at = bytes.find("Time\r\n") + 6;  // line 4 follows "Year/Month/Date Time"
      const std::size_t length = bytes.find("\r\n", at) - at;
      std::string time = bytes.substr(at, length);
      if (std::find(c.changedFiles.begin(), c.changedFiles.end(), i) != c.changedFiles.end()) {
        time = "1999/12/31 23:59:59";
        // replace swaps only the time and returns the whole text. The stream is a temporary, so
        // the file is written and closed at the end of this statement.
        std::ofstream(file, std::ios::binary) << bytes.replace(at, length, time);
      }
      // The message lists every file in pedal order with the time it holds, not only those that
      // differ.
      listed += " " + file.string() + " (" + time + ")";
    }
    ASSERT_EQ(Run({"reset", "--yes"}).ExitCode, 0);
    const std::string before = ReadWholeFile(stateFile_);

    const ProgramResult refused = Restore();
    EXPECT_EQ(refused.ExitCode, 3) << c.name;
    EXPECT_EQ(refused.Out, "") << c.name;
    EXPECT_EQ(refused.Err, "The files were not saved by the same backup:" + listed +
                               "\nNothing was written. Add --partial to write the pedals that do have a file.\n")
        << c.name;
    EXPECT_EQ(ReadWholeFile(stateFile_), before) << c.name;

    const ProgramResult partial = Restore({"--partial"});
    EXPECT_EQ(partial.ExitCode, 0) << c.name;
    EXPECT_EQ(partial.Err, "The files were not saved by the same backup:" + listed + "\n") << c.name;
    // With --partial the files are used in spite of their times; pedal 4, in mode 9 only in the
    // backup, shows that the restore took place.
    EXPECT_EQ(Devices()[0].Settings[3], FivePedals().Settings[3]) << c.name;
  }
}

struct FolderLinkCase {
  const char* name;
  // Relative to the test folder, since that is where the link is made.
  const char* points;  // what the link given as the folder holds
  int exitCode;
  const char* err;  // after the link's path
};

TEST_F(BackupTest, AFolderGivenAsALinkIsFollowedWhenItLeadsSomewhere) {
  // The second and third cases both lead here: one to a missing path below it, the other to the
  // folder itself.
  fs::create_directory(folder_ / "real");
  const FolderLinkCase cases[] = {
      {"dangling", "gone", 3, ": a symbolic link to gone, which does not exist.\n"},
      {"into a missing folder", "real/gone/deeper", 3,
       ": a symbolic link to real/gone/deeper, which does not exist.\n"},
      {"to a folder", "real", 0, ""},
  };
  for (const auto& c : cases) {
    const fs::path link = folder_ / c.name;
    fs::create_symlink(c.points, link);
    const ProgramResult result = Run({"backup", link.string()});
    EXPECT_EQ(result.ExitCode, c.exitCode) << c.name;
    EXPECT_EQ(result.Err, c.exitCode == 0 ? "" : link.string() + c.err) << c.name;
    // The link must still be a link, neither replaced by a folder nor removed.
    EXPECT_TRUE(fs::is_symlink(link)) << c.name;
  }
  // Exactly the five files of the last case. A folder "gone" made by the second case would be a
  // sixth entry.
  EXPECT_EQ(Entries(folder_ / "real").size(), FivePedalFiles.size());
}

// The one pedal in mode 10 (one digit more than 0 in the state file) fails: the state file may
// not grow, as a lost USB exchange would.
struct StoppedRestoreCase {
  std::size_t failingPedal;  // the one pedal in mode 10
  const char* message;
};

TEST_F(BackupTest, ARestoreThatStopsNamesThePedalThatFailedAndThoseWritten) {
  // No, one and several pedals written before the failure each have their own wording.
  const StoppedRestoreCase cases[] = {
      {0, "Pedal 1 (Center pedal) could not be written. No pedal was written before it.\n"},
      {1, "Pedal 2 (Left pedal) could not be written. Pedal 1 was written before it.\n"},
      {4, "Pedal 5 (Far right pedal) could not be written. Pedals 1, 2, 3, 4 were written before it.\n"},
  };
  for (const auto& c : cases) {
    SimulatedDeviceState device;
    device.Pedals = 5;
    // The other four pedals keep their default setting, so restoring them does not make the state
    // file longer.
    device.Settings[c.failingPedal] = FivePedals().Settings[4];
    SetDevices({device});
    fs::remove_all(backup_);
    ASSERT_EQ(Backup().ExitCode, 0);
    // The device goes back to default settings after the backup, so the file on disk is at its
    // shortest when its size becomes the limit.
    device.Settings = {};
    SetDevices({device});

    // Mode 10 instead of 0 needs one more digit, so the write for the failing pedal goes over this
    // size, while the pedals before it fit exactly.
    const auto size = static_cast<rlim_t>(fs::file_size(stateFile_));
    const ProgramResult restore = Run({"restore", backup_.string()}, {}, [size] { LimitFileSize(size); });
    // A failed exchange with the device gives 1; files that are refused give 3 in the tests above.
    EXPECT_EQ(restore.ExitCode, 1) << c.failingPedal;
    EXPECT_EQ(restore.Err, testing::CommunicationError + std::string(c.message)) << c.failingPedal;
    // The failed write must not have changed the pedal it was meant for.
    EXPECT_EQ(Devices()[0].Settings[c.failingPedal], device.Settings[c.failingPedal]) << c.failingPedal;
  }
}

// Gives each test a device on which one stored byte differs from the byte written, and a key
// output file to load into it. The commands are expected to notice this by reading back, unless
// --no-verify is given.
class VerificationTest : public TredlixctlTest {
 protected:
  // Pedal 2 stores byte 1 of its common data changed: the key of a key output.
  void SetUp() override {
    TredlixctlTest::SetUp();
    locale_ = testing::English;
    SimulatedDeviceState device;
    // Pedal 2 counts from 1, byte 1 from 0. The messages below show the last bit turned over: 04
    // becomes 05, 28 becomes 29, and 29 becomes 28.
    device.ChangedByte = ChangedByteFault{2, 1};
    SetDevices({device});
    file_ = testing::WritePedalFile(folder_ / "a.zvk", Confirmed(ModeKeyOutput, {0x00, 0x04}));
  }

  fs::path file_;
};

TEST_F(VerificationTest, LoadTellsTheBytesThePedalHoldsOtherwise) {
  const ProgramResult load = Run({"load", "2", file_.string()});
  EXPECT_EQ(load.ExitCode, 1);
  EXPECT_EQ(load.Out, "");
  EXPECT_EQ(load.Err,
            "Pedal 2 (Left pedal) does not hold what was written to it in output mode 0: "
            "common data byte 1 was written as 04 and read back as 05.\n");
  // The same file loads without complaint into pedal 1, which has no fault.
  EXPECT_EQ(Run({"load", "1", file_.string()}).ExitCode, 0);

  const ProgramResult unchecked = Run({"load", "2", file_.string(), "--no-verify"});
  EXPECT_EQ(unchecked.ExitCode, 0);
  EXPECT_EQ(unchecked.Err, "");
  // Without the check the command succeeds, yet the pedal holds 05 where the file has 04.
  EXPECT_EQ(Devices()[0].Settings[1].CommonData[1], 0x05);
}

TEST_F(VerificationTest, ResetAndRestoreCheckEveryPedal) {
  const ProgramResult reset = Run({"reset", "--yes"});
  EXPECT_EQ(reset.ExitCode, 1);
  EXPECT_EQ(reset.Out, "");
  EXPECT_EQ(reset.Err,
            "Pedal 2 (Left pedal) does not hold what was written to it in output mode 0: "
            "common data byte 1 was written as 28 and read back as 29.\n"
            "The factory settings could not be restored.\n");
  // Succeeds and leaves 29 in pedal 2, which is what the backup below then reads.
  EXPECT_EQ(Run({"reset", "--yes", "--no-verify"}).ExitCode, 0);

  const fs::path backup = folder_ / "backup";
  ASSERT_EQ(Run({"backup", backup.string()}).ExitCode, 0);
  const ProgramResult restore = Run({"restore", backup.string()});
  EXPECT_EQ(restore.ExitCode, 1);
  // The backup saved 29, and writing that back stores 28, so the values are the other way round
  // from the reset.
  EXPECT_EQ(restore.Err,
            "Pedal 2 (Left pedal) does not hold what was written to it in output mode 0: "
            "common data byte 1 was written as 29 and read back as 28.\n");
  // The other pedals are written and shown all the same.
  EXPECT_EQ(restore.Out.substr(0, restore.Out.find('\n')), "1 Center pedal");
  EXPECT_NE(restore.Out.find("3 Right pedal\n"), std::string::npos);
  // The pedal that failed the check is left out of the output, so nobody takes its listing for a
  // success.
  EXPECT_EQ(restore.Out.find("2 Left pedal"), std::string::npos);
}

SimulatedDeviceState Identified(const std::string& path, const std::string& serial, std::uint8_t leftKey) {
  SimulatedDeviceState device;
  device.Path = path;
  device.SerialNumber = serial;
  // The key of pedal 2 is what tells the devices apart in the output of show: 0x04 appears as "a",
  // 0x05 as "b".
  device.Settings[1] = Confirmed(ModeKeyOutput, {0x00, leftKey});
  return device;
}

TEST_F(TredlixctlTest, IdenticalDevicesAreAddressedByPathOrSerialNumber) {
  const SimulatedDeviceState first = Identified("/dev/hidraw3", "A0001", 0x04);
  const SimulatedDeviceState second = Identified("/dev/hidraw5", "A0002", 0x05);
  SetDevices({first, second});
  const ProgramResult list = Run({"list"});
  EXPECT_EQ(list.ExitCode, 0);
  EXPECT_EQ(list.Out,
            "デバイス  バージョン  ペダル数  パス          シリアル番号\n"
            "1         2.3.2       3         /dev/hidraw3  A0001\n"
            "2         2.3.2       3         /dev/hidraw5  A0002\n");
  const std::string secondShown = Run({"show", "-d", "2"}).Out;
  // Makes sure the text kept for comparison really is the second device's, by its key.
  ASSERT_NE(secondShown.find("[キー] b"), std::string::npos);

  // Another pedal plugged in is found first; the same names still reach the same device.
  SetDevices({Identified("/dev/hidraw1", "B0001", 0x06), first, second});
  EXPECT_EQ(Run({"show", "-d", "A0002"}).Out, secondShown);
  EXPECT_EQ(Run({"show", "--device=/dev/hidraw5"}).Out, secondShown);
  // Numbers follow the order in which devices are found, so the device that was 2 is now 3, while
  // its path and serial number stay the same.
  EXPECT_EQ(Run({"show", "-d", "3"}).Out, secondShown);

  const ProgramResult unknown = Run({"show", "-d", "A0003"});
  EXPECT_EQ(unknown.ExitCode, 1);
  EXPECT_EQ(unknown.Err, "パスまたはシリアル番号が「A0003」のデバイスはありません。見つかったデバイスは 3 台です。\n");

  // Two devices with one serial number: the selector fits both, so the program asks for a path
  // instead of choosing one.
  SetDevices({Identified("/dev/hidraw3", "A0001", 0x04), Identified("/dev/hidraw5", "A0001", 0x05)});
  const ProgramResult ambiguous = Run({"show", "-d", "A0001"});
  EXPECT_EQ(ambiguous.ExitCode, 1);
  EXPECT_EQ(ambiguous.Out, "");
  EXPECT_EQ(ambiguous.Err,
            "「A0001」に当てはまるデバイスが複数あります（1, 2）。代わりにデバイスのパスを指定して下さい。\n");

  // Without -d the first device is meant, whatever another one calls itself.
  SetDevices({first, Identified("/dev/hidraw5", "1", 0x05)});
  // "1" is the number of the first device and the serial number of the second, so it is ambiguous
  // and refused.
  EXPECT_EQ(Run({"show", "-d", "1"}).ExitCode, 1);
  const ProgramResult unnamed = Run({"show"});
  EXPECT_EQ(unnamed.ExitCode, 0) << unnamed.Err;
  // Key "a" belongs to the first device, so that is the one shown.
  EXPECT_NE(unnamed.Out.find("[キー] a"), std::string::npos);
}

TEST_F(TredlixctlTest, JsonCarriesTheFactsOfTheText) {
  SimulatedDeviceState device = Identified("/dev/hidraw3", "A0001", 0x04);
  device.Pedals = 2;
  device.Settings[0] = ThreeOutputs();
  // The second device has no path or serial number set: its path comes out as "simulator:2" and
  // its serial number as null, not as an empty string.
  SetDevices({device, SimulatedDeviceState{}});

  const json list = json::parse(Run({"list", "--json"}).Out);
  EXPECT_EQ(list, json::parse(R"({"devices": [
      {"number": 1, "firmwareVersion": "2.3.2", "pedals": 2, "path": "/dev/hidraw3", "serialNumber": "A0001"},
      {"number": 2, "firmwareVersion": "2.3.2", "pedals": 3, "path": "simulator:2", "serialNumber": null}]})"));

  const ProgramResult show = Run({"show", "--json"});
  ASSERT_EQ(show.ExitCode, 0) << show.Err;
  const json shown = json::parse(show.Out);
  // show describes the device with the same object as list, so a script can match the two.
  EXPECT_EQ(shown["device"], list["devices"][0]);
  ASSERT_EQ(shown["pedals"].size(), 2u);
  const json& multiple = shown["pedals"][0];
  EXPECT_EQ(multiple["number"], 1);
  EXPECT_EQ(multiple["position"], "right");
  EXPECT_EQ(multiple["name"], json::parse(R"({"en": "Right pedal", "ja": "右ペダル"})"));
  EXPECT_EQ(multiple["mode"], 9);
  // Two hexadecimal digits a byte: 26 are 13 bytes of common data, and 126 are 63 bytes of
  // additional data.
  EXPECT_EQ(multiple["commonData"].get<std::string>().size(), 26u);
  EXPECT_EQ(multiple["additionalData"].get<std::string>().size(), 126u);
  const json& key = shown["pedals"][1];
  // The bytes 00 and 04 set by Identified, followed by eleven zero bytes.
  EXPECT_EQ(key["commonData"], "00040000000000000000000000");
  EXPECT_FALSE(key.contains("additionalData"));
  const std::pair<const char*, std::string> headings[] = {{"ja", "2 左ペダル\n"}, {"en", "2 Left pedal\n"}};
  for (const auto& [language, heading] : headings) {
    std::string description;
    // Rebuilds the text form from the JSON lines, with an indent of two spaces and a line break
    // for each.
    for (const json& line : key["description"][language]) description += "  " + line.get<std::string>() + "\n";
    const std::string text = Run({"show"}, {{"TREDLIX_LANGUAGE", language}}).Out;
    // Pedal 2 is the last one shown, so everything after its heading has to be its description and
    // nothing else.
    EXPECT_EQ(text.substr(text.find(heading) + heading.size()), description) << language;
  }

  const fs::path file = testing::WritePedalFile(folder_ / "m.zvk", ThreeOutputs());
  const json described = json::parse(Run({"describe", "--json", file.string()}).Out);
  EXPECT_EQ(described["file"], file.string());
  for (const char* field : {"mode", "commonData", "additionalData", "description"}) {
    // A setting read from a file must be described just as the same setting read from a device is.
    EXPECT_EQ(described[field], multiple[field]) << field;
  }
}

}  // namespace
}  // namespace tredlix::cli
