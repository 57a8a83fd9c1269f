#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "FindControl.h"
#include "ScratchFiles.h"
#include "ScriptedPrompts.h"
#include "log/DebugLog.h"
#include "model/ProcessState.h"

namespace tredlix::testing {

// One device with three pedals, pedal 1 ("左ペダル") selected; the debug log on.
class DialogFixture : public ::testing::Test {
 protected:
  static constexpr int Pedal = 1;

  DialogFixture() {
    state.NumberOfTredlixes = 1;
    state.SelectedTredlix = 1;
    state.NumberOfPedals.at(1) = 3;
    state.SelectedPedalNo = Pedal;
    std::remove("Tredlix.log");
  }

  PedalSetting& Record() { return state.Pedals.at(Pedal); }

  template <class T>
  static T& FindIn(const QObject& parent, const char* name) {
    return FindControl<T>(parent, name);
  }

  static std::string LogText() { return ReadWholeFile("Tredlix.log"); }

  ProcessState state;
  ScriptedPrompts prompts;
  DebugLog log{true};
};

}  // namespace tredlix::testing
