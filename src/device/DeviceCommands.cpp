#include "device/DeviceCommands.h"

#include <algorithm>

#include "model/FactorySettings.h"
#include "tredlix/BuildConfig.h"

namespace tredlix {
DeviceCommands::DeviceCommands(CommandExchange& exchange, ProcessState& state) : exchange_(exchange), state_(state) {}

void DeviceCommands::ReadVersionAndPedalCount(int slot) {
  const auto index = static_cast<std::size_t>(slot);
  const HidReport& reply = exchange_.InputPacketBuffer();
  // A failed query leaves an older reply in the buffer; it must not become this device's.
  const bool versionFailed = exchange_.Communicate(CommandReadVersion) == ExchangeResult::Failed;
  state_.VersionNumberMajor.at(index) = versionFailed ? 0 : reply[ReplyDataByte];
  state_.VersionNumberMinor.at(index) = versionFailed ? 0 : reply[ReplyDataByte + 1];
  state_.VersionNumberRevision.at(index) = versionFailed ? 0 : reply[ReplyDataByte + 2];
  const bool countFailed = exchange_.Communicate(CommandReadNumberOfPedals) == ExchangeResult::Failed;
  state_.NumberOfPedals.at(index) = countFailed ? 0 : reply[ReplyDataByte];
}

ExchangeResult DeviceCommands::ReadAllPedals(const PedalCallback& pedalRead) {
  for (int p = 0; p < PedalsOfSelectedDevice(); ++p) {
    state_.SelectedPedalNo = p;
    if (ReadPedal(p) == ExchangeResult::Failed) {
      return ExchangeResult::Failed;
    }
    if (pedalRead) {
      pedalRead(p);
    }
  }
  return ExchangeResult::Ok;
}

ExchangeResult DeviceCommands::ReadPedal(int pedalIndex) {
  PedalSetting& record = state_.Pedals.at(static_cast<std::size_t>(pedalIndex));
  HidReport& request = exchange_.OutputPacketBuffer();
  const HidReport& reply = exchange_.InputPacketBuffer();

  request[PedalIndexByte] = static_cast<std::uint8_t>(pedalIndex);
  if (exchange_.Communicate(CommandReadPedalSetting) == ExchangeResult::Failed) {
    return ExchangeResult::Failed;
  }
  record.OutputMode = reply[ReplyDataByte];
  std::copy_n(reply.begin() + ReplyDataByte + 1, CommonDataSize, record.CommonData.begin());
  if (record.OutputMode != ModeMultipleOutput) {
    return ExchangeResult::Ok;
  }
  request[PedalIndexByte] = static_cast<std::uint8_t>(pedalIndex);
  for (int block = 0; block < AdditionalDataBlockCount; ++block) {
    request[BlockNumberByte] = static_cast<std::uint8_t>(block);
    if (exchange_.Communicate(CommandReadAdditionalData) == ExchangeResult::Failed) {
      return ExchangeResult::Failed;
    }
    std::copy_n(reply.begin() + ReplyDataByte, AdditionalDataBlockLength(block),
                record.AdditionalData.begin() + static_cast<std::ptrdiff_t>(AdditionalDataBlockOffset(block)));
  }
  return ExchangeResult::Ok;
}

ExchangeResult DeviceCommands::WritePedal(int pedalIndex) {
  if (WritePedalSetting(pedalIndex) == ExchangeResult::Failed) {
    return ExchangeResult::Failed;
  }
  const PedalSetting& record = state_.Pedals.at(static_cast<std::size_t>(pedalIndex));
  if (record.OutputMode != ModeMultipleOutput) {
    return ExchangeResult::Ok;
  }
  HidReport& request = exchange_.OutputPacketBuffer();
  request[PedalIndexByte] = static_cast<std::uint8_t>(pedalIndex);
  for (int block = 0; block < AdditionalDataBlockCount; ++block) {
    request[BlockNumberByte] = static_cast<std::uint8_t>(block);
    const auto first = record.AdditionalData.begin() + static_cast<std::ptrdiff_t>(AdditionalDataBlockOffset(block));
    std::copy_n(first, AdditionalDataBlockLength(block), request.begin() + RequestBlockByte);
    if (exchange_.Communicate(CommandWriteAdditionalData) == ExchangeResult::Failed) {
      return ExchangeResult::Failed;
    }
  }
  return ExchangeResult::Ok;
}

std::optional<std::vector<ByteDifference>> DeviceCommands::ReadBackDifferences(int pedalIndex,
                                                                               const PedalSetting& written) {
  if (ReadPedal(pedalIndex) == ExchangeResult::Failed) {
    return std::nullopt;
  }
  return DefinedByteDifferences(written, state_.Pedals.at(static_cast<std::size_t>(pedalIndex)));
}

ExchangeResult DeviceCommands::WritePedalSetting(int pedalIndex) {
  const PedalSetting& record = state_.Pedals.at(static_cast<std::size_t>(pedalIndex));
  HidReport& request = exchange_.OutputPacketBuffer();
  request[PedalIndexByte] = static_cast<std::uint8_t>(pedalIndex);
  request[RequestSettingByte] = record.OutputMode;
  std::copy(record.CommonData.begin(), record.CommonData.end(), request.begin() + RequestSettingByte + 1);
  return exchange_.Communicate(CommandWritePedalSetting);
}

ExchangeResult DeviceCommands::FactoryReset(const PedalCallback& pedalReset) {
  for (int p = 0; p < PedalsOfSelectedDevice(); ++p) {
    state_.SelectedPedalNo = p;
    ApplyFactorySetting(p, state_.Pedals.at(static_cast<std::size_t>(p)));
    if (pedalReset) {
      pedalReset(p);
    }
    if (WritePedalSetting(p) == ExchangeResult::Failed) {
      return ExchangeResult::Failed;
    }
  }
  exchange_.OutputPacketBuffer()[RequestArgumentByte] = build::RestoreInitialArgument;
  return exchange_.Communicate(CommandRestoreInitial);
}

std::optional<std::uint8_t> DeviceCommands::ReadPressedPedals() {
  if (exchange_.Communicate(CommandReadPedalState) == ExchangeResult::Failed) {
    return std::nullopt;
  }
  return exchange_.InputPacketBuffer()[ReplyDataByte];
}

int DeviceCommands::PedalsOfSelectedDevice() const {
  // A device may claim more pedals than there are records; the extra ones are never touched.
  return std::min<int>(state_.SelectedNumberOfPedals(), MaxPedals);
}

}  // namespace tredlix
