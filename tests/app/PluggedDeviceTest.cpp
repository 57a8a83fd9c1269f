#include <QTest>

#include "ExpectedTexts.h"
#include "MainWindowFixture.h"
#include "ScratchFiles.h"
#include "SimulatorStateFiles.h"
#include "app/PluggedDeviceDiscovery.h"
#include "app/SimulatorStateWatch.h"

namespace tredlix::testing {
namespace {

// Long enough for a change of the state file to have been seen and acted on.
constexpr int SettledMs = 10 * PluggedDeviceDiscovery::SettleMs;

// A window over a state file that nobody has plugged anything into, watching the file.
class PluggedDevices : public MainWindowFixture {
 protected:
  void SetUp() override {
    file = FreshTestFolder("plugged") / "devices.json";
    WriteStateFile(file, {});
    DeviceBackendResult backend = OpenSimulatorBackend(file, DebugLog());
    ASSERT_TRUE(backend) << BackendErrorText(backend.Error(), Language::English);
    window = std::make_unique<MainWindow>(prompts, DebugLog(), std::move(backend).Value());
    window->show();
    watch = std::make_unique<SimulatorStateWatch>(file);
    QObject::connect(watch.get(), &DeviceChangeWatch::DevicesChanged, window.get(), &MainWindow::NoticeDeviceChange);
  }

  void Plug(std::vector<SimulatedDeviceState> devices) { WriteStateFile(file, devices); }

  // The only device chosen, and its pedals read into the window.
  bool DeviceChosenAndRead() const {
    return DeviceList().count() == 1 && !DeviceList().selectedItems().isEmpty() && !Contents(1).toPlainText().isEmpty();
  }

  std::filesystem::path file;
  std::unique_ptr<SimulatorStateWatch> watch;
};

TEST_F(PluggedDevices, ADevicePluggedInWhileTheWindowWaitsIsFoundAndRead) {
  Plug({DeviceWithPedals(3)});

  QTRY_VERIFY_WITH_TIMEOUT(DeviceChosenAndRead(), 1000);
  EXPECT_EQ(DeviceList().item(0)->text(), QStringLiteral("フットスイッチ No.1 （ペダル数 3）"));
  EXPECT_EQ(Contents(1).toPlainText(), expected::EnterKeyDescription());
  EXPECT_TRUE(Timer().isActive());
  EXPECT_TRUE(prompts.MessageTexts().empty());
}

TEST_F(PluggedDevices, ADevicePluggedInWhileAMessageIsOpenIsLookedForAfterIt) {
  prompts.AnswerMessage(PromptAnswer::Ok, [this] {
    Plug({DeviceWithPedals(3)});
    QTest::qWait(SettledMs);
    EXPECT_EQ(DeviceList().count(), 0);
  });
  Item("VersionInformationToolStripMenuItem").trigger();

  QTRY_VERIFY_WITH_TIMEOUT(DeviceChosenAndRead(), 1000);
  EXPECT_EQ(prompts.MessageTexts().size(), 1U);
}

TEST_F(PluggedDevices, NothingHappensInTryOutModeUntilItEnds) {
  Item("TryFunctionsToolStripMenuItem").trigger();
  Plug({DeviceWithPedals(3)});
  QTest::qWait(SettledMs);
  EXPECT_EQ(DeviceList().count(), 0);

  Item("TryFunctionsToolStripMenuItem").trigger();
  QTRY_VERIFY_WITH_TIMEOUT(DeviceChosenAndRead(), 1000);
}

struct UnusableCase {
  const char* name;
  std::vector<SimulatedDeviceState> plugged;  // what the state file holds when the window looks
  int listed;                                 // entries, none of them chosen
};

class UnusableDevice : public PluggedDevices, public ::testing::WithParamInterface<UnusableCase> {};

SimulatedDeviceState Unresponsive() {
  SimulatedDeviceState device = DeviceWithPedals(3);
  device.Unresponsive = true;
  return device;
}

// Whatever turns up, the window says nothing, and chooses only a device it can work with.
TEST_P(UnusableDevice, IsListedWithoutAMessage) {
  const UnusableCase& c = GetParam();
  Plug({DeviceWithPedals(3)});
  Plug(c.plugged);  // before the window has settled on the first change
  QTest::qWait(SettledMs);

  EXPECT_EQ(DeviceList().count(), c.listed);
  EXPECT_TRUE(DeviceList().selectedItems().isEmpty());
  EXPECT_EQ(DeviceList().isEnabled(), c.listed > 0);
  EXPECT_TRUE(prompts.MessageTexts().empty());
  EXPECT_TRUE(FindButton().isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Devices, UnusableDevice,
                         ::testing::Values(UnusableCase{"Gone", {}, 0},
                                           UnusableCase{"DoesNotAnswer", {Unresponsive()}, 1},
                                           UnusableCase{"FirstGenerationFirmware", {DeviceWithPedals(3, 1)}, 1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Only the questions to a device not yet chosen are asked quietly: once the window has chosen
// the plugged-in device, a failed read is told as every failed exchange is.
TEST_F(MainWindowFixture, AFailedReadOfThePluggedInDeviceItChoseIsReported) {
  Open({});
  bus->SetStates({DeviceWithPedals(3)});
  // Exchanges 1 and 2 ask for the firmware and the pedal count; 3 reads pedal 0.
  bus->InjectFault(0, {.Stage = ExchangeStage::ReadWait, .Outcome = IoStatus::TimedOut, .FromExchange = 3});
  prompts.AnswerMessage();
  window->NoticeDeviceChange();

  QTRY_COMPARE_WITH_TIMEOUT(prompts.MessageTexts(), std::vector<QString>{expected::CommunicationError()}, 1000);
  ExpectNoDevice();
  EXPECT_EQ(DeviceList().count(), 0);
  EXPECT_FALSE(Timer().isActive());
  EXPECT_TRUE(FindButton().isEnabled());
}

// Unplugging is noticed by the next exchange; once the window is reset, the list is what is
// plugged in.
TEST_F(PluggedDevices, TheListIsRefreshedOnceAnUnpluggedDeviceHasFailed) {
  SimulatedDeviceState desk = DeviceWithPedals(3);
  desk.Path = "simulator:desk";
  SimulatedDeviceState floor = DeviceWithPedals(5);
  floor.Path = "simulator:floor";
  Plug({desk, floor});
  QTRY_COMPARE_WITH_TIMEOUT(DeviceList().count(), 2, 1000);
  SelectRow(0);
  ASSERT_TRUE(Timer().isActive());

  prompts.AnswerMessage();
  Plug({floor});  // the poll's next exchange fails

  QTRY_COMPARE_WITH_TIMEOUT(prompts.MessageTexts(), std::vector<QString>{expected::CommunicationError()}, 1000);
  QTRY_VERIFY_WITH_TIMEOUT(DeviceChosenAndRead(), 1000);
  EXPECT_EQ(DeviceList().item(0)->text(), QStringLiteral("フットスイッチ No.1 （ペダル数 5）"));
}

}  // namespace
}  // namespace tredlix::testing
