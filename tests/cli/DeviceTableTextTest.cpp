#include <gtest/gtest.h>

#include "cli/DeviceTableText.h"

namespace tredlix::cli {
namespace {

TEST(DeviceTableTest, ColumnsLineUpUnderTheHeader) {
  EXPECT_EQ(DeviceTable({{1, "2.3.2", 3, {"simulator:1", ""}}, {12, "10.255.0", 5, {"/dev/hidraw12", "A\x1b[0m"}}}),
            "DEVICE  VERSION   PEDALS  PATH           SERIAL\n"
            "1       2.3.2     3       simulator:1    -\n"
            "12      10.255.0  5       /dev/hidraw12  A\\x1B[0m\n");
  EXPECT_EQ(DeviceTable({}), "DEVICE  VERSION  PEDALS  PATH  SERIAL\n");
}

}  // namespace
}  // namespace tredlix::cli
