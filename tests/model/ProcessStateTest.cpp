/*
 * Checks that 16-bit values are stored high byte first in the CommonData of the pedal picked by
 * SelectedPedalNo, and are read back the same way.
 */
#include <gtest/gtest.h>

#include "model/ProcessState.h"

namespace tredlix {
namespace {

TEST(ProcessState, SixteenBitFieldsAddressTheSelectedPedalOnly) {
  ProcessState state;
  state.SelectedPedalNo = 2;
  IntoTwoCommonData(state, 0x1234, 7);
  EXPECT_EQ(state.Pedals[2].CommonData[7], 0x12);
  EXPECT_EQ(state.Pedals[2].CommonData[8], 0x34);
  EXPECT_EQ(IntoValue16(state, 7), 4660);

  // Writing other bytes at the same index of pedal 0 shows that pedal 2 keeps its own 0x12 and
  // 0x34.
  state.SelectedPedalNo = 0;
  IntoTwoCommonData(state, 0xABCD, 7);
  EXPECT_EQ(IntoValue16(state, 7), 0xABCD);
  EXPECT_EQ(state.Pedals[2].CommonData[7], 0x12);
  EXPECT_EQ(state.Pedals[2].CommonData[8], 0x34);
}

TEST(ProcessState, LastFieldEndsAtTheRecordsLastByte) {
  ProcessState state;
  state.SelectedPedalNo = 4;
  IntoTwoCommonData(state, 0xFF01, 11);
  EXPECT_EQ(state.Pedals[4].CommonData[11], 0xFF);
  EXPECT_EQ(state.Pedals[4].CommonData[12], 0x01);
  EXPECT_EQ(IntoValue16(state, 11), 0xFF01);
}

}  // namespace
}  // namespace tredlix
