#include "device/CommandExchange.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "DeviceTestSupport.h"

namespace tredlix {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::LogFile;
using testing::RecordingFailureHandler;
using testing::Report;
using testing::ScriptedTransport;

// Slot 2 is selected; its write handle is 3 and its read handle 4.
class CommandExchangeTest : public ::testing::Test {
 protected:
  CommandExchangeTest() {
    table.Open(1, "first");
    table.Open(2, "second");
    state.SelectedTredlix = 2;
    transport.Calls.clear();
  }

  LogFile log;
  ScriptedTransport transport;
  DeviceTable table{transport};
  ProcessState state;
  RecordingFailureHandler handler;
  CommandExchange exchange{transport, table, state, log.Log, handler};
};

struct FailureRow {
  const char* Name;
  std::deque<IoStart> WriteStart;
  std::deque<IoStart> ReadStart;
  std::deque<IoStatus> Waits;
  const char* LogLine;
  std::optional<DeviceHandle> Cancelled;
  bool ReadStarted;
};

const FailureRow FailureRows[] = {
    {"WriteStartError",
     {{IoStatus::Failed, 31}},
     {},
     {},
     "Error at WriteFile(...) for Command 149 / ErrorStatus = 31",
     std::nullopt,
     false},
    {"WriteTimeout", {}, {}, {IoStatus::TimedOut}, "WAIT_TIMEOUT at WriteFile(...) for Command 149", 3, false},
    {"WriteWaitFailed", {}, {}, {IoStatus::Failed}, "Undefined Error at WriteFile(...) for Command 149", 3, false},
    {"ReadStartError",
     {},
     {{IoStatus::Failed, 6}},
     {},
     "Error at ReadFile(...) for Command 149 / ErrorStatus = 6",
     std::nullopt,
     true},
    {"ReadTimeout",
     {},
     {},
     {IoStatus::Done, IoStatus::TimedOut},
     "WAIT_TIMEOUT at ReadFile(...) for Command 149",
     4,
     true},
    {"ReadWaitFailed",
     {},
     {},
     {IoStatus::Done, IoStatus::Failed},
     "Undefined Error at ReadFile(...) for Command 149",
     4,
     true},
};

class CommunicateFailure : public CommandExchangeTest, public ::testing::WithParamInterface<FailureRow> {};

TEST_P(CommunicateFailure, LogsCancelsReportsAndKeepsThePreviousReply) {
  const FailureRow& row = GetParam();
  const HidReport previous = Report({0, 149, 14, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4});
  transport.Replies.push_back(previous);
  ASSERT_EQ(exchange.Communicate(CommandReadPedalSetting), ExchangeResult::Ok);
  std::filesystem::remove(LogFile::Path);
  transport.Calls.clear();
  transport.WriteStartResults = row.WriteStart;
  transport.ReadStartResults = row.ReadStart;
  transport.WaitResults = row.Waits;
  transport.Replies.push_back(Report({0, 1, 1, 1}));  // must not be taken

  EXPECT_EQ(exchange.Communicate(CommandReadPedalSetting), ExchangeResult::Failed);

  EXPECT_THAT(log.Lines(), ElementsAre(row.LogLine));
  std::vector<std::string> cancels;
  for (const std::string& call : transport.Calls) {
    if (call.rfind("CancelIo", 0) == 0) {
      cancels.push_back(call);
    }
  }
  if (row.Cancelled) {
    EXPECT_THAT(cancels, ElementsAre("CancelIo " + std::to_string(*row.Cancelled)));
  } else {
    EXPECT_THAT(cancels, IsEmpty());
  }
  EXPECT_EQ(row.ReadStarted, std::count(transport.Calls.begin(), transport.Calls.end(), "StartRead 4") == 1);
  EXPECT_EQ(handler.Shown, 1);
  EXPECT_EQ(handler.Closed, 1);
  EXPECT_TRUE(std::equal(previous.begin() + 1, previous.end(), exchange.InputPacketBuffer().begin() + 1));
}

INSTANTIATE_TEST_SUITE_P(EveryFailurePath, CommunicateFailure, ::testing::ValuesIn(FailureRows),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(CommandExchangeTest, SendsCommandLowByteAndLeavesArgumentBytesAsTheyWere) {
  for (std::size_t i = 0; i < ReportSize; ++i) {
    exchange.OutputPacketBuffer()[i] = static_cast<std::uint8_t>(0xA0 + i);
  }
  const HidReport reply = Report({0, 0x95, 14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  transport.Replies.push_back(reply);

  EXPECT_EQ(exchange.Communicate(0x195), ExchangeResult::Ok);

  HidReport expected{};
  for (std::size_t i = 0; i < ReportSize; ++i) {
    expected[i] = static_cast<std::uint8_t>(0xA0 + i);
  }
  expected[0] = 0;
  expected[1] = 0x95;
  EXPECT_THAT(transport.Written, ElementsAre(expected));
  EXPECT_THAT(transport.Calls, ElementsAre("StartWrite 3", "Wait 3000", "StartRead 4", "Wait 3000"));
  EXPECT_EQ(exchange.InputPacketBuffer(), reply);
  EXPECT_EQ(handler.Shown + handler.Closed, 0);
}

TEST_F(CommandExchangeTest, StartsThatCompleteAtOnceAreWaitedForLikePendingOnes) {
  transport.WriteStartResults = {{IoStatus::Done}};
  transport.ReadStartResults = {{IoStatus::Done}};
  transport.Replies.push_back(Report({0, 0x96, 1, 4}));
  EXPECT_EQ(exchange.Communicate(CommandReadPedalState), ExchangeResult::Ok);
  EXPECT_EQ(exchange.InputPacketBuffer()[3], 4);
  EXPECT_THAT(transport.Calls, ElementsAre("StartWrite 3", "Wait 3000", "StartRead 4", "Wait 3000"));
}

TEST_F(CommandExchangeTest, TryOutModeSucceedsWithoutTouchingAnything) {
  transport.Replies.push_back(Report({0, 0x90, 3, 2, 3, 2}));
  ASSERT_EQ(exchange.Communicate(CommandReadVersion), ExchangeResult::Ok);
  exchange.OutputPacketBuffer()[5] = 77;
  const HidReport output = exchange.OutputPacketBuffer();
  const HidReport input = exchange.InputPacketBuffer();
  std::filesystem::remove(LogFile::Path);
  transport.Calls.clear();
  transport.WriteStartResults = {{IoStatus::Failed, 31}};

  exchange.SetTryingFunctions(true);
  for (const std::int32_t command :
       {CommandReadVersion, CommandReadNumberOfPedals, CommandRestoreInitial, CommandWritePedalSetting,
        CommandReadPedalSetting, CommandReadPedalState, CommandWriteAdditionalData, CommandReadAdditionalData}) {
    EXPECT_EQ(exchange.Communicate(command), ExchangeResult::Ok);
  }

  EXPECT_THAT(transport.Calls, IsEmpty());
  EXPECT_EQ(exchange.OutputPacketBuffer(), output);
  EXPECT_EQ(exchange.InputPacketBuffer(), input);
  EXPECT_FALSE(log.Exists());
  EXPECT_EQ(handler.Shown + handler.Closed, 0);
}

struct DumpRow {
  const char* Name;
  std::int32_t Command;
  HidReport Reply;
  std::optional<std::string> Line;
};

const DumpRow DumpRows[] = {
    {"IdlePedalStateIsNotDumped", CommandReadPedalState, Report({0, 150, 1, 0}), std::nullopt},
    {"PressedPedalState", CommandReadPedalState, Report({0, 150, 1, 1}), "DeviceReply = 150 1 1"},
    {"IgnoredHighBitsStillCount", CommandReadPedalState, Report({0, 150, 1, 0xE0}), "DeviceReply = 150 1 224"},
    {"IdleByteOfAnotherCommand", CommandReadNumberOfPedals, Report({0, 145, 1, 0}), "DeviceReply = 145 1 0"},
    {"Version", CommandReadVersion, Report({0, 144, 3, 2, 3, 2, 99}), "DeviceReply = 144 3 2 3 2"},
    {"NoDataBytes", CommandWritePedalSetting, Report({0, 148, 0, 5}), "DeviceReply = 148 0"},
    {"FullReport", CommandReadPedalSetting, Report({0, 149, 14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
     "DeviceReply = 149 14 1 2 3 4 5 6 7 8 9 10 11 12 13 14"},
    {"CountClaimingTooMuchStopsAtByte16", CommandReadPedalSetting,
     Report({0, 149, 255, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
     "DeviceReply = 149 255 1 2 3 4 5 6 7 8 9 10 11 12 13 14"},
};

class ReplyDump : public CommandExchangeTest, public ::testing::WithParamInterface<DumpRow> {};

TEST_P(ReplyDump, WritesOneLineOrNone) {
  transport.Replies.push_back(GetParam().Reply);
  ASSERT_EQ(exchange.Communicate(GetParam().Command), ExchangeResult::Ok);
  if (GetParam().Line) {
    EXPECT_THAT(log.Lines(), ElementsAre(*GetParam().Line));
  } else {
    EXPECT_FALSE(log.Exists());
  }
}

INSTANTIATE_TEST_SUITE_P(Replies, ReplyDump, ::testing::ValuesIn(DumpRows),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(CommandExchangeLogOff, NothingIsWrittenWhenTheLogIsOff) {
  std::filesystem::remove(LogFile::Path);
  ScriptedTransport transport;
  DeviceTable table(transport);
  ProcessState state;
  RecordingFailureHandler handler;
  const DebugLog off(false);
  CommandExchange exchange(transport, table, state, off, handler);
  transport.Replies.push_back(Report({0, 144, 3, 2, 3, 2}));
  EXPECT_EQ(exchange.Communicate(CommandReadVersion), ExchangeResult::Ok);
  transport.WaitResults = {IoStatus::TimedOut};
  EXPECT_EQ(exchange.Communicate(CommandReadVersion), ExchangeResult::Failed);
  EXPECT_FALSE(std::filesystem::exists(LogFile::Path));
}

}  // namespace
}  // namespace tredlix
