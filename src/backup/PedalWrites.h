#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "device/DeviceCommands.h"
#include "model/PedalSetting.h"

namespace tredlix {

// Where pedals are written: a device, or the window's try-out, which sends nothing.
class PedalWriter {
 public:
  virtual ~PedalWriter() = default;
  virtual DeviceResult<void> WritePedal(int pedal, const PedalSetting& setting) = 0;
  virtual DeviceResult<PedalReadBack> ReadBack(int pedal, const PedalSetting& written) = 0;
};

struct PedalWrite {
  int Pedal = 0;  // from 0
  PedalSetting Setting;
};

enum class PedalWriteOutcome { Written, ReadsBackOtherwise, ExchangeFailed };

struct PedalWriteResult {
  int Pedal = 0;
  PedalWriteOutcome Outcome = PedalWriteOutcome::Written;
  PedalSetting Written;
  // What the pedal holds when it was read back; its differences when it reads back otherwise.
  PedalReadBack ReadBack;
};

// Reads back a pedal just written and compares what the written mode defines.
PedalWriteResult ReadBackWrittenPedal(PedalWriter& writer, const PedalWrite& written);

// Writes the pedal, then, when asked, reads it back and compares what the written mode defines:
// a pedal whose memory fails keeps other bytes than it was sent, and only a read tells.
PedalWriteResult WriteOnePedal(PedalWriter& writer, const PedalWrite& write, bool verify);

struct PedalWrites {
  std::vector<PedalWriteResult> Results;  // one per pedal reached, in order
  bool Cancelled = false;

  // The last pedal reached failed its exchange, which stopped the rest.
  bool StoppedByFailedExchange() const {
    return !Results.empty() && Results.back().Outcome == PedalWriteOutcome::ExchangeFailed;
  }
};

// Asked before each pedal after the first, with the number written so far: whether to go on.
using GoOnAsked = std::function<bool(std::size_t written)>;

// Writes one pedal after the other. A pedal that reads back otherwise does not keep the others
// from being written; a failed exchange stops the rest, and so does a no from goOn.
PedalWrites WritePedals(PedalWriter& writer, const std::vector<PedalWrite>& writes, bool verify,
                        const GoOnAsked& goOn = {});

// The writes that would change what the pedals hold: those whose setting differs from the
// current one in a byte the new setting's mode defines.
std::vector<PedalWrite> ChangingWrites(const std::vector<PedalSetting>& current, const std::vector<PedalWrite>& writes);

}  // namespace tredlix
