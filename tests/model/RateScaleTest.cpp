/*
 * Checks the two conversions between a bar position, 0 to 4000, and an index, 1 to 10000, on a
 * scale where an index lies at 1000 times its base-10 logarithm. Reference pairs pin both
 * directions first; loops over the full ranges then check nearness, the number of reachable
 * indexes and the way back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "model/RateScale.h"

namespace tredlix {
namespace {

TEST(RateScale, ReferencePoints) {
  struct Bar {
    int Position;
    int Index;
  };
  // Index 2 lies at 301.03, so halfway from index 1 is about 150.5: position 150 still gives 1 and
  // 151 gives 2.
  for (const Bar& bar : {Bar{0, 1}, Bar{150, 1}, Bar{151, 2}, Bar{1000, 10}, Bar{2000, 100}, Bar{2001, 100},
                         Bar{3699, 5000}, Bar{4000, 10000}}) {
    EXPECT_EQ(IndexOfBarPosition(bar.Position), bar.Index) << "bar " << bar.Position;
  }
  for (const Bar& bar :
       {Bar{0, 1}, Bar{301, 2}, Bar{477, 3}, Bar{699, 5}, Bar{2699, 500}, Bar{3699, 5000}, Bar{4000, 10000}}) {
    EXPECT_EQ(BarPositionOfIndex(static_cast<std::uint16_t>(bar.Index)), bar.Position) << "index " << bar.Index;
  }
  // Zero has no logarithm; it has to land on position 0, the same as index 1.
  EXPECT_EQ(BarPositionOfIndex(0), 0);
}

// Over every position a user can reach: the index is the one whose exact position is nearest,
// the larger one on a tie.
void ExpectNearestOverTheBar(int reachableMaximum) {
  for (int position = 0; position <= reachableMaximum; ++position) {
    const int index = IndexOfBarPosition(position);
    const double distance = std::abs(position - 1000.0 * std::log10(index));
    ASSERT_GE(index, 1) << position;
    if (index > 1) {
      ASSERT_LE(distance, std::abs(position - 1000.0 * std::log10(index - 1))) << position;
    }
    // Strict, unlike the check against the index below: on a tie the larger index should have been
    // chosen.
    ASSERT_LT(distance, std::abs(position - 1000.0 * std::log10(index + 1))) << position;
  }
}

TEST(RateScale, EveryBarPositionGivesTheNearestIndex) {
  ExpectNearestOverTheBar(4000);
  ExpectNearestOverTheBar(3699);
  EXPECT_EQ(IndexOfBarPosition(3699), 5000);
}

TEST(RateScale, TheBarReachesSeventeenHundredNinetySevenIndexes) {
  std::set<int> reached;
  for (int position = 0; position <= 4000; ++position) {
    reached.insert(IndexOfBarPosition(position));
  }
  EXPECT_EQ(reached.size(), 1797U);
  EXPECT_EQ(*reached.begin(), 1);
  EXPECT_EQ(*reached.rbegin(), 10000);
}

TEST(RateScale, EveryIndexGoesToAPositionThatLeadsBackToIt) {
  for (int index = 1; index <= 10000; ++index) {
    // Compare positions, not indexes, because high indexes crowd together: 9999 lies at 3999.96,
    // goes to 4000, and 4000 leads to index 10000, whose position is 4000 again.
    const int position = BarPositionOfIndex(static_cast<std::uint16_t>(index));
    ASSERT_GE(position, 0);
    ASSERT_LE(position, 4000);
    // Where several indexes share a position, the position leads to one of them.
    ASSERT_EQ(BarPositionOfIndex(IndexOfBarPosition(position)), position) << index;
  }
}

}  // namespace
}  // namespace tredlix
