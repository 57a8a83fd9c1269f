#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "model/FirmwareGate.h"
#include "text/Language.h"

#include "model/RecordComparison.h"

namespace tredlix::cli {

// The tool's own texts; the device and settings file layers give the others.
std::string NoDeviceFoundMessage(Language language);
std::string EnumerationFailedMessage(Language language);
std::string NoSuchDeviceMessage(const std::string& deviceNumber, int deviceCount, Language language);
std::string NoDeviceNamedMessage(const std::string& device, int deviceCount, Language language);
std::string SeveralDevicesNamedMessage(const std::string& device, const std::vector<int>& deviceNumbers,
                                       Language language);
std::string AccessDeniedMessage(int deviceNumber, Language language);
// Why the tool cannot work with a device of a known generation or pedal count.
std::string DeviceRefusalMessage(DeviceAcceptance acceptance, int pedalCount, Language language);
std::string NoUsableVersionMessage(int deviceNumber, Language language);
std::string CommunicationFailedMessage(Language language);
std::string NoSuchPedalMessage(int pedalNumber, int pedalCount, Language language);
std::string ModeNotWritableMessage(const std::string& path, int outputMode, Language language);
// The path and why it could not be read or written: the file layer's refusal, else the system's reason.
std::string FileErrorMessage(const std::string& path, const std::error_code& error, Language language);
std::string ConfirmationNeedsTerminalMessage(Language language);
std::string FactoryResetQuestion(int deviceNumber, Language language);
std::string FactoryResetCancelledMessage(Language language);
std::string FactoryResetDoneMessage(Language language);
std::string FactoryResetFailedMessage(Language language);
// Before a line about the run itself (its arguments, its output) rather than a device or a file.
inline constexpr std::string_view ToolPrefix = "tredlixctl: ";
std::string OutputFailedMessage(Language language);
std::string ReadsBackOtherwiseMessage(int pedalIndex, int pedalCount, int outputMode,
                                      const std::vector<ByteDifference>& differences, Language language);
std::string FileExistsMessage(const std::string& path, Language language);
std::string NothingWrittenMessage(Language language);
std::string EarlierFileRemovedMessage(const std::string& path, Language language);
// A failed change whose taking back could not move an earlier file back to its name (see FileSetFailure::SetAside).
std::string EarlierFileSetAsideMessage(const std::string& path, const std::string& standsAt, Language language);
std::string DanglingLinkMessage(const std::string& path, const std::string& linkTarget, Language language);
std::string SeveralFilesForPedalMessage(int pedalNumber, const std::vector<std::string>& paths, Language language);
std::string NoFileForPedalMessage(int pedalIndex, int pedalCount, const std::string& folder, Language language);
std::string FileForMissingPedalMessage(const std::string& path, int pedalNumber, int pedalCount, Language language);
std::string RestoreIncompleteMessage(Language language);
// Each file with its save time, "path (2024/3/5 9:05:07)".
std::string NotSavedTogetherMessage(const std::vector<std::string>& filesWithTimes, Language language);
std::string RestoreStoppedMessage(int pedalIndex, int pedalCount, const std::vector<int>& writtenPedalNumbers,
                                  Language language);

}  // namespace tredlix::cli
