#include "cli/CliMessages.h"

namespace tredlix::cli {

std::string NoDeviceFoundMessage() { return "No Tredlix foot pedal was found. Connect one and try again."; }

std::string EnumerationFailedMessage() { return "The list of connected HID devices could not be read."; }

std::string NoSuchDeviceMessage(int deviceNumber, int deviceCount) {
  return "There is no device " + std::to_string(deviceNumber) + ": " + std::to_string(deviceCount) +
         (deviceCount == 1 ? " device was" : " devices were") + " found.";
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
  return "There is no pedal " + std::to_string(pedalNumber) + ": the device has " + std::to_string(pedalCount) +
         (pedalCount == 1 ? " pedal." : " pedals.");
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

}  // namespace tredlix::cli
