/*
 * Writes settings to pedals through a PedalWriter and records for each pedal reached how it went.
 * WritePedals runs the list through WriteOnePedal, which calls ReadBackWrittenPedal when
 * verification is asked for. ChangingWrites can shorten the list beforehand. Failures are not
 * thrown but stand in the results, so a caller has to look at the outcomes.
 */
#include "backup/PedalWrites.h"

#include <utility>

#include "model/RecordComparison.h"

namespace tredlix {

PedalWriteResult ReadBackWrittenPedal(PedalWriter& writer, const PedalWrite& written) {
  // Starts as a success with the sent setting as its read-back. If the exchange below fails,
  // ReadBack still holds that sent setting and says nothing about the pedal.
  PedalWriteResult result{written.Pedal, PedalWriteOutcome::Written, written.Setting, {written.Setting, {}}};
  auto readBack = writer.ReadBack(written.Pedal, written.Setting);
  if (!readBack) {
    result.Outcome = PedalWriteOutcome::ExchangeFailed;
    return result;
  }
  result.ReadBack = std::move(*readBack);
  if (!result.ReadBack.Differences.empty()) result.Outcome = PedalWriteOutcome::ReadsBackOtherwise;
  return result;
}

PedalWriteResult WriteOnePedal(PedalWriter& writer, const PedalWrite& write, bool verify) {
  if (!writer.WritePedal(write.Pedal, write.Setting)) {
    return {write.Pedal, PedalWriteOutcome::ExchangeFailed, write.Setting, {write.Setting, {}}};
  }
  // Without verification, Written means only that the write exchange succeeded.
  if (!verify) return {write.Pedal, PedalWriteOutcome::Written, write.Setting, {write.Setting, {}}};
  return ReadBackWrittenPedal(writer, write);
}

PedalWrites WritePedals(PedalWriter& writer, const std::vector<PedalWrite>& writes, bool verify,
                        const GoOnAsked& goOn) {
  PedalWrites done;
  for (const PedalWrite& write : writes) {
    // goOn may be empty, and it is not asked before the first pedal. For three writes it is called
    // with 1 and then with 2; a no at 2 leaves two results and sets Cancelled.
    if (!done.Results.empty() && goOn && !goOn(done.Results.size())) {
      done.Cancelled = true;
      break;
    }
    done.Results.push_back(WriteOnePedal(writer, write, verify));
    // Tested after the result is stored, since StoppedByFailedExchange looks at the last one.
    if (done.Results.back().Outcome == PedalWriteOutcome::ExchangeFailed) break;
  }
  return done;
}

std::vector<PedalWrite> ChangingWrites(const std::vector<PedalSetting>& current,
                                       const std::vector<PedalWrite>& writes) {
  std::vector<PedalWrite> changing;
  for (const PedalWrite& write : writes) {
    const auto pedal = static_cast<std::size_t>(write.Pedal);
    // A pedal with no current setting to compare is kept as changing. The size test must come
    // first, as it guards the index; a negative pedal number becomes a huge one in the cast and is
    // caught by it too.
    if (pedal >= current.size() || !DefinedByteDifferences(write.Setting, current[pedal]).empty()) {
      changing.push_back(write);
    }
  }
  return changing;
}

}  // namespace tredlix
