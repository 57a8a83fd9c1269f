/*
 * Switches the main window into try-out mode, where it acts as if a three-pedal device were
 * connected, and back again. The tests compare what the window shows and enables, and make sure
 * that the poll timer stands still and that nothing is written to a device. The same menu item
 * turns the mode on and off, so the order of the toggles decides which state is checked.
 */
#include <QApplication>

#include "ExpectedTexts.h"
#include "MainWindowFixture.h"

namespace tredlix::testing {
namespace {

class TryOutMode : public MainWindowFixture {
 protected:
  void Toggle() { Item("TryFunctionsToolStripMenuItem").trigger(); }
  QColor MessageTextColour() const { return Message().palette().color(QPalette::Text); }
};

TEST_F(TryOutMode, ShowsAThreePedalDeviceWithItsInitialSettings) {
  Open({});
  Toggle();

  EXPECT_TRUE(Item("TryFunctionsToolStripMenuItem").isChecked());
  EXPECT_TRUE(window->Device().TryingOut());
  EXPECT_FALSE(FindButton().isEnabled());
  EXPECT_FALSE(DeviceList().isEnabled());
  EXPECT_FALSE(Timer().isActive());
  EXPECT_EQ(OuterWidth(), 696);
  EXPECT_EQ(Message().toPlainText(), Shown(expected::TryOutGuidance()));
  EXPECT_EQ(MessageTextColour(), QColor(Qt::red));

  // Pedals are numbered from 0 as centre, left and right; the three lists below follow that order.
  const std::vector<QString> names = {QStringLiteral("中央ペダル"), QStringLiteral("左ペダル"),
                                      QStringLiteral("右ペダル")};
  const std::vector<QString> firstLines = {QStringLiteral("[ボタン] 左"), QStringLiteral("[キー] Enter"),
                                           QStringLiteral("[ボタン] 右")};
  const std::vector<QString> descriptions = {expected::LeftClickDescription(), expected::EnterKeyDescription(),
                                             expected::RightClickDescription()};
  for (int pedal = 0; pedal < 3; ++pedal) {
    SCOPED_TRACE(pedal);
    const auto index = static_cast<std::size_t>(pedal);
    EXPECT_EQ(Label(pedal).text(), names[index]);
    EXPECT_TRUE(Label(pedal).isEnabled());
    EXPECT_TRUE(Contents(pedal).isEnabled());
    EXPECT_EQ(StandardButton(pedal).text(), names[index] + QStringLiteral("の設定（標準）"));
    EXPECT_TRUE(StandardButton(pedal).isEnabled());
    EXPECT_TRUE(AdvancedButton(pedal).isEnabled());
    EXPECT_EQ(Contents(pedal).toPlainText(), descriptions[index]);
    EXPECT_TRUE(Contents(pedal).toPlainText().contains(firstLines[index]));
  }
  // Index 3 is the fourth pedal, which a three-pedal device does not have.
  EXPECT_FALSE(Label(3).isVisible());
  EXPECT_TRUE(Item("InitialSettingsToolStripMenuItem").isEnabled());
  EXPECT_TRUE(Item("ReadSettingsToolStripMenuItem").isEnabled());
  EXPECT_TRUE(Item("SaveSettingsToolStripMenuItem").isEnabled());
  EXPECT_TRUE(Item("WritePedal2ToolStripMenuItem").isEnabled());
  // The shortcut digit is one above the index: the left pedal is index 1 and gets 2.
  EXPECT_EQ(Item("WritePedal1ToolStripMenuItem").text(), QStringLiteral("その設定を左ペダルに書き込む(&2)..."));
  EXPECT_EQ(Item("SettingsPedal0ToolStripMenuItem").text(), QStringLiteral("中央ペダルの設定を(&1)..."));
}

TEST_F(TryOutMode, FactoryResetSucceedsWithoutADevice) {
  Open({});
  Toggle();
  // The first answer is for the question, the second for the report that the reset is done.
  prompts.AnswerMessage(PromptAnswer::Ok);
  prompts.AnswerMessage();
  Item("InitialSettingsToolStripMenuItem").trigger();
  EXPECT_EQ(prompts.MessageTexts(),
            (std::vector<QString>{expected::FactoryResetQuestion(), expected::FactoryResetDone()}));
  EXPECT_TRUE(transport->Written.empty());
  EXPECT_FALSE(Timer().isActive());
}

TEST_F(TryOutMode, SwitchingOffReturnsToTheWindowWithoutDevice) {
  // Five pedals make the window wider than the three of try-out mode, so the change of width can
  // be seen.
  Open({DeviceWithPedals(5)});
  ClickFind();
  ASSERT_TRUE(Timer().isActive());
  Toggle();
  EXPECT_FALSE(Timer().isActive());
  EXPECT_EQ(OuterWidth(), 696);
  // Throws away what finding and polling have sent so far, so that the check after the second
  // toggle covers only the return.
  TakeSentCommands();

  Toggle();
  EXPECT_FALSE(Item("TryFunctionsToolStripMenuItem").isChecked());
  EXPECT_FALSE(window->Device().TryingOut());
  ExpectNoDevice();
  EXPECT_TRUE(FindButton().isEnabled());
  EXPECT_EQ(Message().toPlainText(), Shown(expected::ConnectGuidance()));
  EXPECT_NE(MessageTextColour(), QColor(Qt::red));
  // The list keeps its entry, disabled, until the devices are found again.
  EXPECT_EQ(DeviceList().count(), 1);
  EXPECT_FALSE(Timer().isActive());
  EXPECT_TRUE(TakeSentCommands().empty());

  ClickFind();
  EXPECT_TRUE(Timer().isActive());
  // The width for five pedals, against 696 in try-out mode.
  EXPECT_EQ(OuterWidth(), 1146);
}

}  // namespace
}  // namespace tredlix::testing
