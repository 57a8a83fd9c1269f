#pragma once

#include <string>

namespace tredlix::cli {

// The tool's own texts; the device and settings file layers give the others.
std::string NoDeviceFoundMessage();
std::string EnumerationFailedMessage();
std::string NoSuchDeviceMessage(int deviceNumber, int deviceCount);
std::string AccessDeniedMessage(int deviceNumber);
std::string NoUsableVersionMessage(int deviceNumber);
std::string CommunicationFailedMessage();
std::string NoSuchPedalMessage(int pedalNumber, int pedalCount);
std::string ModeNotWritableMessage(const std::string& path, int outputMode);
std::string FileErrorMessage(const std::string& path, const std::string& systemError);
std::string ConfirmationNeedsTerminalMessage();
std::string FactoryResetQuestion(int deviceNumber);
std::string FactoryResetCancelledMessage();
std::string FactoryResetDoneMessage();
std::string FactoryResetFailedMessage();
std::string OutputFailedMessage();

}  // namespace tredlix::cli
