#pragma once

#include <QFileSystemWatcher>
#include <filesystem>
#include <string>
#include <vector>

#include "app/DeviceChangeWatch.h"

namespace tredlix {

// The simulated devices count as plugged in or out when the state file gains or loses a
// device; the settings the window writes into it change nothing here.
class SimulatorStateWatch : public DeviceChangeWatch {
  Q_OBJECT

 public:
  explicit SimulatorStateWatch(std::filesystem::path stateFile);

 private:
  void Reread();
  void WatchFile();

  std::filesystem::path stateFile_;
  QFileSystemWatcher watcher_;
  std::vector<std::string> devicePaths_;
};

}  // namespace tredlix
