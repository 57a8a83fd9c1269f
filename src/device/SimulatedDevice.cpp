/*
 * Answers protocol requests from a device state held in memory. Execute picks the command, pedal
 * and block out of the request, reads or changes state_, and returns the reply together with a
 * flag for a changed state. Restoring the factory settings and writing a pedal setting both end in
 * ApplyChangedByte, so a simulated memory fault shows up when the setting is read back.
 */
#include "device/SimulatedDevice.h"

#include <algorithm>

#include "model/FactorySettings.h"
#include "tredlix/BuildConfig.h"

namespace tredlix {
PedalSetting FactoryPedalSetting(int pedalIndex) {
  PedalSetting setting;
  ApplyFactorySetting(pedalIndex, setting);
  return setting;
}

SimulatedDevice::SimulatedDevice(SimulatedDeviceState state) : state_(std::move(state)) {}

// The pedal count comes from the state and may be larger than the Settings array, hence the second
// limit. With 3 pedals, indexes 0 to 2 pass and 3 is refused.
bool SimulatedDevice::ValidPedal(std::uint8_t pedalIndex) const {
  return pedalIndex < std::min<int>(state_.Pedals, MaxPedals);
}

// The fault counts pedals from 1 and pedalIndex from 0, so a fault on pedal 2 applies to index 1.
// The lowest bit is flipped, storing 0x40 as 0x41; a second call for the same store would flip it
// back, so call this once per store.
void SimulatedDevice::ApplyChangedByte(int pedalIndex) {
  if (state_.ChangedByte && state_.ChangedByte->Pedal == pedalIndex + 1) {
    state_.Settings.at(static_cast<std::size_t>(pedalIndex))
        .CommonData.at(static_cast<std::size_t>(state_.ChangedByte->CommonDataIndex)) ^= 0x01;
  }
}

SimulatedDevice::Answer SimulatedDevice::Execute(const HidReport& request) {
  if (state_.Unresponsive) {
    return {};
  }
  const std::uint8_t command = request[CommandByte];
  const std::uint8_t pedal = request[PedalIndexByte];
  const std::uint8_t block = request[BlockNumberByte];
  HidReport reply{};
  reply[CommandByte] = command;
  const auto data = reply.begin() + ReplyDataByte;
  bool carriedOut = true;
  bool changed = false;

  switch (command) {
    case CommandReadVersion:
      reply[ReplyCountByte] = 3;
      data[0] = state_.VersionMajor;
      data[1] = state_.VersionMinor;
      data[2] = state_.VersionRevision;
      break;
    case CommandReadNumberOfPedals:
      reply[ReplyCountByte] = 1;
      data[0] = state_.Pedals;
      break;
    case CommandRestoreInitial:
      // With a wrong argument byte the loop below ends before its first pass, and the request is
      // refused with the settings untouched.
      carriedOut = request[RequestArgumentByte] == build::RestoreInitialArgument;
      for (int p = 0; carriedOut && p < std::min<int>(state_.Pedals, MaxPedals); ++p) {
        state_.Settings.at(static_cast<std::size_t>(p)) = FactoryPedalSetting(p);
        ApplyChangedByte(p);
      }
      changed = carriedOut;
      break;
    case CommandWritePedalSetting:
      carriedOut = ValidPedal(pedal);
      if (carriedOut) {
        PedalSetting& setting = state_.Settings.at(pedal);
        // The output mode comes first and the common data right behind it, the same order the read
        // command returns. The additional data is left as it was.
        setting.OutputMode = request[RequestSettingByte];
        std::copy_n(request.begin() + RequestSettingByte + 1, CommonDataSize, setting.CommonData.begin());
        ApplyChangedByte(pedal);
        // Set for a completed store even if the new values equal the old ones.
        changed = true;
      }
      break;
    case CommandReadPedalSetting:
      carriedOut = ValidPedal(pedal);
      if (carriedOut) {
        const PedalSetting& setting = state_.Settings.at(pedal);
        reply[ReplyCountByte] = 1 + CommonDataSize;
        data[0] = setting.OutputMode;
        std::copy(setting.CommonData.begin(), setting.CommonData.end(), data + 1);
      }
      break;
    case CommandReadPedalState:
      reply[ReplyCountByte] = 1;
      data[0] = state_.Pressed;
      break;
    case CommandWriteAdditionalData:
      // Both checks have to come before the copy, which works through plain iterators and has no
      // bounds check on the block's range.
      carriedOut = ValidPedal(pedal) && block < AdditionalDataBlockCount;
      if (carriedOut) {
        auto target = state_.Settings.at(pedal).AdditionalData.begin() +
                      static_cast<std::ptrdiff_t>(AdditionalDataBlockOffset(block));
        std::copy_n(request.begin() + RequestBlockByte, AdditionalDataBlockLength(block), target);
        changed = true;
      }
      break;
    case CommandReadAdditionalData:
      carriedOut = ValidPedal(pedal) && block < AdditionalDataBlockCount;
      if (carriedOut) {
        const auto source = state_.Settings.at(pedal).AdditionalData.begin() +
                            static_cast<std::ptrdiff_t>(AdditionalDataBlockOffset(block));
        reply[ReplyCountByte] = static_cast<std::uint8_t>(AdditionalDataBlockLength(block));
        std::copy_n(source, AdditionalDataBlockLength(block), data);
      }
      break;
    default:
      carriedOut = false;
      break;
  }
  if (!carriedOut) {
    // Clears the echoed command and anything else filled in so far, so a refusal carries nothing
    // but its code.
    reply = HidReport{};
    reply[CommandByte] = ReplyRefused;
  }
  return {reply, changed};
}

}  // namespace tredlix
