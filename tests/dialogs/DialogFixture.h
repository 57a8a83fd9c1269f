#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "FindControl.h"
#include "ScratchFiles.h"
#include "ScriptedPrompts.h"
#include "dialogs/SettingDialog.h"
#include "log/DebugLog.h"

namespace tredlix::testing {

// Pedal 1 ("左ペダル") of a device with three pedals, the only device listed; the debug log on.
class DialogFixture : public ::testing::Test {
 protected:
  static constexpr int Pedal = 1;

  DialogFixture() { std::remove("Tredlix.log"); }

  DialogContext Context() { return DialogContext{prompts, log}; }

  template <class T>
  static T& FindIn(const QObject& parent, const char* name) {
    return FindControl<T>(parent, name);
  }

  static std::string LogText() { return ReadWholeFile("Tredlix.log"); }

  EditedPedal pedal{Pedal, 3, std::nullopt};
  ScriptedPrompts prompts;
  DebugLog log{true};
};

}  // namespace tredlix::testing
