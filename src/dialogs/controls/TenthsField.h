#pragma once

#include <QSpinBox>

namespace tredlix {

// A field that shows tenths with one decimal ("12.3") while its value counts whole tenths
// (123), so that what it shows and what it holds never differ by a binary rounding.
class TenthsField : public QSpinBox {
  Q_OBJECT

 public:
  using QSpinBox::QSpinBox;

 protected:
  QString textFromValue(int value) const override;
  int valueFromText(const QString& text) const override;
  QValidator::State validate(QString& text, int& pos) const override;
};

}  // namespace tredlix
