#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/PedalSetting.h"

namespace tredlix {

// One output or input report: byte 0 is the report ID, then 16 payload bytes.
inline constexpr std::size_t ReportSize = 17;
using HidReport = std::array<std::uint8_t, ReportSize>;

// Byte positions shared by requests and replies; byte 0 is the report ID.
inline constexpr std::size_t CommandByte = 1;         // a reply echoes the command here
inline constexpr std::size_t PedalIndexByte = 2;
inline constexpr std::size_t RequestArgumentByte = 2;  // restore-initial's argument
inline constexpr std::size_t BlockNumberByte = 3;
inline constexpr std::size_t RequestSettingByte = 3;   // output mode, then CommonData
inline constexpr std::size_t RequestBlockByte = 4;     // the additional-data block's bytes
inline constexpr std::size_t ReplyCountByte = 2;       // how many data bytes follow
inline constexpr std::size_t ReplyDataByte = 3;

inline constexpr std::int32_t CommandReadVersion = 0x90;
inline constexpr std::int32_t CommandReadNumberOfPedals = 0x91;
inline constexpr std::int32_t CommandRestoreInitial = 0x92;
inline constexpr std::int32_t CommandWritePedalSetting = 0x94;
inline constexpr std::int32_t CommandReadPedalSetting = 0x95;
inline constexpr std::int32_t CommandReadPedalState = 0x96;
inline constexpr std::int32_t CommandWriteAdditionalData = 0x97;
inline constexpr std::int32_t CommandReadAdditionalData = 0x98;

// Status codes of the transport, in the values the log has always shown.
inline constexpr std::uint32_t ErrorSuccess = 0;
inline constexpr std::uint32_t ErrorIoPending = 997;
inline constexpr std::uint32_t ErrorNoMoreItems = 259;
inline constexpr std::uint32_t WaitObject0 = 0;
inline constexpr std::uint32_t WaitTimeout = 258;
inline constexpr std::uint32_t WaitFailed = 0xFFFFFFFF;

// Longest wait for either half of one exchange.
inline constexpr std::uint32_t ExchangeHalfTimeoutMs = 3000;

// AdditionalData travels in five blocks: four of 13 bytes, the last of 11.
inline constexpr int AdditionalDataBlockCount = 5;
inline constexpr std::size_t AdditionalDataBlockStride = 13;
constexpr std::size_t AdditionalDataBlockOffset(int block) {
  return static_cast<std::size_t>(block) * AdditionalDataBlockStride;
}
constexpr std::size_t AdditionalDataBlockLength(int block) {
  return block < AdditionalDataBlockCount - 1 ? AdditionalDataBlockStride
                                              : AdditionalDataSize - AdditionalDataBlockOffset(block);
}

// The bytes a factory reset puts into a pedal's record; the other bytes keep their value.
struct InitialPedalSetting {
  std::uint8_t OutputMode = 0;
  std::uint8_t CommonData0 = 0;
  bool SetsCommonData1 = false;
  std::uint8_t CommonData1 = 0;
};
inline constexpr std::array<InitialPedalSetting, MaxPedals> InitialPedalSettings{{
    {ModeClick, 1, false, 0},        // left click
    {ModeKeyOutput, 0, true, 40},    // Enter
    {ModeClick, 2, false, 0},        // right click
    {ModeKeyOutput, 0, true, 80},    // left arrow
    {ModeKeyOutput, 0, true, 79},    // right arrow
}};
void ApplyInitialSetting(int pedalIndex, PedalSetting& setting);

// Shown (caption "ZORVEK Tredlix", warning icon, OK) whenever an exchange fails.
inline constexpr std::string_view CommunicationErrorMessage =
    "USB通信エラーが発生しました。\r\nフットスイッチの接続を確認し、[フットスイッチを見つける] ボタンをクリックして下さい。";

}  // namespace tredlix
