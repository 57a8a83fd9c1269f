// Description text and decode/encode round trip of one record per output mode.
#include <benchmark/benchmark.h>

#include <array>

#include "model/NormalizeSetting.h"
#include "model/PedalDescription.h"

namespace {

using tredlix::PedalSetting;

// CommonData is a fixed-size array, so a shorter list in Sample leaves the bytes after it zero;
// {0x05} means 0x05 followed by zeros.
PedalSetting Record(std::uint8_t mode, std::array<std::uint8_t, tredlix::CommonDataSize> commonData) {
  PedalSetting setting;
  setting.OutputMode = mode;
  setting.CommonData = commonData;
  return setting;
}

// A typical valid record per mode; mode 9 carries all ten outputs with six keys each.
PedalSetting Sample(std::uint8_t mode) {
  switch (mode) {
    case 0:
      return Record(0, {0x03, 0x04});
    case 1:
      return Record(1, {0x05});
    case 2:
      return Record(2, {0x02, 0x1E, 0x01, 0x32});
    case 3:
      return Record(3, {0x02, 0x01});
    case 4:
      return Record(4, {0x02, 0x02, 0x00, 0x0F, 0x00, 0x0F});
    case 5:
      return Record(5, {0x01, 0x4F, 0x00, 0x0A, 0x00, 0x0A, 0x01, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x64});
    case 6:
      return Record(6, {0xFF, 0xFF, 0x00, 0x64, 0x00, 0x02, 0x01, 0x00, 0x05, 0x00, 0x64, 0x01, 0xF4});
    case 7:
      return Record(7, {0xFF, 0x00, 0x03, 0x00, 0x07, 0x01, 0x00, 0x00, 0x00, 0x03, 0x05, 0xDC});
    case 8:
      return Record(8, {0x04, 0x04, 0x57, 0x00, 0x01, 0x02, 0x00, 0x00, 0x03, 0xE7, 0x07, 0xD0});
    case 9: {
      PedalSetting setting = Record(9, {0x2C, 0xE8, 0x13, 0x8A, 0x00, 0x03, 0x0F, 0x04, 0x05, 0x06, 0x07, 0x08, 0xE9});
      for (std::size_t i = 0; i < tredlix::AdditionalDataSize; ++i) {
        // Every seventh byte, from index 0, is 0x81 and the others rise with the index: index 1
        // gives 0x05, index 8 gives 0x0C.
        setting.AdditionalData[i] = static_cast<std::uint8_t>(i % 7 == 0 ? 0x81 : 0x04 + i % 200);
      }
      return setting;
    }
    // The benchmarks' mode 10 arrives here, as would any mode without a case of its own.
    default:
      return Record(10, {0x03, 0x02, 0x04, 0x00, 0xE9});
  }
}

// The sample is built before the loop, so the timing covers only making the Japanese text.
void BM_PedalContents(benchmark::State& state) {
  const PedalSetting setting = Sample(static_cast<std::uint8_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(tredlix::PedalContents(setting, tredlix::Language::Japanese));
  }
}
BENCHMARK(BM_PedalContents)->DenseRange(0, 10)->ArgName("mode");

void BM_DecodeEncodeRoundTrip(benchmark::State& state) {
  const PedalSetting sample = Sample(static_cast<std::uint8_t>(state.range(0)));
  for (auto _ : state) {
    // NormalizeAsConfirmed works on the setting it is given, so each pass needs a fresh copy;
    // otherwise later passes would time a record that is already normalized. The copy is part of
    // the measured time.
    PedalSetting setting = sample;
    benchmark::DoNotOptimize(tredlix::NormalizeAsConfirmed(setting));
    // The changed record is kept as well as the return value, so the compiler cannot drop the
    // writes to it.
    benchmark::DoNotOptimize(setting);
  }
}
BENCHMARK(BM_DecodeEncodeRoundTrip)->DenseRange(0, 10)->ArgName("mode");

}  // namespace
