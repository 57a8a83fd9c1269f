#include <gtest/gtest.h>

#include "cli/DeviceTableText.h"

namespace tredlix::cli {
namespace {

TEST(DeviceTableTest, ColumnsLineUpUnderTheHeader) {
  EXPECT_EQ(DeviceTable({{1, "2.3.2", 3, {"simulator:1", ""}}, {12, "10.255.0", 5, {"/dev/hidraw12", "A\x1b[0m"}}},
                        Language::English),
            "DEVICE  VERSION   PEDALS  PATH           SERIAL\n"
            "1       2.3.2     3       simulator:1    -\n"
            "12      10.255.0  5       /dev/hidraw12  A\\x1B[0m\n");
  EXPECT_EQ(DeviceTable({}, Language::English), "DEVICE  VERSION  PEDALS  PATH  SERIAL\n");
}

// A Japanese character takes two columns on a terminal.
TEST(DeviceTableTest, ColumnsLineUpUnderAJapaneseHeaderAndPath) {
  EXPECT_EQ(DeviceTable({{1, "2.3.2", 3, {"/dev/ペダル", ""}}, {2, "2.3.2", 3, {"/dev/hidraw12345", ""}}},
                        Language::Japanese),
            "デバイス  バージョン  ペダル数  パス              シリアル番号\n"
            "1         2.3.2       3         /dev/ペダル       -\n"
            "2         2.3.2       3         /dev/hidraw12345  -\n");
}

}  // namespace
}  // namespace tredlix::cli
