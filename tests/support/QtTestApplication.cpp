#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "ui/DesignFont.h"

namespace tredlix::testing {
namespace {

// One application for the whole test program, with the program's font set-up, gone
// before the program exits.
class QtApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    application_ = std::make_unique<QApplication>(argc_, argv_);
    InstallDesignFont();
  }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 1;
  char name_[11] = "gui_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const application = ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
}  // namespace tredlix::testing
