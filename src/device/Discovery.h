#pragma once

#include <string>
#include <vector>

#include "device/DeviceCommands.h"
#include "device/DeviceTable.h"
#include "device/HidEnumerator.h"
#include "log/DebugLog.h"
#include "model/ProcessState.h"

namespace tredlix {

enum class DiscoveryOutcome {
  EnumerationError,  // present nothing: the list keeps its entries and stays disabled
  NoDevice,          // empty the list, show NoDeviceMessage as a warning
  OneDevice,         // one entry, select it at once (the selection flow reads the pedals)
  SeveralDevices,    // one entry per slot, enable the list, select nothing
};

struct DiscoveryResult {
  DiscoveryOutcome Outcome = DiscoveryOutcome::NoDevice;
  std::vector<std::string> ListEntries;  // entry k stands for slot k + 1
  // The message area text, or for NoDevice the message box text.
  std::string MessageText;
};

inline constexpr std::string_view NoDeviceMessage =
    "フットスイッチが見つかりません。1つ以上のゾルベクフットスイッチを接続して下さい。\r\n"
    "なお、フットスイッチメニューにある機能体験モードを使えば、フットスイッチを接続せずに機能を体験することができます。";

// Closes the handles of the previous run, takes every matching interface into slots
// 1..127 in enumeration order, opens and queries each, and says what to present.
// Leaves NumberOfTredlixes set and SelectedTredlix at the last slot found.
DiscoveryResult RunDiscovery(HidEnumerator& enumerator, DeviceTable& table, DeviceCommands& commands,
                             ProcessState& state, const DebugLog& log);

}  // namespace tredlix
