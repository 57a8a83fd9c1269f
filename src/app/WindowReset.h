#pragma once

namespace tredlix {

class MainWindowView;
class PedalStatePoll;

// After a failed exchange: the window without a device, an empty device list and
// no poll, so that the user finds the devices again.
void ResetWindowAfterFailure(MainWindowView& view, PedalStatePoll& poll);

}  // namespace tredlix
