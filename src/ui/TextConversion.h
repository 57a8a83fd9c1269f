#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <string_view>
#include <vector>

namespace tredlix {

// The layers below Qt speak UTF-8.
QString ToQString(std::string_view utf8);

// A path as the file dialogs give it, and as the user is shown one (the system's separators).
std::filesystem::path ToPath(const QString& path);
QString ToShownPath(const std::filesystem::path& path);
QStringList ToShownPaths(const std::vector<std::filesystem::path>& paths);

// Texts are kept with "\r\n" breaks; Qt's widgets want "\n".
QString ToDisplayText(const QString& text);

}  // namespace tredlix
