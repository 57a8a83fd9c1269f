/*
 * Checks the wording of backend errors in English and Japanese: the reason carried by a HID
 * library failure is appended unchanged to the translated sentence, and a state file problem reads
 * just as its own text function words it.
 */
#include "device/BackendError.h"

#include <gtest/gtest.h>

namespace tredlix {
namespace {

TEST(BackendErrorText, TheHidLibrarysReasonIsQuoted) {
  const BackendError error = HidLibraryFailure{"no hidraw"};
  EXPECT_EQ(BackendErrorText(error, Language::English), "The HID library could not be initialized: no hidraw");
  EXPECT_EQ(BackendErrorText(error, Language::Japanese), "HID ライブラリを初期化できませんでした: no hidraw");
}

TEST(BackendErrorText, AStateFileProblemIsWordedAsItIsEverywhere) {
  const SimulatorStateProblem problem{SimulatorStateFault::NotJson, std::nullopt, {}, "d.json"};
  for (const Language language : {Language::English, Language::Japanese}) {
    // Comparing with the other function, not a fixed text, lets its wording change without
    // touching this test.
    EXPECT_EQ(BackendErrorText(BackendError{problem}, language), SimulatorStateProblemText(problem, language));
  }
}

}  // namespace
}  // namespace tredlix
