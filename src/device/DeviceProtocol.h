#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/PedalSetting.h"

namespace tredlix {

// One output or input report: byte 0 is the report ID, then 16 payload bytes.
inline constexpr std::size_t ReportSize = 17;
using HidReport = std::array<std::uint8_t, ReportSize>;

// Byte positions shared by requests and replies; byte 0 is the report ID.
inline constexpr std::size_t CommandByte = 1;  // a reply echoes the command here
inline constexpr std::size_t PedalIndexByte = 2;
inline constexpr std::size_t RequestArgumentByte = 2;  // restore-initial's argument
inline constexpr std::size_t BlockNumberByte = 3;
inline constexpr std::size_t RequestSettingByte = 3;  // output mode, then CommonData
inline constexpr std::size_t RequestBlockByte = 4;    // the additional-data block's bytes
inline constexpr std::size_t ReplyCountByte = 2;      // how many data bytes follow
inline constexpr std::size_t ReplyDataByte = 3;

// The argument bytes one request sets. The exchange sends every other byte as the request before
// left it: the device ignores them, and what it is sent stays the same from release to release.
class RequestArguments {
 public:
  RequestArguments& Set(std::size_t byte, std::uint8_t value) {
    bytes_.at(byte) = value;
    set_.set(byte);
    return *this;
  }
  RequestArguments& Set(std::size_t first, std::span<const std::uint8_t> values) {
    for (const std::uint8_t value : values) {
      Set(first++, value);
    }
    return *this;
  }
  void WriteInto(HidReport& report) const {
    for (std::size_t byte = 0; byte < ReportSize; ++byte) {
      if (set_.test(byte)) {
        report[byte] = bytes_[byte];
      }
    }
  }

 private:
  HidReport bytes_{};
  std::bitset<ReportSize> set_;
};

inline constexpr std::int32_t CommandReadVersion = 0x90;
inline constexpr std::int32_t CommandReadNumberOfPedals = 0x91;
inline constexpr std::int32_t CommandRestoreInitial = 0x92;
inline constexpr std::int32_t CommandWritePedalSetting = 0x94;
inline constexpr std::int32_t CommandReadPedalSetting = 0x95;
inline constexpr std::int32_t CommandReadPedalState = 0x96;
inline constexpr std::int32_t CommandWriteAdditionalData = 0x97;
inline constexpr std::int32_t CommandReadAdditionalData = 0x98;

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

}  // namespace tredlix
