// The platform's process lister and the single-instance rule, on the processes really running.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Namesake.h"
#include "process/ProcessLister.h"
#include "process/SingleInstance.h"

namespace tredlix {
namespace {

// The name the system keeps for this program: the file name without extension (Linux keeps the
// first 15 bytes of it).
std::string ExpectedOwnName() {
  const std::string stem = std::filesystem::path(::testing::internal::GetArgvs().at(0)).stem().string();
#ifdef __linux__
  return stem.substr(0, 15);
#else
  return stem;
#endif
}

struct CountCase {
  const char* name;
  int copiesBesideThisOne;
  int counted;
  bool anotherCopy;
};

class PlatformProcessLister : public ::testing::TestWithParam<CountCase> {};

TEST_P(PlatformProcessLister, CountsTheCopiesOfThisProgram) {
  const CountCase& c = GetParam();
  const std::unique_ptr<ProcessLister> lister = MakePlatformProcessLister();
  EXPECT_EQ(lister->OwnProcessName(), ExpectedOwnName());
  std::vector<std::unique_ptr<testing::Namesake>> copies;
  for (int i = 0; i < c.copiesBesideThisOne; ++i) {
    copies.push_back(testing::StartNamesake());
    ASSERT_TRUE(copies.back()->Started());
  }
  EXPECT_EQ(lister->CountProcessesNamed(lister->OwnProcessName()), c.counted);
  EXPECT_EQ(AnotherCopyIsRunning(*lister), c.anotherCopy);
  EXPECT_EQ(lister->CountProcessesNamed("no-such-process-name"), 0);
}

INSTANTIATE_TEST_SUITE_P(Copies, PlatformProcessLister,
                         ::testing::Values(CountCase{"Alone", 0, 1, false}, CountCase{"OneMore", 1, 2, true},
                                           CountCase{"TwoMore", 2, 3, true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tredlix
