#pragma once

#include <QString>
#include <string_view>

namespace tredlix {

// The layers below Qt speak UTF-8.
QString ToQString(std::string_view utf8);

// Texts are kept with "\r\n" breaks; Qt's widgets want "\n".
QString ToDisplayText(const QString& text);

}  // namespace tredlix
