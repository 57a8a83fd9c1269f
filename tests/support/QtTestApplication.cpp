#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "ui/DesignFont.h"

namespace tredlix::testing {
namespace {

// One application for the whole test program, offscreen, with the program's font set-up, gone
// before the program exits. The platform is asked for on the command line, since Wine keeps the
// QT_ variables of the environment from Windows programs.
class QtApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    application_ = std::make_unique<QApplication>(argc_, argv_);
    InstallDesignFont();
  }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 3;
  char name_[11] = "gui_tests";
  char platformOption_[10] = "-platform";
  char platform_[10] = "offscreen";
  char* argv_[4] = {name_, platformOption_, platform_, nullptr};
  std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const application = ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
}  // namespace tredlix::testing
