#include "cli/CliMessages.h"

#include <span>

#include "model/PedalDescription.h"
#include "settingsfile/HexDigits.h"

namespace tredlix::cli {

namespace {

std::string DevicesFound(int deviceCount) {
  return std::to_string(deviceCount) + (deviceCount == 1 ? " device was" : " devices were") + " found.";
}

std::string PedalCount(int pedalCount) { return std::to_string(pedalCount) + (pedalCount == 1 ? " pedal" : " pedals"); }

std::string DifferenceText(const ByteDifference& difference) {
  std::string where;
  switch (difference.Field) {
    case RecordField::OutputMode:
      where = "output mode";
      break;
    case RecordField::CommonData:
      where = "common data byte " + std::to_string(difference.Index);
      break;
    case RecordField::AdditionalData:
      where = "additional data byte " + std::to_string(difference.Index);
      break;
  }
  return where + " written " + UpperHex(std::span(&difference.Written, 1)) + ", read " +
         UpperHex(std::span(&difference.Read, 1));
}

std::string JoinedNumbers(const std::vector<int>& numbers) {
  std::string text;
  for (const int number : numbers) {
    if (!text.empty()) text += ", ";
    text += std::to_string(number);
  }
  return text;
}

}  // namespace

std::string NoDeviceFoundMessage() { return "No Tredlix foot pedal was found. Connect one and try again."; }

std::string EnumerationFailedMessage() { return "The list of connected HID devices could not be read."; }

std::string NoSuchDeviceMessage(const std::string& deviceNumber, int deviceCount) {
  return "There is no device " + deviceNumber + ": " + DevicesFound(deviceCount);
}

std::string NoDeviceNamedMessage(const std::string& device, int deviceCount) {
  return "No device has the path or serial number '" + device + "': " + DevicesFound(deviceCount);
}

std::string SeveralDevicesNamedMessage(const std::string& device, const std::vector<int>& deviceNumbers) {
  return "'" + device + "' names more than one device (" + JoinedNumbers(deviceNumbers) +
         "); give the device path instead.";
}

std::string AccessDeniedMessage(int deviceNumber) {
  return "Device " + std::to_string(deviceNumber) +
         " is connected, but you have no permission to open it.\n"
         "Run 'tredlixctl udev-rule' for the udev rule that gives the logged-in user access.";
}

std::string NoUsableVersionMessage(int deviceNumber) {
  return "Device " + std::to_string(deviceNumber) + " reports no firmware version this tool can work with.";
}

std::string CommunicationFailedMessage() {
  return "The USB exchange with the foot pedal failed. Check that it is connected and run the command again.";
}

std::string NoSuchPedalMessage(int pedalNumber, int pedalCount) {
  return "There is no pedal " + std::to_string(pedalNumber) + ": the device has " + PedalCount(pedalCount) + ".";
}

std::string ModeNotWritableMessage(const std::string& path, int outputMode) {
  return path + ": output mode " + std::to_string(outputMode) + " cannot be written to a pedal (modes 0 to 10 only).";
}

std::string FileErrorMessage(const std::string& path, const std::string& systemError) {
  return path + ": " + systemError;
}

std::string ConfirmationNeedsTerminalMessage() {
  return "Not restoring the factory settings without confirmation: run on a terminal or add --yes.";
}

std::string FactoryResetQuestion(int deviceNumber) {
  return "Restore the factory settings of every pedal of device " + std::to_string(deviceNumber) + "? [y/N] ";
}

std::string FactoryResetCancelledMessage() { return "Cancelled; nothing was changed."; }

std::string FactoryResetDoneMessage() { return "The factory settings are restored."; }

std::string FactoryResetFailedMessage() { return "The factory settings could not be restored."; }

std::string OutputFailedMessage() { return "tredlixctl: the output could not be written."; }

std::string PedalLabel(int pedalIndex, int pedalCount, Language language) {
  return "pedal " + std::to_string(pedalIndex + 1) + " (" + GetPedalName(pedalIndex, pedalCount, language) + ")";
}

std::string ReadsBackOtherwiseMessage(int pedalIndex, int pedalCount, int outputMode,
                                      const std::vector<ByteDifference>& differences, Language language) {
  std::string text = "The device holds something other than what was written to " +
                     PedalLabel(pedalIndex, pedalCount, language) + " in output mode " + std::to_string(outputMode) +
                     ": ";
  for (std::size_t i = 0; i < differences.size(); ++i) {
    if (i > 0) text += "; ";
    text += DifferenceText(differences[i]);
  }
  return text + ".";
}

std::string FileExistsMessage(const std::string& path) {
  return path + ": a backup file is already there; add --force to replace it.";
}

std::string NothingWrittenMessage() { return "Nothing was written."; }

std::string EarlierFileRemovedMessage(const std::string& path) {
  return path + ": removed, a file of the earlier backup.";
}

std::string DanglingLinkMessage(const std::string& path, const std::string& linkTarget) {
  return path + ": a symbolic link to " + linkTarget + ", which does not exist.";
}

std::string SeveralFilesForPedalMessage(int pedalNumber, const std::vector<std::string>& paths) {
  std::string text = "More than one file is for pedal " + std::to_string(pedalNumber) + ":";
  for (const std::string& path : paths) text += " " + path;
  return text;
}

std::string NoFileForPedalMessage(int pedalIndex, int pedalCount, const std::string& folder, Language language) {
  std::string label = PedalLabel(pedalIndex, pedalCount, language);
  label[0] = 'P';
  return label + " has no file in " + folder + ".";
}

std::string FileForMissingPedalMessage(const std::string& path, int pedalNumber, int pedalCount) {
  return path + ": the file is for pedal " + std::to_string(pedalNumber) + ", but the device has " +
         PedalCount(pedalCount) + ".";
}

std::string NotSavedTogetherMessage(const std::vector<std::string>& filesWithTimes) {
  std::string text = "The files were not saved by one backup:";
  for (const std::string& file : filesWithTimes) text += " " + file;
  return text;
}

std::string RestoreStoppedMessage(int pedalIndex, int pedalCount, const std::vector<int>& writtenPedalNumbers,
                                  Language language) {
  std::string label = PedalLabel(pedalIndex, pedalCount, language);
  label[0] = 'P';
  std::string written = "no pedal was written";
  if (writtenPedalNumbers.size() == 1) written = "pedal " + JoinedNumbers(writtenPedalNumbers) + " was written";
  if (writtenPedalNumbers.size() > 1) written = "pedals " + JoinedNumbers(writtenPedalNumbers) + " were written";
  return label + " could not be written; " + written + " before it.";
}

std::string RestoreIncompleteMessage() {
  return "Nothing was written: add --partial to write the pedals that have a file all the same.";
}

}  // namespace tredlix::cli
