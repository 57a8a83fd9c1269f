#pragma once

#include <string>
#include <vector>

#include "model/Language.h"

#include "model/RecordComparison.h"

namespace tredlix::cli {

// The tool's own texts; the device and settings file layers give the others.
std::string NoDeviceFoundMessage();
std::string EnumerationFailedMessage();
std::string NoSuchDeviceMessage(const std::string& deviceNumber, int deviceCount);
std::string NoDeviceNamedMessage(const std::string& device, int deviceCount);
std::string SeveralDevicesNamedMessage(const std::string& device, const std::vector<int>& deviceNumbers);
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
// "pedal 2 (左ペダル)"
std::string PedalLabel(int pedalIndex, int pedalCount, Language language);
std::string ReadsBackOtherwiseMessage(int pedalIndex, int pedalCount, int outputMode,
                                      const std::vector<ByteDifference>& differences, Language language);
std::string FileExistsMessage(const std::string& path);
std::string NothingWrittenMessage();
std::string EarlierFileRemovedMessage(const std::string& path);
std::string DanglingLinkMessage(const std::string& path, const std::string& linkTarget);
std::string SeveralFilesForPedalMessage(int pedalNumber, const std::vector<std::string>& paths);
std::string NoFileForPedalMessage(int pedalIndex, int pedalCount, const std::string& folder, Language language);
std::string FileForMissingPedalMessage(const std::string& path, int pedalNumber, int pedalCount);
std::string RestoreIncompleteMessage();
// Each file with its save time, "path (2024/3/5 9:05:07)".
std::string NotSavedTogetherMessage(const std::vector<std::string>& filesWithTimes);
std::string RestoreStoppedMessage(int pedalIndex, int pedalCount, const std::vector<int>& writtenPedalNumbers,
                                  Language language);

}  // namespace tredlix::cli
