// The built program backing up and restoring whole devices, checking what it wrote, telling
// devices apart and printing JSON, against simulated devices kept in a state file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

PedalSetting Confirmed(std::uint8_t mode, std::vector<std::uint8_t> common) {
  PedalSetting pedal;
  pedal.OutputMode = mode;
  std::copy(common.begin(), common.end(), pedal.CommonData.begin());
  NormalizeAsConfirmed(pedal);
  return pedal;
}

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

const std::vector<std::string> FivePedalFiles = {"1-中央ペダル.zvk", "2-左ペダル.zvk", "3-右ペダル.zvk",
                                                 "4-左端ペダル.zvk", "5-右端ペダル.zvk"};

class BackupTest : public TredlixctlTest {
 protected:
  void SetUp() override {
    TredlixctlTest::SetUp();
    backup_ = folder_ / "backup";
    SetDevices({FivePedals()});
  }

  ProgramResult Backup(std::vector<std::string> options = {}) {
    options.insert(options.begin(), {"backup", backup_.string()});
    return Run(options);
  }
  ProgramResult Restore(std::vector<std::string> options = {}) {
    options.insert(options.begin(), {"restore", backup_.string()});
    return Run(options);
  }

  std::string Listing(const std::vector<std::string>& names) const {
    std::string text;
    for (const std::string& name : names) text += (backup_ / name).string() + "\n";
    return text;
  }

  fs::path backup_;
};

TEST_F(BackupTest, ResetDeviceGetsBackEveryPedalByteForByte) {
  const ProgramResult backup = Backup();
  ASSERT_EQ(backup.ExitCode, 0) << backup.Err;
  EXPECT_EQ(backup.Out, Listing(FivePedalFiles));
  for (const std::string& name : FivePedalFiles) {
    EXPECT_EQ(ReadSettingsFile(backup_ / name).Status, SettingsFileStatus::Accepted) << name;
  }

  ASSERT_EQ(Run({"reset", "--yes"}).ExitCode, 0);
  ASSERT_NE(Devices()[0].Settings[3], FivePedals().Settings[3]);

  const ProgramResult restore = Restore();
  ASSERT_EQ(restore.ExitCode, 0) << restore.Err;
  EXPECT_EQ(restore.Err, "");
  EXPECT_EQ(restore.Out, Run({"show"}).Out);
  const SimulatedDeviceState original = FivePedals();
  const SimulatedDeviceState restored = Devices()[0];
  for (std::size_t pedal = 0; pedal < 5; ++pedal) {
    EXPECT_EQ(DefinedByteDifferences(original.Settings[pedal], restored.Settings[pedal]), std::vector<ByteDifference>{})
        << "pedal " << pedal + 1;
  }
}

TEST_F(BackupTest, OneRejectedFileKeepsTheWholeRestoreFromWriting) {
  ASSERT_EQ(Backup().ExitCode, 0);
  std::ofstream(backup_ / FivePedalFiles[2], std::ios::binary) << "WD\r\nTX2\r\nOM\r\n05\r\nCD\r\n00ZZ\r\n";
  ASSERT_EQ(Run({"reset", "--yes"}).ExitCode, 0);
  const std::string before = ReadWholeFile(stateFile_);

  const ProgramResult restore = Restore({"--partial"});
  EXPECT_EQ(restore.ExitCode, 3);
  EXPECT_EQ(restore.Out, "");
  EXPECT_EQ(restore.Err,
            (backup_ / FivePedalFiles[2]).string() + " には正しくないデータが含まれています。\nNothing was written.\n");
  EXPECT_EQ(ReadWholeFile(stateFile_), before);
}

TEST_F(BackupTest, FilesAlreadyThereAreReplacedOnlyWithForce) {
  ASSERT_EQ(Backup().ExitCode, 0);
  const std::string firstSaved = ReadWholeFile(backup_ / FivePedalFiles[0]);
  ASSERT_EQ(Run({"reset", "--yes"}).ExitCode, 0);
  fs::remove(backup_ / FivePedalFiles[1]);

  const ProgramResult refused = Backup();
  EXPECT_EQ(refused.ExitCode, 3);
  EXPECT_EQ(refused.Out, "");
  std::string expected;
  for (const std::size_t i : {0UL, 2UL, 3UL, 4UL}) {
    expected +=
        (backup_ / FivePedalFiles[i]).string() + ": a backup file is already there; add --force to replace it.\n";
  }
  EXPECT_EQ(refused.Err, expected + "Nothing was written.\n");
  EXPECT_EQ(ReadWholeFile(backup_ / FivePedalFiles[0]), firstSaved);
  EXPECT_FALSE(fs::exists(backup_ / FivePedalFiles[1]));

  const ProgramResult forced = Backup({"--force"});
  EXPECT_EQ(forced.ExitCode, 0) << forced.Err;
  EXPECT_EQ(forced.Out, Listing(FivePedalFiles));
  // Pedal 4 now holds its factory setting, the left arrow key.
  const SettingsFileReadResult replaced = ReadSettingsFile(backup_ / FivePedalFiles[3]);
  EXPECT_EQ(replaced.Contents.OutputMode, ModeKeyOutput);
  EXPECT_EQ(replaced.Contents.CommonData[1], 80);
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
  for (const std::string& name : FivePedalFiles) {
    expected += (backup_ / name).string() + ": a backup file is already there; add --force to replace it.\n";
  }
  EXPECT_EQ(refused.Err, expected + "Nothing was written.\n");

  std::ofstream(backup_ / "notes.txt") << "kept";
  const std::vector<std::string> threePedalFiles = {"1-中央ペダル.zvk", "2-左ペダル.zvk", "3-右ペダル.zvk"};
  const ProgramResult forced = Backup({"--force"});
  EXPECT_EQ(forced.ExitCode, 0) << forced.Err;
  EXPECT_EQ(forced.Out, Listing(threePedalFiles));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(backup_)) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"1-中央ペダル.zvk", "2-左ペダル.zvk", "3-右ペダル.zvk", "notes.txt"}));
  EXPECT_EQ(Restore().ExitCode, 0);
}

TEST_F(BackupTest, ARestoreThatWouldWriteNothingFails) {
  fs::create_directory(backup_);
  const ProgramResult restore = Restore({"--partial"});
  EXPECT_EQ(restore.ExitCode, 3);
  EXPECT_EQ(restore.Out, "");
  std::string expected;
  int pedal = 0;
  for (const char* name : {"中央ペダル", "左ペダル", "右ペダル", "左端ペダル", "右端ペダル"}) {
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

  const ProgramResult refused = Restore();
  EXPECT_EQ(refused.ExitCode, 3);
  EXPECT_EQ(refused.Err,
            lacking + "Nothing was written: add --partial to write the pedals that have a file all the same.\n");
  EXPECT_EQ(ReadWholeFile(stateFile_), before);

  const ProgramResult partial = Restore({"--partial"});
  EXPECT_EQ(partial.ExitCode, 0);
  EXPECT_EQ(partial.Err, lacking);
  EXPECT_EQ(Devices()[0].Settings[2], FivePedals().Settings[2]);
}

TEST_F(BackupTest, APedalWithoutAFileNeedsPartialAndIsLeftAsItIs) {
  ASSERT_EQ(Backup().ExitCode, 0);
  fs::remove(backup_ / FivePedalFiles[1]);
  ASSERT_EQ(Run({"reset", "--yes"}).ExitCode, 0);
  const SimulatedDeviceState reset = Devices()[0];
  const std::string missing = "Pedal 2 (左ペダル) has no file in " + backup_.string() + ".\n";

  const ProgramResult refused = Restore();
  EXPECT_EQ(refused.ExitCode, 3);
  EXPECT_EQ(refused.Err,
            missing + "Nothing was written: add --partial to write the pedals that have a file all the same.\n");
  EXPECT_EQ(Devices()[0], reset);

  const ProgramResult partial = Restore({"--partial"});
  EXPECT_EQ(partial.ExitCode, 0);
  EXPECT_EQ(partial.Err, missing);
  EXPECT_EQ(Devices()[0].Settings[1], reset.Settings[1]);
  EXPECT_EQ(Devices()[0].Settings[4], FivePedals().Settings[4]);
}

class VerificationTest : public TredlixctlTest {
 protected:
  // Pedal 2 stores byte 1 of its common data changed: the key of a key output.
  void SetUp() override {
    TredlixctlTest::SetUp();
    SimulatedDeviceState device;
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
            "The device holds something other than what was written to pedal 2 (左ペダル) in output mode 0: "
            "common data byte 1 written 04, read 05.\n");
  EXPECT_EQ(Run({"load", "1", file_.string()}).ExitCode, 0);

  const ProgramResult unchecked = Run({"load", "2", file_.string(), "--no-verify"});
  EXPECT_EQ(unchecked.ExitCode, 0);
  EXPECT_EQ(unchecked.Err, "");
  EXPECT_EQ(Devices()[0].Settings[1].CommonData[1], 0x05);
}

TEST_F(VerificationTest, ResetAndRestoreCheckEveryPedal) {
  const ProgramResult reset = Run({"reset", "--yes"});
  EXPECT_EQ(reset.ExitCode, 1);
  EXPECT_EQ(reset.Out, "");
  EXPECT_EQ(reset.Err,
            "The device holds something other than what was written to pedal 2 (左ペダル) in output mode 0: "
            "common data byte 1 written 28, read 29.\n"
            "The factory settings could not be restored.\n");
  EXPECT_EQ(Run({"reset", "--yes", "--no-verify"}).ExitCode, 0);

  const fs::path backup = folder_ / "backup";
  ASSERT_EQ(Run({"backup", backup.string()}).ExitCode, 0);
  const ProgramResult restore = Run({"restore", backup.string()});
  EXPECT_EQ(restore.ExitCode, 1);
  EXPECT_EQ(restore.Err,
            "The device holds something other than what was written to pedal 2 (左ペダル) in output mode 0: "
            "common data byte 1 written 29, read 28.\n");
  // The other pedals are written and shown all the same.
  EXPECT_EQ(restore.Out.substr(0, restore.Out.find('\n')), "1 中央ペダル");
  EXPECT_NE(restore.Out.find("3 右ペダル\n"), std::string::npos);
  EXPECT_EQ(restore.Out.find("2 左ペダル"), std::string::npos);
}

SimulatedDeviceState Identified(const std::string& path, const std::string& serial, std::uint8_t leftKey) {
  SimulatedDeviceState device;
  device.Path = path;
  device.SerialNumber = serial;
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
            "DEVICE  VERSION  PEDALS  PATH          SERIAL\n"
            "1       2.3.2    3       /dev/hidraw3  A0001\n"
            "2       2.3.2    3       /dev/hidraw5  A0002\n");
  const std::string secondShown = Run({"show", "-d", "2"}).Out;
  ASSERT_NE(secondShown.find("[キー] b"), std::string::npos);

  // Another pedal plugged in is found first; the same names still reach the same device.
  SetDevices({Identified("/dev/hidraw1", "B0001", 0x06), first, second});
  EXPECT_EQ(Run({"show", "-d", "A0002"}).Out, secondShown);
  EXPECT_EQ(Run({"show", "--device=/dev/hidraw5"}).Out, secondShown);
  EXPECT_EQ(Run({"show", "-d", "3"}).Out, secondShown);

  const ProgramResult unknown = Run({"show", "-d", "A0003"});
  EXPECT_EQ(unknown.ExitCode, 1);
  EXPECT_EQ(unknown.Err, "No device has the path or serial number 'A0003': 3 devices were found.\n");

  SetDevices({Identified("/dev/hidraw3", "A0001", 0x04), Identified("/dev/hidraw5", "A0001", 0x05)});
  const ProgramResult ambiguous = Run({"show", "-d", "A0001"});
  EXPECT_EQ(ambiguous.ExitCode, 1);
  EXPECT_EQ(ambiguous.Out, "");
  EXPECT_EQ(ambiguous.Err, "'A0001' names more than one device (1, 2); give the device path instead.\n");

  // Without -d the first device is meant, whatever another one calls itself.
  SetDevices({first, Identified("/dev/hidraw5", "1", 0x05)});
  EXPECT_EQ(Run({"show", "-d", "1"}).ExitCode, 1);
  const ProgramResult unnamed = Run({"show"});
  EXPECT_EQ(unnamed.ExitCode, 0) << unnamed.Err;
  EXPECT_NE(unnamed.Out.find("[キー] a"), std::string::npos);
}

TEST_F(TredlixctlTest, JsonCarriesTheFactsOfTheText) {
  SimulatedDeviceState device = Identified("/dev/hidraw3", "A0001", 0x04);
  device.Pedals = 2;
  device.Settings[0] = ThreeOutputs();
  SetDevices({device, SimulatedDeviceState{}});

  const json list = json::parse(Run({"list", "--json"}).Out);
  EXPECT_EQ(list, json::parse(R"({"devices": [
      {"number": 1, "firmwareVersion": "2.3.2", "pedals": 2, "path": "/dev/hidraw3", "serialNumber": "A0001"},
      {"number": 2, "firmwareVersion": "2.3.2", "pedals": 3, "path": "simulator:2", "serialNumber": null}]})"));

  const ProgramResult show = Run({"show", "--json"});
  ASSERT_EQ(show.ExitCode, 0) << show.Err;
  const json shown = json::parse(show.Out);
  EXPECT_EQ(shown["device"], list["devices"][0]);
  ASSERT_EQ(shown["pedals"].size(), 2u);
  const json& multiple = shown["pedals"][0];
  EXPECT_EQ(multiple["number"], 1);
  EXPECT_EQ(multiple["name"], "右ペダル");
  EXPECT_EQ(multiple["mode"], 9);
  EXPECT_EQ(multiple["commonData"].get<std::string>().size(), 26u);
  EXPECT_EQ(multiple["additionalData"].get<std::string>().size(), 126u);
  const json& key = shown["pedals"][1];
  EXPECT_EQ(key["commonData"], "00040000000000000000000000");
  EXPECT_FALSE(key.contains("additionalData"));
  std::string description;
  for (const json& line : key["description"]) description += "  " + line.get<std::string>() + "\n";
  const std::string text = Run({"show"}).Out;
  EXPECT_EQ(text.substr(text.find("2 左ペダル\n") + std::string("2 左ペダル\n").size()), description);

  const fs::path file = testing::WritePedalFile(folder_ / "m.zvk", ThreeOutputs());
  const json described = json::parse(Run({"describe", "--json", file.string()}).Out);
  EXPECT_EQ(described["file"], file.string());
  for (const char* field : {"mode", "commonData", "additionalData", "description"}) {
    EXPECT_EQ(described[field], multiple[field]) << field;
  }
}

}  // namespace
}  // namespace tredlix::cli
