#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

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
    T* control = parent.findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) {
      ADD_FAILURE() << "no control " << name;
      throw std::runtime_error("missing control");
    }
    return *control;
  }

  static std::string LogText() {
    std::ifstream in("Tredlix.log", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  ProcessState state;
  ScriptedPrompts prompts;
  DebugLog log{true};
};

}  // namespace tredlix::testing
