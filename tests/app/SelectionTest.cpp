/*
 * Checks what the window does once a device is found and chosen: the layout and texts for one to
 * five pedals, the refusal of devices it does not support, the reading of a pedal with several
 * outputs, and a failure partway through reading. Each test opens the window over simulated
 * devices, scripts the answers to expected messages, clicks Find, and then compares widgets,
 * State() and the commands sent. Answers must be queued before the click, since the messages
 * appear while it is being handled.
 */
#include <QTest>
#include <algorithm>
#include <array>

#include "ExpectedTexts.h"
#include "MainWindowFixture.h"

namespace tredlix::testing {
namespace {

// columnX is indexed by pedal number and covers hidden columns too, whereas labelsLeftToRight
// follows the screen and lists visible columns only.
struct LayoutCase {
  int pedals;
  int outerWidth;
  int finderX;
  int messageX;
  std::array<int, MaxPedals> columnX;
  std::vector<QString> labelsLeftToRight;
  QString guidanceLine;
};

class SelectionLayout : public MainWindowFixture, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  // Label texts of the visible columns, ordered by their x position.
  std::vector<QString> LabelsLeftToRight() const {
    std::vector<QLabel*> labels;
    for (int pedal = 0; pedal < MaxPedals; ++pedal) {
      // Hidden columns can share a position with visible ones: in ThreeColumns pedals 1 and 3 both
      // sit at 15. Counting them would add texts and blur the order.
      if (Label(pedal).isVisible()) {
        labels.push_back(&Label(pedal));
      }
    }
    // With three pedals, numbers 0, 1 and 2 sit at 240, 15 and 465, so the sorted order is 1, 0,
    // 2.
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    std::vector<QString> texts;
    for (QLabel* label : labels) {
      texts.push_back(label->text());
    }
    return texts;
  }
};

TEST_P(SelectionLayout, LaysOutNamesAndReadsEveryPedal) {
  const LayoutCase& c = GetParam();
  Open({DeviceWithPedals(c.pedals)});
  // With a single device, Find also chooses it and reads its pedals, so no row is selected here.
  ClickFind();

  EXPECT_EQ(OuterWidth(), c.outerWidth);
  EXPECT_EQ(FindButton().x(), c.finderX);
  EXPECT_EQ(DeviceList().x(), c.finderX);
  EXPECT_EQ(Message().x(), c.messageX);
  EXPECT_EQ(LabelsLeftToRight(), c.labelsLeftToRight);
  EXPECT_EQ(Message().toPlainText(), Shown(expected::DeviceGuidance(true, c.guidanceLine)));

  const std::vector<SimulatedDeviceState> device = bus->States();
  for (int pedal = 0; pedal < MaxPedals; ++pedal) {
    SCOPED_TRACE(pedal);
    const int x = c.columnX.at(static_cast<std::size_t>(pedal));
    EXPECT_EQ(Label(pedal).x(), x);
    EXPECT_EQ(Contents(pedal).x(), x);
    EXPECT_EQ(StandardButton(pedal).x(), x);
    EXPECT_EQ(AdvancedButton(pedal).x(), x + 5);

    const QString k = QString::number(pedal + 1);
    // Item names count pedals from 0, but the access key shown in the text counts from 1:
    // WritePedal0ToolStripMenuItem carries "&1".
    QAction& write = Item(qPrintable(QStringLiteral("WritePedal%1ToolStripMenuItem").arg(pedal)));
    QAction& save = Item(qPrintable(QStringLiteral("SettingsPedal%1ToolStripMenuItem").arg(pedal)));
    // Three outcomes: a pedal the device has is named and enabled, a missing one among the first
    // three keeps a disabled placeholder, and a missing fourth or fifth is hidden. A one-pedal
    // device thus shows placeholders for pedals 1 and 2 and hides 3 and 4.
    if (pedal < c.pedals) {
      const QString name = Label(pedal).text();
      // The name is taken from the label itself, so this branch checks that the buttons and menu
      // items agree with it. Whether it is the right name is settled by labelsLeftToRight above.
      EXPECT_FALSE(name.isEmpty());
      EXPECT_EQ(StandardButton(pedal).text(), name + QStringLiteral("の設定（標準）"));
      EXPECT_EQ(AdvancedButton(pedal).text(), name + QStringLiteral("の設定（高度）"));
      EXPECT_TRUE(Label(pedal).isEnabled());
      EXPECT_TRUE(Contents(pedal).isEnabled());
      EXPECT_TRUE(StandardButton(pedal).isEnabled());
      EXPECT_TRUE(AdvancedButton(pedal).isEnabled());
      const auto index = static_cast<std::size_t>(pedal);
      EXPECT_EQ(Contents(pedal).toPlainText(), expected::FactoryDescriptions().at(index));
      // Compares the raw settings, so a wrong byte is caught even where the description would not
      // show it.
      EXPECT_EQ(State().Pedals.at(index), device[0].Settings.at(index));
      EXPECT_EQ(write.text(),
                QStringLiteral("その設定を") + name + QStringLiteral("に書き込む(&") + k + QStringLiteral(")..."));
      EXPECT_EQ(save.text(), name + QStringLiteral("の設定を(&") + k + QStringLiteral(")..."));
      EXPECT_TRUE(write.isEnabled());
      EXPECT_TRUE(save.isEnabled());
      EXPECT_TRUE(write.isVisible());
    } else if (pedal < 3) {
      EXPECT_EQ(Label(pedal).text(), QStringLiteral("-----"));
      EXPECT_EQ(StandardButton(pedal).text(), QStringLiteral("-----"));
      EXPECT_EQ(AdvancedButton(pedal).text(), QStringLiteral("-----"));
      EXPECT_FALSE(StandardButton(pedal).isEnabled());
      EXPECT_FALSE(Label(pedal).isEnabled());
      // Without a name, the item falls back to the pedal's number counted from 1.
      EXPECT_EQ(write.text(),
                QStringLiteral("その設定をペダル") + k + QStringLiteral("に書き込む(&") + k + QStringLiteral(")..."));
      EXPECT_FALSE(write.isEnabled());
      EXPECT_FALSE(save.isEnabled());
    } else {
      EXPECT_FALSE(Label(pedal).isVisible());
      EXPECT_FALSE(write.isVisible());
      EXPECT_FALSE(save.isVisible());
    }
  }
  EXPECT_TRUE(Item("InitialSettingsToolStripMenuItem").isEnabled());
  EXPECT_TRUE(Item("ReadSettingsToolStripMenuItem").isEnabled());
  EXPECT_TRUE(Item("SaveSettingsToolStripMenuItem").isEnabled());
  EXPECT_TRUE(DeviceList().isEnabled());
  EXPECT_TRUE(Timer().isActive());
}

// Positions by pedal number for one to three pedals. Pedal 0 takes the middle column, so a single
// pedal is centred between two placeholders.
constexpr std::array<int, MaxPedals> ThreeColumns = {240, 15, 465, 15, 915};
// Used for four and five pedals. With four, the screen order is 3, 1, 0, 2, which makes pedal 0
// the right pedal; with five it is the central one.
constexpr std::array<int, MaxPedals> FiveColumns = {465, 240, 690, 15, 915};

// The numbers in each case are pedals, outer width, finder x and message x. Columns are 225 apart,
// so the width grows from 696 to 921 and 1146. The finder and message move by half the growth,
// rounded down: 15 + 225 / 2 = 127 and 15 + 450 / 2 = 240.
INSTANTIATE_TEST_SUITE_P(
    PedalCounts, SelectionLayout,
    ::testing::Values(
        LayoutCase{
            1,
            696,
            440,
            15,
            ThreeColumns,
            {"-----", "ペダル", "-----"},
            QStringLiteral(
                "設定を変更する場合、[ペダルの設定(標準)]ボタンをクリックして、フットスイッチの出力を設定して下さい。\r\n")},
        LayoutCase{
            2,
            696,
            440,
            15,
            ThreeColumns,
            {"左ペダル", "右ペダル", "-----"},
            QStringLiteral(
                "設定を変更する場合、[左ペダルの設定(標準)]ボタンまたは[右ペダルの設定(標準)]ボタンをクリックして、"
                "フットスイッチの出力を設定して下さい。\r\n")},
        LayoutCase{3,
                   696,
                   440,
                   15,
                   ThreeColumns,
                   {"左ペダル", "中央ペダル", "右ペダル"},
                   QStringLiteral(
                       "設定を変更する場合、[左ペダルの設定(標準)]ボタン～[右ペダルの設定(標準)]ボタンをクリックして、"
                       "フットスイッチの出力を設定して下さい。\r\n")},
        LayoutCase{
            4,
            921,
            552,
            127,
            FiveColumns,
            {"左端ペダル", "左ペダル", "右ペダル", "右端ペダル"},
            QStringLiteral(
                "設定を変更する場合、[左端ペダルの設定(標準)]ボタン～[右端ペダルの設定(標準)]ボタンをクリックして、"
                "フットスイッチの出力を設定して下さい。\r\n")},
        LayoutCase{
            5,
            1146,
            665,
            240,
            FiveColumns,
            {"左端ペダル", "左ペダル", "中央ペダル", "右ペダル", "右端ペダル"},
            QStringLiteral(
                "設定を変更する場合、[左端ペダルの設定(標準)]ボタン～[右端ペダルの設定(標準)]ボタンをクリックして、"
                "フットスイッチの出力を設定して下さい。\r\n")}),
    [](const auto& testInfo) { return std::to_string(testInfo.param.pedals) + "Pedals"; });

// messages holds the warnings expected, in order; empty means the device is refused silently.
// messageArea is the guidance left in the window afterwards.
struct GateCase {
  const char* name;
  std::uint8_t versionMajor;
  int pedals;
  bool secondDevice;  // a good device listed after the refused one
  std::vector<QString> messages;
  QString messageArea;
};

class FirmwareGate : public MainWindowFixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(FirmwareGate, RefusesTheDeviceAndKeepsTheListOpen) {
  const GateCase& c = GetParam();
  std::vector<SimulatedDeviceState> devices = {DeviceWithPedals(c.pedals, c.versionMajor)};
  if (c.secondDevice) {
    devices.push_back(DeviceWithPedals(3));
  }
  Open(devices);
  // One answer for each expected warning: with too few a prompt would be unscripted, with too many
  // an answer would be left over, and either fails the test.
  for (std::size_t i = 0; i < c.messages.size(); ++i) {
    prompts.AnswerMessage();
  }
  ClickFind();
  // With two devices listed, the test itself picks the refused one, which is in row 0.
  if (c.secondDevice) {
    SelectRow(0);
  }

  EXPECT_EQ(prompts.MessageTexts(), c.messages);
  for (const RecordedPrompt& shown : prompts.Recorded()) {
    EXPECT_EQ(shown.Message.Icon, PromptIcon::Warning);
    EXPECT_EQ(shown.Message.Caption, QStringLiteral("ZORVEK Tredlix"));
  }
  EXPECT_EQ(Message().toPlainText(), Shown(c.messageArea));
  // 0x95 is the command that reads a pedal, so a refused device must not have been sent one. The
  // commands are taken before row 1 is selected below, because choosing the good device does read
  // its pedals.
  const std::vector<int> sent = TakeSentCommands();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), 0x95), 0);
  EXPECT_EQ(State().Pedals, (std::array<PedalSetting, MaxPedals>{}));
  EXPECT_TRUE(DeviceList().isEnabled());
  EXPECT_FALSE(Timer().isActive());
  // The three-column width, even for the device that reports six pedals.
  EXPECT_EQ(OuterWidth(), 696);
  for (int pedal = 0; pedal < MaxPedals; ++pedal) {
    EXPECT_FALSE(StandardButton(pedal).isEnabled());
    EXPECT_EQ(Label(pedal).text(), QStringLiteral("ペダル名称"));
  }
  EXPECT_FALSE(Item("InitialSettingsToolStripMenuItem").isEnabled());
  EXPECT_FALSE(Item("ReadSettingsToolStripMenuItem").isEnabled());

  // A refusal must not stop the user from choosing another device in the same list.
  if (c.secondDevice) {
    SelectRow(1);
    EXPECT_TRUE(StandardButton(0).isEnabled());
    EXPECT_TRUE(Timer().isActive());
  }
}

const QString Tx1 =
    QStringLiteral("このフットスイッチ TX1 には対応しておりません。\r\nTX1用のアプリケーションを使って下さい。");
const QString OtherGeneration = QStringLiteral(
    "このフットスイッチには対応しておりません。\r\nバージョンが異なるようです。\r\n"
    "このフットスイッチ用のアプリケーションを使って下さい。");

// The two pedal-count cases use version 2, so that they get past the version check and are refused
// for their count alone. They sit just outside the accepted range of 1 to 5.
INSTANTIATE_TEST_SUITE_P(
    Devices, FirmwareGate,
    ::testing::Values(GateCase{"Generation0", 0, 3, false, {}, expected::ConnectGuidance()},
                      GateCase{"Generation1", 1, 3, false, {Tx1}, expected::ConnectGuidance()},
                      GateCase{"Generation3", 3, 3, false, {OtherGeneration}, expected::ConnectGuidance()},
                      GateCase{"Generation1BesideAnother", 1, 3, true, {Tx1}, expected::OtherDeviceGuidance()},
                      GateCase{"NoPedals",
                               2,
                               0,
                               false,
                               {QStringLiteral("このフットスイッチのペダル数（0）には対応しておりません。")},
                               expected::ConnectGuidance()},
                      GateCase{"SixPedals",
                               2,
                               6,
                               false,
                               {QStringLiteral("このフットスイッチのペダル数（6）には対応しておりません。")},
                               expected::ConnectGuidance()}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

using PedalReading = MainWindowFixture;

TEST_F(PedalReading, MultipleOutputPedalIsDescribedWithItsAdditionalData) {
  SimulatedDeviceState device = DeviceWithPedals(3);
  PedalSetting& multiple = device.Settings[0];
  multiple.OutputMode = ModeMultipleOutput;
  // The third byte holds the upper four bits of both times: 0x1 with 0x34 gives 0x134, 308 ms on,
  // and 0x2 with 0x56 gives 0x256, 598 ms between. The fourth byte is the number of outputs, and
  // the 4 further on is the key code of [a], the first output.
  multiple.CommonData = {0x34, 0x56, 0x12, 0x02, 0, 0, 0, 4, 0, 0, 0, 0, 0};
  multiple.AdditionalData.fill(0);
  multiple.AdditionalData[0] = 0x02;  // left Shift
  // Key code of [b]; with the modifier before it, this forms the second output.
  multiple.AdditionalData[1] = 5;
  multiple.AdditionalData[62] = 0x99;  // last byte of block 4
  Open({device});
  ClickFind();

  // Two questions for discovery, then a 0x95 for each pedal. Only pedal 0 is followed by five 0x98
  // reads, which fetch its additional data block by block; pedals 1 and 2 need none.
  EXPECT_EQ(TakeSentCommands(), (std::vector<int>{0x90, 0x91, 0x95, 0x98, 0x98, 0x98, 0x98, 0x98, 0x95, 0x95}));
  // Includes the byte set in the last block, so it fails if the fifth block is dropped or
  // misplaced.
  EXPECT_EQ(State().Pedals[0], multiple);
  EXPECT_EQ(Contents(0).toPlainText(), QStringLiteral("[設定されている機能] 複数(同時)出力\n"
                                                      "[オンの時間] 308 ミリ秒\n"
                                                      "[間の時間] 598 ミリ秒\n"
                                                      "[出力の数] 2\n"
                                                      "[繰り返し] ペダルを離すまで\n"
                                                      "[1番目の出力] [a]\n"
                                                      "[2番目の出力] [(左)Shift] + [b]"));
  EXPECT_TRUE(Contents(0).toPlainText().contains(QStringLiteral("\n[2番目の出力] [(左)Shift] + [")));
}

struct FaultCase {
  const char* name;
  InjectedFault fault;
};

class ReadFailure : public MainWindowFixture, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ReadFailure, ResetsTheWindowAndEmptiesTheList) {
  Open({DeviceWithPedals(3)});
  // Exchanges 1 and 2 belong to discovery, 3 reads pedal 0; pedal 1's read fails.
  InjectedFault fault = GetParam().fault;
  // Set here for all cases, so the table needs to name only the stage and the kind of fault.
  fault.FromExchange = 4;
  bus->InjectFault(0, fault);
  prompts.AnswerMessage();
  ClickFind();

  EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{expected::CommunicationError()});
  EXPECT_EQ(prompts.Recorded()[0].Message.Icon, PromptIcon::Warning);
  ExpectNoDevice();
  EXPECT_EQ(DeviceList().count(), 0);
  EXPECT_FALSE(Timer().isActive());
  // Pedal 0 was read before the fault, and its settings stay in State() although the window is
  // reset. Pedal 1 keeps its default value because its read never completed.
  EXPECT_EQ(State().Pedals[0], bus->Device(0).State().Settings[0]);
  EXPECT_EQ(State().Pedals[1], PedalSetting());
  EXPECT_TRUE(FindButton().isEnabled());
}

// Covers both halves of an exchange, write and read, each failing at the start, by time-out and by
// an error while waiting. All six must end in the same message, whatever the error code.
INSTANTIATE_TEST_SUITE_P(
    Halves, ReadFailure,
    ::testing::Values(FaultCase{"WriteStart", {.Stage = ExchangeStage::WriteStart, .ErrorCode = 5}},
                      FaultCase{"WriteTimeOut", {.Stage = ExchangeStage::WriteWait, .Outcome = IoStatus::TimedOut}},
                      FaultCase{"WriteWaitError", {.Stage = ExchangeStage::WriteWait}},
                      FaultCase{"ReadStart", {.Stage = ExchangeStage::ReadStart, .ErrorCode = 6}},
                      FaultCase{"ReadTimeOut", {.Stage = ExchangeStage::ReadWait, .Outcome = IoStatus::TimedOut}},
                      FaultCase{"ReadWaitError", {.Stage = ExchangeStage::ReadWait}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace tredlix::testing
