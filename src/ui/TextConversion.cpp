/*
 * Carries texts and paths between Qt's strings and the standard library's.
 */
#include "ui/TextConversion.h"

#include <QDir>

namespace tredlix {

// The length is passed along because a string_view need not end in a null character.
QString ToQString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QString ToDisplayText(const QString& text) {
  QString display = text;
  display.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return display;
}

// Going through UTF-16 keeps Japanese names independent of the system's narrow encoding.
std::filesystem::path ToPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

QString ToShownPath(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(QString::fromStdU16String(path.generic_u16string()));
}

QStringList ToShownPaths(const std::vector<std::filesystem::path>& paths) {
  QStringList shown;
  for (const std::filesystem::path& path : paths) shown << ToShownPath(path);
  return shown;
}

}  // namespace tredlix
