/*
 * Puts a real MainWindow on simulated devices and gives tests short ways to operate and inspect
 * it. Open builds a bus, a transport that records the reports sent, and the window on top of both;
 * the finders then look up controls by object name. Tests click or trigger something, then read
 * the recorded commands, the window's state or the painted pixels. Taking the commands empties the
 * recording, so the order of such calls matters.
 */
#include "MainWindowFixture.h"

#include <QTest>

#include "DeviceCommandCodes.h"
#include "ui/TextConversion.h"

namespace tredlix::testing {

// The count is narrowed to a byte, so it must lie between 0 and 255. Fields not set here keep
// their defaults.
SimulatedDeviceState DeviceWithPedals(int pedals, std::uint8_t versionMajor) {
  SimulatedDeviceState device;
  device.Pedals = static_cast<std::uint8_t>(pedals);
  device.VersionMajor = versionMajor;
  return device;
}

// The order matters: the transport is built on the bus and the backend on both. Before a second
// Open, a test has to reset window, because assigning bus destroys the old bus while the old
// window would still exist.
void MainWindowFixture::Open(std::vector<SimulatedDeviceState> devices, DebugLog log) {
  bus = std::make_unique<SimulatorBus>(std::move(devices));
  transport = std::make_unique<RecordingTransport>(*bus);
  window = std::make_unique<MainWindow>(prompts, log, std::make_unique<SimulatedBackend>(*bus, *transport));
  window->show();
  // A failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

void MainWindowFixture::OpenLeftPedal(const PedalSetting& leftPedal) {
  SimulatedDeviceState device = DeviceWithPedals(3);
  device.Settings.at(1) = leftPedal;
  Open({device});
  ClickFind();
  TakeSentCommands();
}

// Sets neither bus nor transport, so helpers that dereference them, such as TakeSentCommands,
// FailPoll and DeviceRecord, cannot be used after this alone.
void MainWindowFixture::OpenStateFile(const std::filesystem::path& file) {
  DeviceBackendResult backend = OpenSimulatorBackend(file, DebugLog());
  ASSERT_TRUE(backend) << BackendErrorText(backend.Error(), Language::English);
  window = std::make_unique<MainWindow>(prompts, DebugLog(), std::move(backend).Value());
  window->show();
  ClickFind();
}

void MainWindowFixture::KeepAdvancedDialogs(std::initializer_list<int> pedals) {
  for (const int pedal : pedals) {
    // The script is queued first because the dialog opens during the click.
    prompts.PlayDialog([](QDialog& dialog) { dialog.reject(); });
    AdvancedButton(pedal).click();
  }
  TakeSentCommands();
  prompts.ClearRecorded();
}

void MainWindowFixture::FailPoll() {
  bus->InjectFault(0, {.Stage = ExchangeStage::ReadWait, .Outcome = IoStatus::TimedOut});
  // Polls directly, so the test need not wait for a timer tick.
  window->PollPressedPedals();
}

QLabel& MainWindowFixture::Label(int pedal) const {
  return Find<QLabel>(QStringLiteral("labelPedal%1Name").arg(pedal));
}

QPlainTextEdit& MainWindowFixture::Contents(int pedal) const {
  return Find<QPlainTextEdit>(QStringLiteral("textboxPedal%1Contents").arg(pedal));
}

QPushButton& MainWindowFixture::StandardButton(int pedal) const {
  return Find<QPushButton>(QStringLiteral("buttonSetPedal%1Standard").arg(pedal));
}

QPushButton& MainWindowFixture::AdvancedButton(int pedal) const {
  return Find<QPushButton>(QStringLiteral("buttonSetPedal%1Advanced").arg(pedal));
}

void MainWindowFixture::ClickFind() { QTest::mouseClick(&FindButton(), Qt::LeftButton); }

void MainWindowFixture::SelectRow(int row) {
  QListWidget& list = DeviceList();
  list.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

// Byte 1 of a report is its command code. After a two-pedal factory reset this returns 0x94, 0x94,
// 0x92, and an immediate second call returns nothing.
std::vector<int> MainWindowFixture::TakeSentCommands() {
  std::vector<int> commands;
  for (const HidReport& report : transport->Written) {
    commands.push_back(report[1]);
  }
  transport->Written.clear();
  return commands;
}

std::vector<int> MainWindowFixture::TakeSentCommandsBesidesPolls() {
  std::vector<int> commands = TakeSentCommands();
  std::erase(commands, ReadPedalState);
  return commands;
}

QString MainWindowFixture::Shown(const QString& text) { return ToDisplayText(text); }

bool MainWindowFixture::ShowsRed(QWidget& control) {
  const QImage image = control.grab().toImage();
  int red = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Styles shade a red face; what counts is that red clearly dominates.
      const QColor colour = image.pixelColor(x, y);
      // A colour of (200, 60, 60) counts, since 200 exceeds both 150 and 120; (255, 130, 130) does
      // not, since 255 is below 260.
      red += colour.red() > 150 && colour.red() > 2 * colour.green() && colour.red() > 2 * colour.blue() ? 1 : 0;
    }
  }
  // Strictly more than half: in a 10 by 10 image, 51 red pixels are enough and 50 are not.
  return red * 2 > image.width() * image.height();
}

bool MainWindowFixture::ColumnShowsRed(int pedal) const {
  // All four are evaluated before they are compared, so the failure message can give each one's
  // state. A partly red column fails the test instead of merely returning false.
  const bool label = ShowsRed(Label(pedal));
  const bool contents = ShowsRed(Contents(pedal));
  const bool standard = ShowsRed(StandardButton(pedal));
  const bool advanced = ShowsRed(AdvancedButton(pedal));
  EXPECT_TRUE(label == contents && contents == standard && standard == advanced)
      << "column " << pedal << ": label " << label << ", contents " << contents << ", standard " << standard
      << ", advanced " << advanced;
  return label && contents && standard && advanced;
}

// The window must already be shown, because isVisible is false for controls of a hidden window.
// The loop also covers the columns beyond the third, which must be disabled and empty although
// their labels are hidden.
void MainWindowFixture::ExpectNoDevice() const {
  EXPECT_EQ(OuterWidth(), 696);
  for (int pedal = 0; pedal < MaxPedals; ++pedal) {
    SCOPED_TRACE(pedal);
    EXPECT_FALSE(Label(pedal).isEnabled());
    EXPECT_FALSE(Contents(pedal).isEnabled());
    EXPECT_FALSE(StandardButton(pedal).isEnabled());
    EXPECT_FALSE(AdvancedButton(pedal).isEnabled());
    EXPECT_EQ(Label(pedal).text(), QStringLiteral("ペダル名称"));
    EXPECT_TRUE(Contents(pedal).toPlainText().isEmpty());
    EXPECT_TRUE(StandardButton(pedal).text().isEmpty());
    EXPECT_EQ(Label(pedal).isVisible(), pedal < 3);
  }
  EXPECT_FALSE(DeviceList().isEnabled());
  EXPECT_FALSE(Item("InitialSettingsToolStripMenuItem").isEnabled());
  EXPECT_FALSE(Item("ReadSettingsToolStripMenuItem").isEnabled());
  EXPECT_FALSE(Item("SaveSettingsToolStripMenuItem").isEnabled());
}

}  // namespace tredlix::testing
