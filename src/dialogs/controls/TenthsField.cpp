/*
 * Converts between a whole number of tenths and its text with one decimal, using integers
 * throughout. Typed text passes one shared pattern and parser: validate grades it while the user
 * types, and valueFromText turns it into the value.
 */
#include "dialogs/controls/TenthsField.h"

#include <QRegularExpression>
#include <cmath>

namespace tredlix {
namespace {

// Digits with at most one decimal; the separator is always ".", as on the scale labels.
const QRegularExpression& TenthsPattern() {
  static const QRegularExpression pattern(QStringLiteral("^([0-9]*)(\\.([0-9]?))?$"));
  return pattern;
}

// "12.3" gives 123, ".5" gives 5 and "7." gives 70. Text without a digit, or with more than nine
// digits before the separator, gives no value.
std::optional<long long> ParseTenths(const QString& text) {
  const QRegularExpressionMatch match = TenthsPattern().match(text.trimmed());
  if (!match.hasMatch() || (match.captured(1).isEmpty() && match.captured(3).isEmpty())) {
    return std::nullopt;
  }
  const QString whole = match.captured(1).isEmpty() ? QStringLiteral("0") : match.captured(1);
  if (whole.size() > 9) {
    return std::nullopt;
  }
  const QString tenth = match.captured(3).isEmpty() ? QStringLiteral("0") : match.captured(3);
  return whole.toLongLong() * 10 + tenth.toLongLong();
}

}  // namespace

QString TenthsField::textFromValue(int value) const {
  return QString::number(value / 10) + QLatin1Char('.') + QString::number(value % 10);
}

int TenthsField::valueFromText(const QString& text) const {
  const std::optional<long long> tenths = ParseTenths(text);
  return tenths ? static_cast<int>(std::clamp<long long>(*tenths, minimum(), maximum())) : value();
}

// Unfinished or out-of-range text is Intermediate, not Invalid, so that typing can go on.
QValidator::State TenthsField::validate(QString& text, int&) const {
  if (!TenthsPattern().match(text.trimmed()).hasMatch()) {
    return QValidator::Invalid;
  }
  const std::optional<long long> tenths = ParseTenths(text);
  return tenths && *tenths >= minimum() && *tenths <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

}  // namespace tredlix
