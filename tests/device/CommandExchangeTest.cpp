/*
 * Checks one command exchange with a device: start the write, wait, start the read, wait, hand
 * back the reply. A scripted transport supplies the result of each step from queues and records
 * the calls and the written reports, so the tests can compare their exact order. The request bytes
 * are kept from one exchange to the next, and each reply or failure can leave a line in the debug
 * log, which is checked along with the result.
 */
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
using testing::Report;
using testing::ScriptedTransport;

// Slot 2 is asked; its write handle is 3 and its read handle 4.
class CommandExchangeTest : public ::testing::Test {
 protected:
  // Opening a slot takes two handles, so the first slot uses up 1 and 2. An exchange that picked
  // the wrong slot would show in the recorded calls. The calls made by opening are dropped,
  // leaving only those of the exchange.
  CommandExchangeTest() {
    table.Open(DeviceSlot{1}, "first");
    table.Open(Second, "second");
    transport.Calls.clear();
  }

  static constexpr DeviceSlot Second{2};
  LogFile log;
  // The order of these members matters, since they are built from top to bottom: the table takes
  // the transport, and the exchange takes the transport, the table and the log.
  ScriptedTransport transport;
  DeviceTable table{transport};
  CommandExchange exchange{transport, table, log.Log};
};

// One way for an exchange to fail, with all it must leave behind. A queue left empty lets its step
// go through, so a row scripts only what leads up to its failure.
struct FailureRow {
  const char* Name;
  std::deque<IoStart> WriteStart;
  std::deque<IoStart> ReadStart;
  // Used in turn by the wait for the write and the wait for the read: {Done, TimedOut} lets the
  // write pass and times out the read.
  std::deque<IoStatus> Waits;
  const char* LogLine;
  // The handle whose transfer must be cancelled, or nothing when no transfer got under way.
  std::optional<DeviceHandle> Cancelled;
  // Tells whether the read was attempted, so it is true even where the start of the read itself
  // fails.
  bool ReadStarted;
  ExchangeFailure Failure;
};

// The rows move the failure one step further along. A failed start has nothing to cancel; a failed
// or timed-out wait cancels the handle it waited on, 3 for the write and 4 for the read. The 149
// in the log lines is the command 0x95 in decimal.
const FailureRow FailureRows[] = {
    {"WriteStartError",
     {{IoStatus::Failed, 31}},
     {},
     {},
     "Error at WriteFile(...) for Command 149 / ErrorStatus = 31",
     std::nullopt,
     false,
     ExchangeFailure::WriteNotStarted},
    {"WriteTimeout",
     {},
     {},
     {IoStatus::TimedOut},
     "WAIT_TIMEOUT at WriteFile(...) for Command 149",
     3,
     false,
     ExchangeFailure::WriteTimedOut},
    {"WriteWaitFailed",
     {},
     {},
     {IoStatus::Failed},
     "Undefined Error at WriteFile(...) for Command 149",
     3,
     false,
     ExchangeFailure::WriteFailed},
    {"ReadStartError",
     {},
     {{IoStatus::Failed, 6}},
     {},
     "Error at ReadFile(...) for Command 149 / ErrorStatus = 6",
     std::nullopt,
     true,
     ExchangeFailure::ReadNotStarted},
    {"ReadTimeout",
     {},
     {},
     {IoStatus::Done, IoStatus::TimedOut},
     "WAIT_TIMEOUT at ReadFile(...) for Command 149",
     4,
     true,
     ExchangeFailure::ReadTimedOut},
    {"ReadWaitFailed",
     {},
     {},
     {IoStatus::Done, IoStatus::Failed},
     "Undefined Error at ReadFile(...) for Command 149",
     4,
     true,
     ExchangeFailure::ReadFailed},
};

class ExchangeFailing : public CommandExchangeTest, public ::testing::WithParamInterface<FailureRow> {};

TEST_P(ExchangeFailing, LogsCancelsAndSaysWhatFailed) {
  const FailureRow& row = GetParam();
  transport.WriteStartResults = row.WriteStart;
  transport.ReadStartResults = row.ReadStart;
  transport.WaitResults = row.Waits;
  transport.Replies.push_back(Report({0, 1, 1, 1}));  // must not be taken

  const DeviceResult<HidReport> result = exchange.Exchange(Second, CommandReadPedalSetting);

  ASSERT_FALSE(result);
  EXPECT_EQ(result.Error().Command, 149);
  EXPECT_EQ(result.Error().Failure, row.Failure);
  EXPECT_THAT(log.Lines(), ElementsAre(row.LogLine));
  std::vector<std::string> cancels;
  for (const std::string& call : transport.Calls) {
    // Finding the text at position 0 means that the call starts with it; the handle follows the
    // name.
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
  // Nothing is tried again.
  EXPECT_EQ(std::count(transport.Calls.begin(), transport.Calls.end(), "StartWrite 3"), 1);
  // The reply is still queued, even where the read had been started: a failed exchange takes no
  // data.
  EXPECT_EQ(transport.Replies.size(), 1u);
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(EveryFailurePath, ExchangeFailing, ::testing::ValuesIn(FailureRows),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(CommandExchangeTest, SendsCommandLowByteAndLeavesArgumentBytesAsTheyWere) {
  RequestArguments arguments;
  for (std::size_t i = 0; i < ReportSize; ++i) {
    // Fills positions 0 and 1 as well, to show that the exchange puts its own values there: a zero
    // and the command byte. Position 5, for example, keeps its 0xA5.
    arguments.Set(i, static_cast<std::uint8_t>(0xA0 + i));
  }
  HidReport first{};
  for (std::size_t i = 0; i < ReportSize; ++i) {
    first[i] = static_cast<std::uint8_t>(0xA0 + i);
  }
  first[0] = 0;
  first[1] = 0x94;
  transport.Replies.push_back(Report({0, 0x94, 0}));
  ASSERT_TRUE(exchange.Exchange(Second, CommandWritePedalSetting, arguments));
  // Clears the calls of the first exchange but not its written report, which is compared together
  // with the second one below.
  transport.Calls.clear();
  const HidReport reply = Report({0, 0x95, 14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  transport.Replies.push_back(reply);

  // Only the low byte of 0x195 is sent, 0x95. No arguments are given, so the bytes behind the
  // command must be those of the first request.
  const DeviceResult<HidReport> result = exchange.Exchange(Second, 0x195);

  ASSERT_TRUE(result);
  EXPECT_EQ(*result, reply);
  HidReport expected = first;
  expected[1] = 0x95;
  EXPECT_THAT(transport.Written, ElementsAre(first, expected));
  EXPECT_THAT(transport.Calls, ElementsAre("StartWrite 3", "Wait 3000", "StartRead 4", "Wait 3000"));
}

// A transfer may already be finished when its start returns. The exchange must wait all the same,
// so the recorded calls equal those of a pending transfer.
TEST_F(CommandExchangeTest, StartsThatCompleteAtOnceAreWaitedForLikePendingOnes) {
  transport.WriteStartResults = {{IoStatus::Done}};
  transport.ReadStartResults = {{IoStatus::Done}};
  transport.Replies.push_back(Report({0, 0x96, 1, 4}));
  const DeviceResult<HidReport> result = exchange.Exchange(Second, CommandReadPedalState);
  ASSERT_TRUE(result);
  EXPECT_EQ((*result)[3], 4);
  EXPECT_THAT(transport.Calls, ElementsAre("StartWrite 3", "Wait 3000", "StartRead 4", "Wait 3000"));
}

struct DumpRow {
  const char* Name;
  std::int32_t Command;
  HidReport Reply;
  // No value means that the exchange must not write to the log at all.
  std::optional<std::string> Line;
};

// A line holds the command byte, the count and as many data bytes as the count says: 144 3 2 3 2
// leaves out the 99 behind them. A count of 255 stops at the end of the report after 14 data
// bytes. Only a pedal state with a zero byte is left out; the same zero from another command is
// logged.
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
  ASSERT_TRUE(exchange.Exchange(Second, GetParam().Command));
  if (GetParam().Line) {
    EXPECT_THAT(log.Lines(), ElementsAre(*GetParam().Line));
  } else {
    // The file must not even exist; an empty one would mean that the log had been opened.
    EXPECT_FALSE(log.Exists());
  }
}

INSTANTIATE_TEST_SUITE_P(Replies, ReplyDump, ::testing::ValuesIn(DumpRows),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(CommandExchangeLogOff, NothingIsWrittenWhenTheLogIsOff) {
  // The log has a fixed path, so a file left by another test would make the last check fail.
  std::filesystem::remove(LogFile::Path);
  ScriptedTransport transport;
  DeviceTable table(transport);
  const DebugLog off(false);
  CommandExchange exchange(transport, table, off);
  transport.Replies.push_back(Report({0, 144, 3, 2, 3, 2}));
  EXPECT_TRUE(exchange.Exchange(DeviceSlot{1}, CommandReadVersion));
  // The second exchange times out, so both the line for a reply and the line for an error are
  // shown to stay away.
  transport.WaitResults = {IoStatus::TimedOut};
  EXPECT_FALSE(exchange.Exchange(DeviceSlot{1}, CommandReadVersion));
  EXPECT_FALSE(std::filesystem::exists(LogFile::Path));
}

}  // namespace
}  // namespace tredlix
