/*
 * Checks the main window around its start: layout, texts, tab order, help messages, exit, keyboard
 * use and the debug log. Tests open the window with no device or with simulated ones, and click
 * Find where they need a device to be read. Prompt answers and dialog scripts are queued before
 * the action that brings them up. The log test works on Tredlix.log in the current directory, so
 * it removes that file before and after.
 */
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ExpectedTexts.h"
#include "MainWindowFixture.h"
#include "tredlix/BuildConfig.h"

namespace tredlix::testing {
namespace {

using MainWindowStart = MainWindowFixture;

TEST_F(MainWindowStart, LoadsWithoutDeviceAndAsksToConnectOne) {
  Open({});
  ExpectNoDevice();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("ZORVEK Tredlix"));
  EXPECT_EQ(OuterHeight(), 472);
  // Equal minimum and maximum sizes mean the user cannot resize the window.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_TRUE(FindButton().isEnabled());
  EXPECT_EQ(FindButton().text(), QStringLiteral("フットスイッチを見つける"));
  EXPECT_EQ(Message().toPlainText(), Shown(expected::StartGuidance()));
  EXPECT_FALSE(Timer().isActive());
  EXPECT_EQ(Timer().interval(), 10);
  // Item names count pedals from 0 and their texts from 1, so WritePedal2 is labelled ペダル3.
  EXPECT_EQ(Item("WritePedal0ToolStripMenuItem").text(), QStringLiteral("Write Settings to Pedal 1(&1)..."));
  EXPECT_EQ(Item("SettingsPedal0ToolStripMenuItem").text(), QStringLiteral("Settings of Pedal 1(&1)..."));
  EXPECT_EQ(Item("WritePedal2ToolStripMenuItem").text(), QStringLiteral("その設定をペダル3に書き込む(&3)..."));
  EXPECT_EQ(Item("SettingsPedal1ToolStripMenuItem").text(), QStringLiteral("ペダル2の設定を(&2)..."));
  EXPECT_FALSE(Item("WritePedal1ToolStripMenuItem").isEnabled());
  // Without a device the window shows three columns, so the menu items for indexes 3 and 4 are
  // hidden, while those for the first three are merely disabled.
  EXPECT_FALSE(Item("WritePedal3ToolStripMenuItem").isVisible());
  EXPECT_FALSE(Item("SettingsPedal4ToolStripMenuItem").isVisible());
  EXPECT_TRUE(Item("TryFunctionsToolStripMenuItem").isEnabled());
  EXPECT_FALSE(Item("TryFunctionsToolStripMenuItem").isChecked());
  // The menu bar spans the top 24 pixels; the controls stand at their design positions below it.
  EXPECT_EQ(window->menuBar()->height(), 24);
  EXPECT_EQ(FindButton().mapTo(window.get(), QPoint(0, 0)), QPoint(440, 30));
  EXPECT_EQ(Label(0).mapTo(window.get(), QPoint(0, 0)), QPoint(240, 195));
  EXPECT_EQ(AdvancedButton(0).mapTo(window.get(), QPoint(0, 0)), QPoint(245, 390));
}

// Qt's focus chain is a ring, so the walk starts at the find button and ends on returning to it.
// The chain also contains disabled widgets, which is why the pedal buttons appear here although no
// device is connected.
TEST_F(MainWindowStart, TabsThroughFindButtonListStandardThenAdvancedButtons) {
  Open({});
  std::vector<QString> order;
  QWidget* widget = &FindButton();
  do {
    // Keeps just the widgets that Tab can reach and that share the find button's parent; the chain
    // also runs through other widgets, such as inner parts of controls.
    if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->window() == window.get() &&
        widget->parentWidget() == FindButton().parentWidget()) {
      order.push_back(widget->objectName());
    }
    widget = widget->nextInFocusChain();
  } while (widget != &FindButton());
  const std::vector<QString> expectedOrder = {"buttonFind",
                                              "listboxTredlixes",
                                              "buttonSetPedal0Standard",
                                              "buttonSetPedal1Standard",
                                              "buttonSetPedal2Standard",
                                              "buttonSetPedal3Standard",
                                              "buttonSetPedal4Standard",
                                              "buttonSetPedal0Advanced",
                                              "buttonSetPedal1Advanced",
                                              "buttonSetPedal2Advanced",
                                              "buttonSetPedal3Advanced",
                                              "buttonSetPedal4Advanced"};
  EXPECT_EQ(order, expectedOrder);
}

struct HelpCase {
  const char* item;
  QString text;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class HelpMessages : public MainWindowFixture, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpMessages, ShowTheirInformation) {
  Open({});
  prompts.AnswerMessage();
  Item(GetParam().item).trigger();
  // Exactly one prompt may appear, so an item that opened a further message would fail here.
  ASSERT_EQ(prompts.Recorded().size(), 1U);
  const MessagePrompt& shown = prompts.Recorded()[0].Message;
  EXPECT_EQ(shown.Text, GetParam().text);
  EXPECT_EQ(shown.Caption, QStringLiteral("ZORVEK Tredlix"));
  EXPECT_EQ(shown.Icon, PromptIcon::Information);
  EXPECT_EQ(shown.Buttons, PromptButtons::Ok);
}

QString SupportUrl() {
  // The length is passed explicitly, so the constant need not end in a null character.
  return QString::fromUtf8(build::SupportUrl.data(), static_cast<qsizetype>(build::SupportUrl.size()));
}

// The expected texts are complete, including the version number, so raising the version means
// changing it here too. There is no name generator, so the tests are numbered by their position in
// this list.
INSTANTIATE_TEST_SUITE_P(
    Items, HelpMessages,
    ::testing::Values(
        HelpCase{
            "QuickStartGuideToolStripMenuItem",
            QStringLiteral("クイックスタートガイドは、下記からダウンロードすることができます。\r\n") + SupportUrl()},
        HelpCase{"ManualToolStripMenuItem",
                 QStringLiteral("取扱説明書は、下記からダウンロードすることができます。\r\n") + SupportUrl()},
        HelpCase{"VersionInformationToolStripMenuItem",
                 QStringLiteral("ゾルベク フットスイッチ TX2用 Windowsアプリ\r\nバージョン: 2.3.3")}));

TEST_F(MainWindowStart, ExitClosesTheWindowWithTheTimerOff) {
  Open({DeviceWithPedals(3)});
  ClickFind();
  // Makes sure the timer was running; otherwise finding it off after the exit would prove nothing.
  ASSERT_TRUE(Timer().isActive());
  Item("ExitToolStripMenuItem").trigger();
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(Timer().isActive());
}

// The titles show that a button passes on its own pedal index: on a five-pedal device index 3 is
// 左端ペダル and index 1 is 左ペダル. One click goes to an advanced button and one to a standard button,
// which covers both kinds.
TEST_F(MainWindowStart, PedalButtonsTellTheirPedalByNumber) {
  Open({DeviceWithPedals(5)});
  ClickFind();
  prompts.PlayDialog([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("高度設定  左端ペダル"));
    dialog.reject();
  });
  QTest::mouseClick(&AdvancedButton(3), Qt::LeftButton);
  prompts.PlayDialog([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("標準設定  左ペダル"));
    dialog.reject();
  });
  QTest::mouseClick(&StandardButton(1), Qt::LeftButton);
}

TEST_F(MainWindowStart, GuidanceCannotBeTypedOver) {
  Open({});
  Message().setFocus();
  QTest::keyClicks(&Message(), QStringLiteral("xyz"));
  EXPECT_EQ(Message().toPlainText(), Shown(expected::StartGuidance()));
}

TEST_F(MainWindowStart, ChoosingADeviceWithTheKeyboardKeepsTheFocusInTheList) {
  Open({DeviceWithPedals(3), DeviceWithPedals(5)});
  ClickFind();
  QApplication::setActiveWindow(window.get());
  // A widget has the focus only while its window is active, so the hasFocus checks below depend on
  // this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  DeviceList().setFocus();
  // Device numbers start at 1, so with two devices End has to choose number 2 and Home number 1.
  // End comes first so that Home has a row to move back from.
  for (const auto& [key, device] : {std::pair{Qt::Key_End, 2}, std::pair{Qt::Key_Home, 1}}) {
    QTest::keyClick(&DeviceList(), key);
    EXPECT_EQ(window->Device().Chosen().Number, device);
    EXPECT_TRUE(DeviceList().hasFocus());
  }
}

std::vector<std::string> LogLines() {
  // In binary mode getline strips only the \n, so a \r stays at the end of each line and can be
  // checked. If the file is missing the result is empty, which the caller's ASSERT catches.
  std::ifstream file("Tredlix.log", std::ios::binary);  // the log's line ends are part of what is checked
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    lines.push_back(line);
  }
  return lines;
}

TEST_F(MainWindowStart, WritesTheDebugLogOnlyWhenAskedTo) {
  // A file left by an earlier run would spoil both halves: the check that none is created, and the
  // check that the first line is the start message.
  std::filesystem::remove("Tredlix.log");
  Open({DeviceWithPedals(2)});
  ClickFind();
  EXPECT_FALSE(std::filesystem::exists("Tredlix.log"));
  // The first window has to go before Open replaces the bus it works on.
  window.reset();

  Open({DeviceWithPedals(2)}, DebugLog(true));
  // The first answer confirms the reset question and the second closes the completion message.
  prompts.AnswerMessage(PromptAnswer::Ok);
  prompts.AnswerMessage();
  ClickFind();
  Item("InitialSettingsToolStripMenuItem").trigger();
  // The window is still open here, so the lines must have reached the file without waiting for it
  // to close.
  const std::vector<std::string> lines = LogLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("***************************** formMain Newly Started at "), std::string::npos);
  EXPECT_NE(lines.back().find("DeviceReply = "), std::string::npos);
  // The reset must be logged exactly once, and the \r in the searched text checks that the line
  // ends with \r\n.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) {
                            return line.find(
                                       " The selected Tredlix is returning to the initial state in time of "
                                       "factory shipment.\r") != std::string::npos;
                          }),
            1);
  std::filesystem::remove("Tredlix.log");
}

}  // namespace
}  // namespace tredlix::testing
