#pragma once

#include <QString>
#include <vector>

#include "model/FirmwareGate.h"
#include "model/PedalSetting.h"
#include "model/RecordComparison.h"

namespace tredlix {

// The main window's fixed texts and the texts that depend on the pedal count.
namespace texts {

QString FindButton();
QString PedalNamePlaceholder();  // a label before a device is chosen
QString MissingPedal();          // a column of a pedal the device lacks

// Discovery's outcome: no device (a message box), a device list entry, the count found.
QString NoDevice();
QString DeviceListEntry(int slot, int pedalCount);
QString DevicesFound(int deviceCount);

// Why the window cannot work with a chosen device; empty where it says nothing (no usable version).
QString DeviceRefusal(DeviceAcceptance acceptance, int pedalCount);

// Whenever an exchange with the device fails.
QString CommunicationError();
// After a discovery that found a device the user may not open (Linux).
QString NoPermissionToOpen();

// A written pedal read back holds other bytes than were written to it.
QString ReadsBackOtherwise(const QString& pedalName, int outputMode, const std::vector<ByteDifference>& differences);

QString StartGuidance();      // after load
QString TryOutOffGuidance();  // after leaving try-out mode, and after a refused single device
QString TryOutGuidance();
QString OtherDeviceGuidance();  // after a refused device while several are listed

// The guidance shown once a device has been read.
QString SelectedDeviceGuidance(bool onlyDevice, int pedalCount);

QString FactoryResetQuestion();
QString FactoryResetDone();
QString FactoryResetFailed();

QString QuickStartGuide();
QString Manual();
QString VersionInformation();

// A pedal's position name at this pedal count, and the description of a setting, in the window's
// language.
QString PedalName(int pedalNo, int numberOfPedals);
QString PedalDescription(const PedalSetting& setting);

// Texts of one pedal's controls and menu items; k is the pedal index plus 1.
struct PedalTexts {
  QString Label;
  QString StandardButton;
  QString AdvancedButton;
  QString WriteMenuItem;
  QString SaveMenuItem;
};
PedalTexts ForPedal(int pedalNo, int numberOfPedals);

// Submenu items 2 and 3 before a device is chosen.
QString UnnamedWriteMenuItem(int pedalNo);
QString UnnamedSaveMenuItem(int pedalNo);

}  // namespace texts
}  // namespace tredlix
