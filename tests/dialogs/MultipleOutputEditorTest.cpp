/*
 * Exercises the editor for a series of outputs directly, with no dialog around it. A series has
 * one to ten outputs, each with a modifier byte and up to six keys; the editor keeps a selected
 * output, a selected key per output and counters for the keys it fills in. Tests load a series,
 * apply edits and compare the resulting keys. BrokenInvariant states what must hold after an edit,
 * and the fixture applies it at the end of each test, the random one after each step as well.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "dialogs/MultipleOutputEditor.h"
#include "model/KeyUsageTable.h"
#include "model/RecordLayout.h"

namespace tredlix {
namespace {

using Message = MultipleOutputEditor::Message;

// Letters run from 4 for a to 29 for z. Digits start at 30 with 1, so Two is 31.
constexpr std::uint8_t A = 4, B = 5, C = 6, D = 7, Z = 29;
constexpr std::uint8_t Two = 31, Three = 32, Four = 33, Five = 34, Six = 35;
// Press and release of one button are neighbouring codes and form the pair that an output may hold
// once.
constexpr std::uint8_t LeftPress = 232, LeftRelease = 233, RightPress = 234;

// A stored series: output 1 keys a, b, c; output 2 key d.
MultipleSimultaneousOutputSetting StoredSeries() {
  MultipleSimultaneousOutputSetting value;
  value.NumberOfOutput = 2;
  value.KeyData[0] = {0, A, B, C, 0, 0, 0};
  value.NumberOfKeys[0] = 3;
  // The key count of output 2 is left at its initial value, so this one-key output relies on that
  // being 1.
  value.KeyData[1] = {0, D, 0, 0, 0, 0, 0};
  return value;
}

// What every operation keeps true; empty when it holds, otherwise what is broken.
std::string BrokenInvariant(const MultipleOutputEditor& editor) {
  // The number of outputs comes first because the checks below use it as a limit.
  if (editor.NumberOfOutput() < 1 || editor.NumberOfOutput() > static_cast<int>(MaxNumberOfOutput)) {
    return "number of outputs " + std::to_string(editor.NumberOfOutput());
  }
  if (editor.SelectedOutput() < 0 || editor.SelectedOutput() >= editor.NumberOfOutput()) {
    return "selected output " + std::to_string(editor.SelectedOutput());
  }
  if (editor.NewOutputKey() < UsageA || editor.NewOutputKey() > UsageZ) {
    return "next output character " + std::to_string(editor.NewOutputKey());
  }
  // Covers all ten places and not just those in use, as the places behind the last output have a
  // rule of their own.
  for (std::size_t o = 0; o < MaxNumberOfOutput; ++o) {
    const auto position = static_cast<int>(o);
    const std::string output = "output " + std::to_string(o + 1) + ": ";
    const int count = editor.NumberOfKeys(position);
    if (count < 1 || count > static_cast<int>(MaxKeysPerOutput)) {
      return output + "key count " + std::to_string(count);
    }
    if (editor.SelectedKey(position) < 1 || editor.SelectedKey(position) > count) {
      return output + "selected key " + std::to_string(editor.SelectedKey(position));
    }
    if (editor.NewKeyNumber(position) < UsageDigit1 || editor.NewKeyNumber(position) > UsageDigit0) {
      return output + "next key number " + std::to_string(editor.NewKeyNumber(position));
    }
    // Element 0 is the modifier byte and the keys are elements 1 to 6, so key numbers index the
    // entry directly.
    const KeyEntry& keys = editor.Output(position);
    // A place behind the last output must be empty with a key count of 1. Remains of a deleted
    // output would otherwise reappear when an output is added there.
    if (o >= static_cast<std::size_t>(editor.NumberOfOutput())) {
      if (keys != KeyEntry{} || count != 1) {
        return output + "not cleared beyond the last output";
      }
      continue;
    }
    for (std::size_t k = 1; k <= MaxKeysPerOutput; ++k) {
      const bool listed = static_cast<int>(k) <= count;
      // Key 1 is left out here: it may be none, in an output without keys and even in a loaded one
      // that has further keys. From key 2 on, none within the count is an error.
      if (k >= 2 && listed && keys[k] == NoKey) {
        return output + "key " + std::to_string(k) + " is none";
      }
      if (!listed && keys[k] != NoKey) {
        return output + "key " + std::to_string(k) + " beyond the count";
      }
      if (keys[k] > LastClickCode) {
        return output + "key " + std::to_string(k) + " is no code";
      }
    }
  }
  return {};
}

class MultipleOutputEditorTest : public ::testing::Test {
 protected:
  // Runs after each test, so a test that does not call Check still has its final state examined.
  void TearDown() override { EXPECT_EQ(BrokenInvariant(editor), ""); }
  // Every operation keeps the invariants.
  void Check() { ASSERT_EQ(BrokenInvariant(editor), ""); }
  // Returns a copy, so a result already taken does not change with later edits.
  KeyEntry Keys(int output) const { return editor.Output(output); }

  MultipleOutputEditor editor;
};

TEST_F(MultipleOutputEditorTest, AddsUpToTenAndDeletesDownToOne) {
  editor.LoadDefault();
  ASSERT_EQ(editor.NumberOfOutput(), 3);
  while (editor.NumberOfOutput() < 10) {
    editor.Add();
    Check();
  }
  // At ten outputs both Add and Insert do nothing. The selection is still on the first output
  // because Add does not move it to the new one.
  editor.Add();
  EXPECT_EQ(editor.NumberOfOutput(), 10);
  editor.Insert();
  EXPECT_EQ(editor.NumberOfOutput(), 10);
  EXPECT_EQ(editor.SelectedOutput(), 0);
  editor.SelectOutput(9);
  while (editor.NumberOfOutput() > 1) {
    editor.Delete();
    Check();
    // The last output is the selected one each time, so no output follows to take its place and
    // the selection moves back by one.
    EXPECT_EQ(editor.SelectedOutput(), editor.NumberOfOutput() - 1);
  }
  editor.Delete();
  EXPECT_EQ(editor.NumberOfOutput(), 1);
  // What is left is the default's first output, untouched by the edits: modifier byte 2 and key a.
  // The last Delete had no effect on it.
  EXPECT_EQ(Keys(0), (KeyEntry{2, A, 0, 0, 0, 0, 0}));
}

TEST_F(MultipleOutputEditorTest, NewOutputsTakeTheNextLetter) {
  editor.LoadDefault();
  editor.Add();
  EXPECT_EQ(Keys(3)[1], D);  // the default used a, b and c

  editor.Load(StoredSeries());
  std::vector<std::uint8_t> letters;
  // One round more than there are letters, to see z followed by a. The output is deleted each
  // time, which shows that a deleted output does not give its letter back. Loading has restarted
  // the letters at a, although the default and the Add before it had used a to d.
  for (int i = 0; i < 27; ++i) {
    editor.Add();
    letters.push_back(Keys(2)[1]);
    // Needed because Delete works on the selected output and Add leaves the selection where it
    // was.
    editor.SelectOutput(2);
    editor.Delete();
    Check();
  }
  EXPECT_EQ(letters.front(), A);
  EXPECT_EQ(letters[25], Z);
  EXPECT_EQ(letters[26], A);
}

TEST_F(MultipleOutputEditorTest, InsertPutsTheNewOutputBeforeTheSelectedOne) {
  editor.Load(StoredSeries());
  editor.SelectOutput(1);
  editor.Insert();
  EXPECT_EQ(editor.NumberOfOutput(), 3);
  // The selected position stays 1, which is now the new output; the former output 2 has moved on
  // to position 2.
  EXPECT_EQ(editor.SelectedOutput(), 1);
  EXPECT_EQ(Keys(0), (KeyEntry{0, A, B, C, 0, 0, 0}));
  EXPECT_EQ(Keys(1), (KeyEntry{0, A, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Keys(2), (KeyEntry{0, D, 0, 0, 0, 0, 0}));
  EXPECT_EQ(editor.NumberOfKeys(1), 1);
  EXPECT_EQ(editor.NumberOfKeys(0), 3);
}

TEST_F(MultipleOutputEditorTest, DigitCountersBelongToTheListPositions) {
  editor.LoadDefault();
  EXPECT_EQ(editor.NewKeyNumber(2), Three);  // the default's third output took "2"
  editor.Add();
  editor.SelectOutput(3);
  // The counter of position 3 starts at 2, so the two added keys are 2 and 3 and the counter
  // stands at 4.
  EXPECT_EQ(editor.SetKeyCount(3), std::nullopt);
  EXPECT_EQ(Keys(3), (KeyEntry{0, D, Two, Three, 0, 0, 0}));
  // Shortening drops the keys but does not turn the counter back. Growing to three keys again
  // therefore gives 4 and 5, and leaves the counter at 6.
  editor.SetKeyCount(1);
  EXPECT_EQ(Keys(3), (KeyEntry{0, D, 0, 0, 0, 0, 0}));
  editor.SetKeyCount(3);
  EXPECT_EQ(Keys(3), (KeyEntry{0, D, Four, Five, 0, 0, 0}));

  // A typed 6 adds five keys at once.
  editor.Add();
  editor.SelectOutput(4);
  editor.SetKeyCount(6);
  EXPECT_EQ(Keys(4), (KeyEntry{0, static_cast<std::uint8_t>(D + 1), Two, Three, Four, Five, Six}));

  // Inserting moves outputs, not counters: position 3 keeps its counter at "6".
  editor.SelectOutput(3);
  editor.Insert();
  // The output now at position 3 is new and has one key. Its second key is still 6 and not 2,
  // because the counter belongs to the position.
  editor.SetKeyCount(2);
  EXPECT_EQ(Keys(3)[2], Six);
  Check();
}

TEST_F(MultipleOutputEditorTest, KeyCountMovesWithItsOutput) {
  editor.Load(StoredSeries());
  editor.SelectOutput(0);
  editor.Insert();  // output a, b, c is now second
  editor.SelectOutput(1);
  EXPECT_EQ(editor.NumberOfKeys(1), 3);
  editor.SetKeyCount(4);
  // The three keys and their count came along from position 0, while the digit comes from the
  // counter of position 1, still at 2.
  EXPECT_EQ(Keys(1), (KeyEntry{0, A, B, C, Two, 0, 0}));
  editor.SelectOutput(0);
  editor.SetKeyCount(2);
  // Position 0 has its own unused counter, so the new output also gets 2.
  EXPECT_EQ(Keys(0), (KeyEntry{0, A, Two, 0, 0, 0, 0}));
}

TEST_F(MultipleOutputEditorTest, DeletingShowsTheFollowingOutputWithItsOwnKey) {
  editor.Load(StoredSeries());
  // Key 3 exists in the first output but not in the second, which has one key. After the deletion
  // the selected key must be 1, or it would point beyond the keys of the output that moved up.
  editor.SelectKeyNumber(3);
  editor.Delete();
  EXPECT_EQ(editor.SelectedOutput(), 0);
  EXPECT_EQ(Keys(0), (KeyEntry{0, D, 0, 0, 0, 0, 0}));
  EXPECT_EQ(editor.SelectedKey(0), 1);
  EXPECT_EQ(Keys(1), KeyEntry{});
}

TEST_F(MultipleOutputEditorTest, NoneIsOnlyForKeyOneAndShortensTheOutput) {
  editor.Load(StoredSeries());
  editor.SelectKeyNumber(2);
  // Code 0 stands for none. As key 2 it would leave a gap before c, so the choice is refused and
  // the output stays as it was.
  EXPECT_EQ(editor.ChooseKey(0), Message::NoneOnlyAsKeyOne);
  EXPECT_EQ(Keys(0), (KeyEntry{0, A, B, C, 0, 0, 0}));

  editor.SelectKeyNumber(1);
  // As key 1 none is accepted, but it takes b and c with it and sets the count to 1. The message
  // tells of that loss.
  EXPECT_EQ(editor.ChooseKey(0), Message::NoneShortensOutput);
  EXPECT_EQ(Keys(0), KeyEntry{});
  EXPECT_EQ(editor.NumberOfKeys(0), 1);

  // An output whose key 1 is none cannot grow, so the requested 3 is not applied.
  EXPECT_EQ(editor.SetKeyCount(3), Message::CountStaysOneAfterNone);
  EXPECT_EQ(editor.NumberOfKeys(0), 1);
  EXPECT_EQ(Keys(0), KeyEntry{});

  editor.SelectOutput(1);
  // No message this time, as there is no further key to lose.
  EXPECT_EQ(editor.ChooseKey(0), std::nullopt);  // key 1 of a one-key output
  EXPECT_EQ(Keys(1), KeyEntry{});
}

TEST_F(MultipleOutputEditorTest, StoredNoneBeforeFurtherKeysGivesWayAtTheFirstCountChange) {
  MultipleSimultaneousOutputSetting value;
  // Key 1 is none although b and c follow. Such a series is loaded as it stands, with a count of
  // 3, and remains so until the count is changed.
  value.KeyData[0] = {0, 0, B, C, 0, 0, 0};
  value.NumberOfKeys[0] = 3;
  editor.Load(value);
  editor.SelectKeyNumber(3);
  // Asking for a fourth key clears b and c instead of adding one, and the selected key returns
  // from 3 to 1 to stay within the count.
  EXPECT_EQ(editor.SetKeyCount(4), Message::CountStaysOneAfterNone);
  EXPECT_EQ(Keys(0), KeyEntry{});
  EXPECT_EQ(editor.NumberOfKeys(0), 1);
  EXPECT_EQ(editor.SelectedKey(0), 1);
}

TEST_F(MultipleOutputEditorTest, OneButtonIsPressedOrReleasedOnlyOncePerOutput) {
  editor.Load(StoredSeries());
  editor.SelectOutput(1);
  editor.ChooseKey(LeftPress);
  editor.SetKeyCount(2);
  editor.SelectKeyNumber(2);
  // Key 1 already presses the left button. Neither its release nor a second press may join it, and
  // key 2 keeps the 2 it was filled with.
  EXPECT_EQ(editor.ChooseKey(LeftRelease), Message::ButtonAlreadyInOutput);
  EXPECT_EQ(editor.ChooseKey(LeftPress), Message::ButtonAlreadyInOutput);
  EXPECT_EQ(Keys(1), (KeyEntry{0, LeftPress, Two, 0, 0, 0, 0}));
  EXPECT_EQ(editor.ChooseKey(RightPress), std::nullopt);
  EXPECT_EQ(Keys(1), (KeyEntry{0, LeftPress, RightPress, 0, 0, 0, 0}));
  // Key 1 may change to the other member of its own pair.
  editor.SelectKeyNumber(1);
  // The key being replaced does not count as a use of the button, otherwise a press could not be
  // turned into its release.
  EXPECT_EQ(editor.ChooseKey(LeftRelease), std::nullopt);
}

// Random edits, the same every run: the invariants hold after every step, and the series
// survives the trip through the record's bytes.
TEST_F(MultipleOutputEditorTest, RandomEditsKeepTheInvariantsAndTheBytes) {
  // The fixed seed makes a failing step repeatable. The distribution may give other numbers with
  // another standard library, so a step number holds for one toolchain.
  std::mt19937 random(20261213);
  const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  editor.LoadDefault();
  for (int step = 0; step < 4000; ++step) {
    switch (pick(0, 7)) {
      case 0:
        editor.Add();
        break;
      case 1:
        editor.Insert();
        break;
      case 2:
        editor.Delete();
        break;
      case 3:
        // Positions and key numbers are drawn from the present state, so the selection calls get
        // values that exist at that moment.
        editor.SelectOutput(pick(0, editor.NumberOfOutput() - 1));
        break;
      case 4:
        editor.SetModifiers(static_cast<std::uint8_t>(pick(0, 255)));
        break;
      case 5:
        editor.SelectKeyNumber(pick(1, editor.NumberOfKeys(editor.SelectedOutput())));
        break;
      case 6:
        editor.SetKeyCount(pick(1, 6));
        break;
      default:
        // None is chosen about once in nine times, far more often than one code among 238 would
        // be, so the rules about it are met often. The other choices cover keys and mouse codes
        // alike.
        editor.ChooseKey(pick(0, 8) == 0 ? 0 : pick(1, 237));
        break;
    }
    ASSERT_EQ(BrokenInvariant(editor), "") << "step " << step;

    // Fresh objects in each step, so nothing of an earlier series can hide a value that was not
    // written.
    MultipleSimultaneousOutputSetting written;
    editor.Fill(written);
    PedalSetting record;
    EncodeMultipleSimultaneousOutputSetting(record, written);
    // Decoding sees nothing but the record, so the number of outputs and the key counts must be
    // recoverable from its bytes.
    const MultipleSimultaneousOutputSetting read = DecodeMultipleSimultaneousOutputSetting(record);
    ASSERT_EQ(read.NumberOfOutput, written.NumberOfOutput) << "step " << step;
    ASSERT_EQ(read.KeyData, written.KeyData) << "step " << step;
    ASSERT_EQ(read.NumberOfKeys, written.NumberOfKeys) << "step " << step;
  }
}

}  // namespace
}  // namespace tredlix
