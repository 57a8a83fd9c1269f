#include "app/SimulatorStateWatch.h"

#include "device/SimulatorStateFile.h"

namespace tredlix {
namespace {

QString PathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The devices as the bus tells them apart; none while the file is missing. Nothing for a file
// that cannot be read, which says nothing about the devices.
std::optional<std::vector<std::string>> DevicePathsIn(const std::filesystem::path& stateFile) {
  std::error_code error;
  if (!std::filesystem::exists(stateFile, error) && !error) {
    return std::vector<std::string>{};
  }
  const SimulatorStateLoad load = LoadSimulatorState(stateFile);
  if (!load) {
    return std::nullopt;
  }
  std::vector<std::string> paths;
  for (const SimulatedDeviceState& device : *load) {
    paths.push_back(device.Path);
  }
  return paths;
}

}  // namespace

SimulatorStateWatch::SimulatorStateWatch(std::filesystem::path stateFile) : stateFile_(std::move(stateFile)) {
  devicePaths_ = DevicePathsIn(stateFile_).value_or(std::vector<std::string>{});
  // The file is replaced by a rename, which only its folder sees.
  const std::filesystem::path folder = stateFile_.parent_path().empty() ? "." : stateFile_.parent_path();
  watcher_.addPath(PathText(folder));
  WatchFile();
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &SimulatorStateWatch::Reread);
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &SimulatorStateWatch::Reread);
}

void SimulatorStateWatch::WatchFile() {
  const QString file = PathText(stateFile_);
  std::error_code error;
  if (!watcher_.files().contains(file) && std::filesystem::exists(stateFile_, error)) {
    watcher_.addPath(file);
  }
}

void SimulatorStateWatch::Reread() {
  WatchFile();
  std::optional<std::vector<std::string>> paths = DevicePathsIn(stateFile_);
  if (!paths || *paths == devicePaths_) {
    return;
  }
  devicePaths_ = std::move(*paths);
  emit DevicesChanged();
}

}  // namespace tredlix
