/*
 * Runs the search for foot switches against simulated devices and checks what the main window
 * makes of the result. Each test opens the window with a set of devices, queues an answer for each
 * message box it expects, and only then starts the search or plugs a device in. The table covers
 * none, one and several devices; the flow tests look at the commands sent, at devices that stay
 * silent or may not be opened, and at changing the selection.
 */
#include <QTest>

#include "ExpectedTexts.h"
#include "MainWindowFixture.h"
#include "tredlix/BuildConfig.h"

namespace tredlix::testing {
namespace {

struct DiscoveryCase {
  const char* name;
  // One entry for each device on the bus, so {1, 4, 5} is three devices and {} is none.
  std::vector<int> pedalsPerDevice;
  std::vector<QString> messages;  // message boxes shown
  QString messageArea;
  std::vector<QString> listEntries;
  bool listEnabled;
  // Counts from 0, with -1 for no selection, whereas chosenDevice counts from 1: a single device
  // gives row 0 and device 1.
  int selectedRow;
  int chosenDevice;  // 0: none
  bool pollRunning;
};

class Discovery : public MainWindowFixture, public ::testing::WithParamInterface<DiscoveryCase> {};

std::vector<SimulatedDeviceState> Devices(const std::vector<int>& pedalsPerDevice) {
  std::vector<SimulatedDeviceState> devices;
  for (const int pedals : pedalsPerDevice) {
    devices.push_back(DeviceWithPedals(pedals));
  }
  return devices;
}

TEST_P(Discovery, PresentsWhatItFound) {
  const DiscoveryCase& c = GetParam();
  Open(Devices(c.pedalsPerDevice));
  // The answers are queued before the click because the boxes come up while the search runs.
  for (std::size_t i = 0; i < c.messages.size(); ++i) {
    prompts.AnswerMessage();
  }
  ClickFind();

  EXPECT_EQ(prompts.MessageTexts(), c.messages);
  for (const RecordedPrompt& shown : prompts.Recorded()) {
    EXPECT_EQ(shown.Message.Caption, QStringLiteral("ZORVEK Tredlix"));
    EXPECT_EQ(shown.Message.Icon, PromptIcon::Warning);
  }
  EXPECT_EQ(Message().toPlainText(), Shown(c.messageArea));
  std::vector<QString> entries;
  for (int row = 0; row < DeviceList().count(); ++row) {
    entries.push_back(DeviceList().item(row)->text());
  }
  EXPECT_EQ(entries, c.listEntries);
  EXPECT_EQ(DeviceList().isEnabled(), c.listEnabled);
  // Asks for the selected items, not the current row, because Qt keeps the two apart and a list
  // can have a current row with nothing selected.
  EXPECT_EQ(DeviceList().selectedItems().isEmpty() ? -1 : DeviceList().row(DeviceList().selectedItems().first()),
            c.selectedRow);
  EXPECT_EQ(window->Device().Chosen().Number, c.chosenDevice);
  EXPECT_EQ(Timer().isActive(), c.pollRunning);
  EXPECT_TRUE(FindButton().isEnabled());
}

// The line for three pedals, whose buttons run from the left pedal to the right one; it goes into
// the expected guidance of the OneDevice row.
const QString ThreePedalLine = QStringLiteral(
    "設定を変更する場合、[左ペダルの設定(標準)]ボタン～[右ペダルの設定(標準)]ボタンをクリックして、"
    "フットスイッチの出力を設定して下さい。\r\n");

// The poll runs only in the row where a device is chosen. With three devices the list is enabled,
// but nothing is selected, so the chosen device stays 0 and the timer is off.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, Discovery,
    ::testing::Values(
        DiscoveryCase{"NoDevice", {}, {expected::NoDevice()}, expected::StartGuidance(), {}, false, -1, 0, false},
        // The only device selects itself and is read at once.
        DiscoveryCase{"OneDevice",
                      {3},
                      {},
                      expected::DeviceGuidance(true, ThreePedalLine),
                      {QStringLiteral("フットスイッチ No.1 （ペダル数 3）")},
                      true,
                      0,
                      1,
                      true},
        DiscoveryCase{
            "ThreeDevices",
            {1, 4, 5},
            {},
            QStringLiteral("接続されたフットスイッチの数 : 3\r\n"
                           "右のリストから中から一つ選択して下さい。\r\n"
                           "フットスイッチの設定を行わない場合、このプログラムを終了して下さい。"),
            {QStringLiteral("フットスイッチ No.1 （ペダル数 1）"), QStringLiteral("フットスイッチ No.2 （ペダル数 4）"),
             QStringLiteral("フットスイッチ No.3 （ペダル数 5）")},
            true,
            -1,
            0,
            false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

using DiscoveryFlow = MainWindowFixture;

TEST_F(DiscoveryFlow, OneDeviceIsReadWithoutAnotherClick) {
  Open({DeviceWithPedals(3)});
  ClickFind();
  // 0x95 goes out once for each pedal, three times here; 0x90 and 0x91 belong to the search and
  // are not sent again when a listed device is selected later.
  EXPECT_EQ(TakeSentCommands(), (std::vector<int>{0x90, 0x91, 0x95, 0x95, 0x95}));
  for (int pedal = 0; pedal < 3; ++pedal) {
    EXPECT_EQ(Contents(pedal).toPlainText(), expected::FactoryDescriptions().at(static_cast<std::size_t>(pedal)));
    EXPECT_TRUE(StandardButton(pedal).isEnabled());
  }
}

TEST_F(DiscoveryFlow, SilentDeviceIsListedAndRefusedAfterTwoCommunicationErrors) {
  SimulatedDeviceState silent = DeviceWithPedals(3);
  silent.Unresponsive = true;
  Open({silent});
  prompts.AnswerMessage();
  prompts.AnswerMessage();
  ClickFind();
  EXPECT_EQ(prompts.MessageTexts(),
            (std::vector<QString>{expected::CommunicationError(), expected::CommunicationError()}));
  // Stops the test here if the list is empty, since item(0) would then be null in the next line.
  ASSERT_EQ(DeviceList().count(), 1);
  EXPECT_EQ(DeviceList().item(0)->text(), QStringLiteral("フットスイッチ No.1 （ペダル数 0）"));
  EXPECT_EQ(Message().toPlainText(), Shown(expected::ConnectGuidance()));
  EXPECT_TRUE(DeviceList().isEnabled());
  EXPECT_FALSE(Timer().isActive());
  EXPECT_FALSE(StandardButton(0).isEnabled());
}

// Devices the user may not open are kept and asked as any other; after their communication
// errors, one message names the cause and the fix.
TEST_F(DiscoveryFlow, DevicesTheUserMayNotOpenAreExplainedOnceAfterTheirErrors) {
  if (!build::RunsOnLinux) {
    GTEST_SKIP() << expected::NoPermissionHintIsLinuxOnly;
  }
  Open({DeviceWithPedals(3), DeviceWithPedals(5)});
  transport->RefuseAccess = true;
  // Two communication errors for each of the two devices, then one hint for both: 2 × 2 + 1 = 5.
  for (int message = 0; message < 5; ++message) prompts.AnswerMessage();
  ClickFind();
  EXPECT_EQ(prompts.MessageTexts(),
            (std::vector<QString>{expected::CommunicationError(), expected::CommunicationError(),
                                  expected::CommunicationError(), expected::CommunicationError(),
                                  expected::NoPermissionToOpen()}));
  EXPECT_EQ(prompts.Recorded().back().Message.Icon, PromptIcon::Warning);
  EXPECT_EQ(DeviceList().count(), 2);
}

// A plugged-in device asked quietly is still explained.
TEST_F(DiscoveryFlow, APluggedInDeviceTheUserMayNotOpenIsExplained) {
  if (!build::RunsOnLinux) {
    GTEST_SKIP() << expected::NoPermissionHintIsLinuxOnly;
  }
  Open({});
  transport->RefuseAccess = true;
  bus->SetStates({DeviceWithPedals(3)});
  // One answer is enough: unlike after a click on the find button, no communication errors are
  // shown before the hint.
  prompts.AnswerMessage();
  window->NoticeDeviceChange();
  // The device is asked after NoticeDeviceChange has returned, so the check is repeated for up to
  // a second while events are handled.
  QTRY_COMPARE_WITH_TIMEOUT(prompts.MessageTexts(), std::vector<QString>{expected::NoPermissionToOpen()}, 1000);
  EXPECT_EQ(DeviceList().count(), 1);
}

TEST_F(DiscoveryFlow, ChoosingAnotherDeviceAndBackReadsItAnew) {
  Open({DeviceWithPedals(2), DeviceWithPedals(4)});
  ClickFind();
  // Drops the commands of the search, so that the next check sees only those of the selection.
  TakeSentCommands();
  SelectRow(0);
  EXPECT_EQ(TakeSentCommands(), (std::vector<int>{0x95, 0x95}));
  EXPECT_TRUE(Message().toPlainText().startsWith(QStringLiteral("選択されたフットスイッチの現在の設定")));
  SelectRow(1);
  EXPECT_EQ(TakeSentCommands(), (std::vector<int>{0x95, 0x95, 0x95, 0x95}));
  // The window's width follows the pedal count: 921 for four pedals, and back to 696 for two.
  EXPECT_EQ(OuterWidth(), 921);
  // Selecting the row that is already selected must not read the device again.
  SelectRow(1);
  EXPECT_TRUE(TakeSentCommands().empty());
  SelectRow(0);
  EXPECT_EQ(TakeSentCommands(), (std::vector<int>{0x95, 0x95}));
  EXPECT_EQ(OuterWidth(), 696);
}

}  // namespace
}  // namespace tredlix::testing
