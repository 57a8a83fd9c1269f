/*
 * Drives the window's query for pressed pedals against a simulated five-pedal device. Most tests
 * set the pressed bits and call PollPressedPedals themselves for one exact poll, while others
 * watch the timer that normally triggers it. Results are read from the red columns, the commands
 * sent and the timer's state.
 */
#include <QTest>

#include "ExpectedTexts.h"
#include "MainWindowFixture.h"

namespace tredlix::testing {
namespace {

class PedalPoll : public MainWindowFixture {
 protected:
  void SetUp() override {
    Open({DeviceWithPedals(5)});
    ClickFind();
    ASSERT_TRUE(Timer().isActive());
    // Drops the commands sent by finding and reading the device, so that a test sees poll traffic
    // alone.
    TakeSentCommands();
  }

  // Indexed by pedal number, which is not the left-to-right order of the columns.
  std::vector<bool> RedColumns() const {
    std::vector<bool> red;
    for (int pedal = 0; pedal < MaxPedals; ++pedal) {
      red.push_back(ColumnShowsRed(pedal));
    }
    return red;
  }
};

// Nobody sees a minimized or hidden window: the poll rests, and comes back when it is shown.
TEST_F(PedalPoll, RestsWhileTheWindowIsMinimizedOrHidden) {
  const auto shownAgain = [this] {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(Timer().isActive());
  };
  window->showMinimized();
  EXPECT_FALSE(Timer().isActive());
  window->showNormal();
  shownAgain();

  window->hide();
  EXPECT_FALSE(Timer().isActive());
  window->show();
  shownAgain();
}

TEST_F(PedalPoll, KeepsRunningUnderASettingDialogWhileTheWindowIsMinimized) {
  // The step runs while the dialog is open, so it must be scripted before the click below.
  // Rejecting the dialog lets that click return.
  prompts.PlayDialog([this](QDialog& dialog) {
    window->showMinimized();
    EXPECT_TRUE(Timer().isActive());
    dialog.reject();
  });
  StandardButton(0).click();
}

TEST_F(PedalPoll, LightsUpThePressedPedalsAndRestoresTheOthers) {
  // Bit n stands for pedal n: 0x05 has bits 0 and 2 set, so columns 0 and 2 turn red.
  bus->Device(0).SetPressed(0x05);
  window->PollPressedPedals();
  EXPECT_EQ(TakeSentCommands(), std::vector<int>{0x96});
  EXPECT_EQ(RedColumns(), (std::vector<bool>{true, false, true, false, false}));
  EXPECT_TRUE(Timer().isActive());

  // Bits 5 to 7 mean nothing.
  bus->Device(0).SetPressed(0xE0);
  window->PollPressedPedals();
  // The parentheses pick the constructor that takes a count: MaxPedals times false. This also
  // proves that the two columns lit before were restored.
  EXPECT_EQ(RedColumns(), (std::vector<bool>(MaxPedals, false)));
  EXPECT_TRUE(Timer().isActive());

  bus->Device(0).SetPressed(0x18);
  window->PollPressedPedals();
  EXPECT_EQ(RedColumns(), (std::vector<bool>{false, false, false, true, true}));
}

TEST_F(PedalPoll, FailedPollResetsTheWindowWithTheTimerOff) {
  bus->Device(0).SetPressed(0x01);
  window->PollPressedPedals();
  ASSERT_TRUE(ColumnShowsRed(0));
  // Set only after a good poll has lit column 0, so the reset has a colour to clear.
  bus->InjectFault(0, {.Stage = ExchangeStage::ReadWait, .Outcome = IoStatus::TimedOut});
  prompts.AnswerMessage();
  window->PollPressedPedals();

  EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{expected::CommunicationError()});
  ExpectNoDevice();
  EXPECT_EQ(DeviceList().count(), 0);
  EXPECT_FALSE(Timer().isActive());
  EXPECT_FALSE(ColumnShowsRed(0));
}

TEST_F(PedalPoll, RunsOnTheTimerEveryTenMilliseconds) {
  bus->Device(0).SetPressed(0x02);
  EXPECT_TRUE(QTest::qWaitFor([this] { return ShowsRed(Label(1)); }, 10000));
  const std::vector<int> sent = TakeSentCommands();
  ASSERT_FALSE(sent.empty());
  // The number of polls depends on timing, so the expected list takes its length from the actual
  // one. The check for an empty list above keeps this from passing with nothing sent.
  EXPECT_EQ(sent, std::vector<int>(sent.size(), 0x96));
}

TEST_F(PedalPoll, FindingTheDevicesAgainClearsTheColours) {
  bus->Device(0).SetPressed(0x04);
  window->PollPressedPedals();
  ASSERT_TRUE(ColumnShowsRed(2));
  // Released first, because a restarted poll would light the column again.
  bus->Device(0).SetPressed(0);
  ClickFind();
  EXPECT_FALSE(ColumnShowsRed(2));
  EXPECT_TRUE(Timer().isActive());
}

}  // namespace
}  // namespace tredlix::testing
