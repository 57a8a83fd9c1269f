#pragma once

#include <QObject>
#include <memory>

namespace tredlix {

class DebugLog;

// Says when pedals may have been plugged in or out, without asking the bus over and over.
class DeviceChangeWatch : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  void DevicesChanged();
};

// The watch of where discovery looks: the simulator's state file when one is named, the
// system's device events otherwise; none where the platform offers no watch of ours.
std::unique_ptr<DeviceChangeWatch> WatchDeviceChanges(const DebugLog& log);
// The system's part of the above, one implementation per platform.
std::unique_ptr<DeviceChangeWatch> WatchSystemDeviceChanges(const DebugLog& log);

}  // namespace tredlix
