#pragma once

#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tredlix {

namespace texts {
struct PedalTexts;
}

// One pedal's column in the main window: name label, description box, and the
// buttons for the standard and the advanced dialog.
class PedalColumn {
 public:
  PedalColumn(QWidget& parent, int pedalNo);

  int PedalNo() const { return pedalNo_; }
  // The pedal's name as its label shows it.
  QString Name() const;
  QPushButton& StandardButton() const { return *standardButton_; }
  QPushButton& AdvancedButton() const { return *advancedButton_; }

  // No device: disabled, placeholder name, no texts, default colours.
  void Reset();
  void MoveTo(int x);
  void SetVisible(bool visible);
  void SetEnabled(bool enabled);
  void ShowTexts(const texts::PedalTexts& pedalTexts);
  // The column of a pedal the device lacks.
  void ShowMissing();
  void SetContents(const QString& text);
  // Red while the pedal is pressed.
  void ShowPressed(bool pressed);

 private:
  int pedalNo_;
  QLabel* label_;
  QPlainTextEdit* contents_;
  QPushButton* standardButton_;
  QPushButton* advancedButton_;
  bool pressed_ = false;
};

}  // namespace tredlix
