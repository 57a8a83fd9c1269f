/*
 * Turns readiness of the source's descriptor into at most one DevicesChanged per batch of events.
 */
#include "app/HidrawEventWatch.h"

namespace tredlix {

// The notifier needs the source's descriptor, so source_ must stay declared before notifier_.
HidrawEventWatch::HidrawEventWatch(std::unique_ptr<HidrawEventSource> source)
    : source_(std::move(source)), notifier_(source_->Descriptor(), QSocketNotifier::Read) {
  connect(&notifier_, &QSocketNotifier::activated, this, &HidrawEventWatch::ReadEvents);
}

void HidrawEventWatch::ReadEvents() {
  bool pedalPlugged = false;
  while (const std::optional<HidrawEvent> event = source_->NextEvent()) {
    pedalPlugged = pedalPlugged || IsPedalPlugEvent(*event);
  }
  if (pedalPlugged) {
    emit DevicesChanged();
  }
}

}  // namespace tredlix
