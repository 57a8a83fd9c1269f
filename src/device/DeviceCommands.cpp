/*
 * Turns pedal operations into request and reply exchanges and unpacks the replies. Calls go
 * through the one CommandExchange, and a failed exchange ends the operation with its error,
 * without undoing what was already sent. A setting travels as a mode byte followed by its common
 * data; only ModeMultipleOutput adds the additional data, block by block, in both directions.
 * Pedal indices are narrowed to one byte, so they must be in range before they get here.
 */
#include "device/DeviceCommands.h"

#include <algorithm>
#include <span>

#include "model/FactorySettings.h"
#include "tredlix/BuildConfig.h"

namespace tredlix {
namespace {

RequestArguments ForPedal(int pedal) {
  return RequestArguments().Set(PedalIndexByte, static_cast<std::uint8_t>(pedal));
}

}  // namespace

DeviceCommands::DeviceCommands(CommandExchange& exchange) : exchange_(exchange) {}

DeviceResult<FirmwareVersion> DeviceCommands::ReadFirmwareVersion(DeviceSlot device) {
  const auto reply = exchange_.Exchange(device, CommandReadVersion);
  if (!reply) {
    return Fail(reply.Error());
  }
  // The three version numbers are reply bytes 3, 4 and 5, in that order.
  return FirmwareVersion{(*reply)[ReplyDataByte], (*reply)[ReplyDataByte + 1], (*reply)[ReplyDataByte + 2]};
}

DeviceResult<int> DeviceCommands::ReadPedalCount(DeviceSlot device) {
  const auto reply = exchange_.Exchange(device, CommandReadNumberOfPedals);
  if (!reply) {
    return Fail(reply.Error());
  }
  // The raw byte, so 0 to 255 is possible; limiting it is left to PedalsWorkedWith when the count
  // is used.
  return int{(*reply)[ReplyDataByte]};
}

DeviceResult<PedalSetting> DeviceCommands::ReadPedal(DeviceSlot device, int pedal) {
  const auto reply = exchange_.Exchange(device, CommandReadPedalSetting, ForPedal(pedal));
  if (!reply) {
    return Fail(reply.Error());
  }
  PedalSetting setting;
  setting.OutputMode = (*reply)[ReplyDataByte];
  // The mode took reply byte 3, so the common data starts at byte 4.
  std::copy_n(reply->begin() + ReplyDataByte + 1, CommonDataSize, setting.CommonData.begin());
  // Other modes cost one exchange, and AdditionalData stays as a fresh PedalSetting has it.
  if (setting.OutputMode != ModeMultipleOutput) {
    return setting;
  }
  for (int block = 0; block < AdditionalDataBlockCount; ++block) {
    const auto blockReply = exchange_.Exchange(device, CommandReadAdditionalData,
                                               ForPedal(pedal).Set(BlockNumberByte, static_cast<std::uint8_t>(block)));
    if (!blockReply) {
      return Fail(blockReply.Error());
    }
    // The offset places each block: block 1 fills bytes 13 to 25, and the last, block 4, starts at
    // 52 and is shorter. In the reply a full block occupies bytes 3 to 15.
    std::copy_n(blockReply->begin() + ReplyDataByte, AdditionalDataBlockLength(block),
                setting.AdditionalData.begin() + static_cast<std::ptrdiff_t>(AdditionalDataBlockOffset(block)));
  }
  return setting;
}

DeviceResult<std::vector<PedalSetting>> DeviceCommands::ReadPedals(DeviceSlot device, int pedalCount) {
  std::vector<PedalSetting> settings;
  // The clamp bounds the loop: a count of 8 reads pedals 0 to 4, and a count of 0 gives an empty
  // list without any exchange.
  for (int pedal = 0; pedal < PedalsWorkedWith(pedalCount); ++pedal) {
    auto setting = ReadPedal(device, pedal);
    if (!setting) {
      return Fail(setting.Error());
    }
    settings.push_back(*setting);
  }
  return settings;
}

DeviceResult<void> DeviceCommands::WritePedal(DeviceSlot device, int pedal, const PedalSetting& setting) {
  // The mode and common data go first. `written` then carries either the failure or the finished
  // success of a mode that has no additional data.
  if (auto written = WriteSetting(device, pedal, setting); !written || setting.OutputMode != ModeMultipleOutput) {
    return written;
  }
  for (int block = 0; block < AdditionalDataBlockCount; ++block) {
    const auto bytes =
        std::span(setting.AdditionalData).subspan(AdditionalDataBlockOffset(block), AdditionalDataBlockLength(block));
    // A full block fills request bytes 4 to 16, exactly up to the end of the 17-byte report. If a
    // block fails, the setting and the earlier blocks have already been sent.
    const auto reply = exchange_.Exchange(
        device, CommandWriteAdditionalData,
        ForPedal(pedal).Set(BlockNumberByte, static_cast<std::uint8_t>(block)).Set(RequestBlockByte, bytes));
    if (!reply) {
      return Fail(reply.Error());
    }
  }
  return {};
}

DeviceResult<PedalReadBack> DeviceCommands::ReadBack(DeviceSlot device, int pedal, const PedalSetting& written) {
  auto held = ReadPedal(device, pedal);
  if (!held) {
    return Fail(held.Error());
  }
  // A mismatch is not a failure: the result succeeds and the caller has to look at Differences.
  // Only an exchange that fails gives an error.
  return PedalReadBack{*held, DefinedByteDifferences(written, *held)};
}

DeviceResult<void> DeviceCommands::WriteSetting(DeviceSlot device, int pedal, const PedalSetting& setting) {
  const auto reply = exchange_.Exchange(
      device, CommandWritePedalSetting,
      ForPedal(pedal).Set(RequestSettingByte, setting.OutputMode).Set(RequestSettingByte + 1, setting.CommonData));
  if (!reply) {
    return Fail(reply.Error());
  }
  return {};
}

DeviceResult<std::vector<PedalSetting>> DeviceCommands::RestoreFactorySettings(DeviceSlot device,
                                                                               std::vector<PedalSetting> held) {
  std::vector<PedalSetting> factory = WithFactorySettings(std::move(held));
  for (std::size_t pedal = 0; pedal < factory.size(); ++pedal) {
    // WriteSetting rather than WritePedal, so no additional-data blocks are sent here, whatever
    // the mode.
    if (auto written = WriteSetting(device, static_cast<int>(pedal), factory[pedal]); !written) {
      return Fail(written.Error());
    }
  }
  // Sent only after every pedal has been written; an earlier failure returns before the device is
  // told to restore. The argument sits in byte 2, where pedal commands carry their index.
  const auto reply = exchange_.Exchange(device, CommandRestoreInitial,
                                        RequestArguments().Set(RequestArgumentByte, build::RestoreInitialArgument));
  if (!reply) {
    return Fail(reply.Error());
  }
  return factory;
}

DeviceResult<std::uint8_t> DeviceCommands::ReadPressedPedals(DeviceSlot device) {
  const auto reply = exchange_.Exchange(device, CommandReadPedalState);
  if (!reply) {
    return Fail(reply.Error());
  }
  return (*reply)[ReplyDataByte];
}

int PedalsWorkedWith(int pedalCount) { return std::clamp(pedalCount, 0, MaxPedals); }

}  // namespace tredlix
