/*
 * Drives the pedal writing code against a writer that keeps settings in memory, so no device is
 * needed. Each write may be followed by a read-back; the fake logs both calls and can fail either
 * one or alter the key byte. The tests compare the call order, the outcome of each pedal and the
 * cancel flag. A last test covers the choice of which writes would change anything.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "RecordBuilder.h"
#include "backup/PedalWrites.h"
#include "model/RecordComparison.h"

namespace tredlix {
namespace {

using test::MakeRecord;

// Pedals in memory; an exchange fails where the test says, and a pedal may keep its key byte otherwise.
class FakeWriter : public PedalWriter {
 public:
  // Keyed by zero-based pedal, the last setting written successfully, including any flipped bit.
  std::map<int, PedalSetting> Held;
  std::set<int> WriteFails;
  std::set<int> ReadFails;
  std::set<int> FlipsKeyByte;
  // Both kinds of call go into one list, so a test sees how writes and reads interleave.
  std::vector<std::string> Calls;

  // The call is logged before the failure check, so a failed write still appears in Calls while
  // Held keeps its earlier value.
  DeviceResult<void> WritePedal(int pedal, const PedalSetting& setting) override {
    Calls.push_back("write " + std::to_string(pedal));
    if (WriteFails.contains(pedal)) return Fail(ExchangeError{});
    Held[pedal] = setting;
    // Flips the lowest bit of the key byte after storing: 0x04 is held as 0x05, while the caller
    // still believes it wrote 0x04.
    if (FlipsKeyByte.contains(pedal)) Held[pedal].CommonData[1] ^= 1;
    return {};
  }
  DeviceResult<PedalReadBack> ReadBack(int pedal, const PedalSetting& written) override {
    Calls.push_back("read " + std::to_string(pedal));
    if (ReadFails.contains(pedal)) return Fail(ExchangeError{});
    // The differences are worked out from what is held, so an unflipped pedal yields none.
    return PedalReadBack{Held[pedal], DefinedByteDifferences(written, Held[pedal])};
  }
};

// The key bytes differ from pedal to pedal, so a setting sent to the wrong one would not go
// unnoticed by a comparison.
std::vector<PedalWrite> ThreePedals() {
  return {{0, MakeRecord(ModeKeyOutput, {0, 0x04})},
          {1, MakeRecord(ModeKeyOutput, {0, 0x05})},
          {2, MakeRecord(ModeKeyOutput, {0, 0x06})}};
}

struct WritesCase {
  const char* what;
  std::set<int> writeFails, readFails, flipsKeyByte;
  // The number of pedals already written at which the callback answers false. With 2, pedals 0 and
  // 1 are done and the third is not started.
  std::size_t cancelBefore;  // 0: never
  bool verify;
  std::vector<std::string> calls;
  // Holds entries only for pedals that were attempted. A failed exchange is the last entry, and a
  // cancel adds none.
  std::vector<PedalWriteOutcome> outcomes;
  bool cancelled;
};

// A failed exchange ends the run, since the pedals after it are not tried. A pedal that reads back
// otherwise is only recorded, and the next one is still written.
TEST(WritePedalsTest, StopsAtAFailedExchangeOrACancelButNotAtAPedalThatReadsBackOtherwise) {
  using enum PedalWriteOutcome;
  const WritesCase cases[] = {
      {"all well",
       {},
       {},
       {},
       0,
       true,
       {"write 0", "read 0", "write 1", "read 1", "write 2", "read 2"},
       {Written, Written, Written},
       false},
      {"not verified", {}, {}, {}, 0, false, {"write 0", "write 1", "write 2"}, {Written, Written, Written}, false},
      {"reads back otherwise",
       {},
       {},
       {1},
       0,
       true,
       {"write 0", "read 0", "write 1", "read 1", "write 2", "read 2"},
       {Written, ReadsBackOtherwise, Written},
       false},
      {"write fails", {1}, {}, {}, 0, true, {"write 0", "read 0", "write 1"}, {Written, ExchangeFailed}, false},
      {"read fails", {}, {0}, {}, 0, true, {"write 0", "read 0"}, {ExchangeFailed}, false},
      {"cancelled before the third",
       {},
       {},
       {},
       2,
       true,
       {"write 0", "read 0", "write 1", "read 1"},
       {Written, Written},
       true},
  };
  for (const WritesCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeWriter writer;
    writer.WriteFails = c.writeFails;
    writer.ReadFails = c.readFails;
    writer.FlipsKeyByte = c.flipsKeyByte;
    // The callback gets the count written so far and returns whether to go on. A call with 0 would
    // cancel the cases marked "never", so they also require that it is not asked before the first
    // pedal.
    const PedalWrites done =
        WritePedals(writer, ThreePedals(), c.verify, [&](std::size_t written) { return written != c.cancelBefore; });
    EXPECT_EQ(writer.Calls, c.calls);
    std::vector<PedalWriteOutcome> outcomes;
    for (const PedalWriteResult& result : done.Results) outcomes.push_back(result.Outcome);
    EXPECT_EQ(outcomes, c.outcomes);
    EXPECT_EQ(done.Cancelled, c.cancelled);
  }
}

TEST(WritePedalsTest, APedalThatReadsBackOtherwiseTellsWhatWasWrittenAndWhatItHolds) {
  FakeWriter writer;
  writer.FlipsKeyByte = {0};
  const PedalWriteResult result = WriteOnePedal(writer, ThreePedals().front(), true);
  ASSERT_EQ(result.Outcome, PedalWriteOutcome::ReadsBackOtherwise);
  EXPECT_EQ(result.Written, ThreePedals().front().Setting);
  EXPECT_EQ(result.ReadBack.Held.CommonData[1], 0x05);
  // Field, byte index, written value, held value: 0x04 went out and 0x05 came back.
  EXPECT_EQ(result.ReadBack.Differences, (std::vector<ByteDifference>{{RecordField::CommonData, 1, 0x04, 0x05}}));
}

// The position in current is the pedal index, so it covers pedals 0 and 1 only.
TEST(ChangingWritesTest, OnlyTheBytesTheNewModeDefinesCount) {
  const std::vector<PedalSetting> current = {MakeRecord(ModeKeyOutput, {0, 0x04}),
                                             MakeRecord(ModeKeyOutput, {0, 0x05})};
  // Mode 0 defines no byte beyond its key and modifier bytes: a 0xFF filler there is no change.
  const PedalWrite sameButUnusedBytes{
      0, MakeRecord(ModeKeyOutput, {0, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})};
  const PedalWrite otherKey{0, MakeRecord(ModeKeyOutput, {0, 0x07})};
  // Carries the same key byte as pedal 1 already has, so the mode alone makes it a change.
  const PedalWrite otherMode{1, MakeRecord(ModeClick, {0, 0x05})};
  // Pedal 2 has no entry in current to compare with, and so counts as changing.
  const PedalWrite beyondCurrent{2, MakeRecord(ModeKeyOutput, {0, 0x04})};

  const auto pedalsOf = [&](const std::vector<PedalWrite>& writes) {
    std::vector<int> pedals;
    for (const PedalWrite& write : ChangingWrites(current, writes)) pedals.push_back(write.Pedal);
    return pedals;
  };
  EXPECT_EQ(pedalsOf({sameButUnusedBytes}), std::vector<int>{});
  EXPECT_EQ(pedalsOf({otherKey, otherMode, beyondCurrent}), (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace tredlix
