/*
 * Checks which bytes are reported when a record that was written is compared with the one read
 * back. The mode of the written record decides which common data bytes count and whether
 * additional data counts at all. The tests change one byte at a time in a copy, or give the read
 * record another mode, and compare the complete list of differences, so an extra entry fails as
 * well as an absent one.
 */
#include <gtest/gtest.h>

#include <set>

#include "RecordBuilder.h"
#include "model/RecordComparison.h"

namespace tredlix {
namespace {

using test::MakeRecord;

// CommonData holds the indexes at which a change must be reported; at the other indexes the same
// change must give an empty list.
struct DefinedBytesCase {
  std::uint8_t Mode;
  std::set<std::size_t> CommonData;
};

class DefinedBytes : public testing::TestWithParam<DefinedBytesCase> {};

// Each common data byte changed on its own: only those the mode defines are told.
TEST_P(DefinedBytes, OnlyTheModesCommonDataCounts) {
  const DefinedBytesCase& c = GetParam();
  const PedalSetting written = MakeRecord(c.Mode, {}, 0x40);
  for (std::size_t i = 0; i < CommonDataSize; ++i) {
    // A fresh copy for each index keeps earlier changes out, so at most one difference can be
    // reported.
    PedalSetting read = written;
    read.CommonData[i] = 0x41;
    const std::vector<ByteDifference> differences = DefinedByteDifferences(written, read);
    if (c.CommonData.contains(i)) {
      EXPECT_EQ(differences, (std::vector<ByteDifference>{{RecordField::CommonData, i, 0x40, 0x41}})) << "byte " << i;
    } else {
      EXPECT_TRUE(differences.empty()) << "byte " << i;
    }
  }
}

// The sets need not be continuous: the modifier double click leaves out index 2, so a change there
// is ignored while 3 to 5 count. Mode 11 has an empty set, which means that no common data byte is
// compared.
INSTANTIATE_TEST_SUITE_P(
    Modes, DefinedBytes,
    testing::Values(DefinedBytesCase{ModeKeyOutput, {0, 1}}, DefinedBytesCase{ModeClick, {0}},
                    DefinedBytesCase{ModeDoubleClick, {0, 1, 2, 3}}, DefinedBytesCase{ModeModifierClick, {0, 1}},
                    DefinedBytesCase{ModeModifierDoubleClick, {0, 1, 3, 4, 5}},
                    DefinedBytesCase{ModeContinuousKeyOutput, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                    DefinedBytesCase{ModePointerMove, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                    DefinedBytesCase{ModeWheelRotation, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                    DefinedBytesCase{ModeContinuousClick, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                    DefinedBytesCase{ModeMultipleOutput, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                    DefinedBytesCase{ModeOutputAtChange, {0, 1, 2, 3, 4}}, DefinedBytesCase{11, {}}));

TEST(DefinedByteDifferences, AdditionalDataCountsInMultipleOutputOnly) {
  for (const std::uint8_t mode : {ModeMultipleOutput, ModeContinuousKeyOutput}) {
    const PedalSetting written = MakeRecord(mode, {}, 0x40);
    PedalSetting read = written;
    // Byte 62 is the seventh byte of the entry for output 9, which starts at 56, so this also
    // shows that the comparison reaches that far.
    read.AdditionalData[62] = 0x00;
    const auto differences = DefinedByteDifferences(written, read);
    if (mode == ModeMultipleOutput) {
      EXPECT_EQ(differences, (std::vector<ByteDifference>{{RecordField::AdditionalData, 62, 0x40, 0x00}}));
    } else {
      EXPECT_TRUE(differences.empty());
    }
  }
}

// A pedal that took another mode is judged by the mode that was written.
TEST(DefinedByteDifferences, AnotherModeIsToldBeforeTheWrittenModesBytes) {
  const PedalSetting written = MakeRecord(ModeClick, {0x01, 0x22});
  const PedalSetting read = MakeRecord(ModeKeyOutput, {0x02, 0x33});
  // Byte 1 differs too, 0x22 against 0x33, but a click defines only byte 0, so it is left out even
  // though the mode that was read defines it.
  EXPECT_EQ(DefinedByteDifferences(written, read),
            (std::vector<ByteDifference>{{RecordField::OutputMode, 0, ModeClick, ModeKeyOutput},
                                         {RecordField::CommonData, 0, 0x01, 0x02}}));
}

}  // namespace
}  // namespace tredlix
