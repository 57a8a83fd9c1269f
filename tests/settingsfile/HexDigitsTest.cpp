/*
 * Checks the two helpers that turn a pair of hexadecimal characters into a byte: one tells whether
 * a pair is unusable, the other computes its value. Both take the high digit first, and each test
 * walks a table of cases.
 */
#include "settingsfile/HexDigits.h"

#include <gtest/gtest.h>

namespace tredlix {
namespace {

struct PairCase {
  char32_t digit1;
  char32_t digit0;
  bool notHex;
};

TEST(AreNotHexDigitsTest, OnlyDigitsAndUpperCaseLettersCount) {
  const PairCase
      cases[] =
          {
              {U'0', U'9', false},     {U'A', U'F', false},     {U'9', U'A', false},
              {U'0', U'a', true},  // lower case is not a digit of this format
              {U'f', U'0', true},      {U'G', U'0', true},      {U'0', U'/', true},
              {U':', U'0', true},      {U'@', U'0', true},      {U'0', U'\r', true},
              {U' ', U'1', true},      {U'\uFF10', U'0', true},  // full-width zero
              {U'\uFFFD', U'0', true},
          };
  for (const auto& c : cases) {
    EXPECT_EQ(AreNotHexDigits(c.digit1, c.digit0), c.notHex)
        << static_cast<unsigned>(c.digit1) << " " << static_cast<unsigned>(c.digit0);
  }
}

struct ValueCase {
  char32_t digit1;
  char32_t digit0;
  unsigned value;
};

TEST(TwoHexDigitsToUnsignedCharTest, FirstDigitIsTheHighNibble) {
  // 9 and B give 9 * 16 + 11 = 155. The pairs 0A (10) and A0 (160) tell the two digit positions
  // apart, which equal digits such as FF cannot do.
  const ValueCase cases[] = {
      {U'0', U'A', 10}, {U'F', U'F', 255}, {U'A', U'0', 160}, {U'0', U'0', 0}, {U'9', U'B', 155}};
  for (const auto& c : cases) {
    EXPECT_EQ(TwoHexDigitsToUnsignedChar(c.digit1, c.digit0), c.value);
  }
}

}  // namespace
}  // namespace tredlix
