/*
 * Builds radio buttons from a list of options and translates between the checked button and its
 * value. Show searches the stored pairs by value, Take by checked state. The order of the options
 * matters, because the first one is the initial choice.
 */
#pragma once

#include <QPoint>
#include <QRadioButton>
#include <QWidget>
#include <vector>

#include "dialogs/DialogControls.h"
#include "ui/WindowTexts.h"

namespace tredlix {

// Radio buttons that each stand for one value, in one exclusive group of their own.
template <class Value>
class RadioChoice {
 public:
  struct Option {
    const char* Name;
    const char* Caption;
    QPoint At;
    Value Stands;
    bool MarkOnTheRight = false;
  };

  // The list must hold at least one option, as front() is used below.
  RadioChoice(QWidget& page, const std::vector<Option>& options) {
    std::vector<QAbstractButton*> group;
    for (const Option& option : options) {
      QRadioButton* button =
          MakeRadioButton(page, QString::fromLatin1(option.Name), WindowTexts::tr(option.Caption), option.At);
      if (option.MarkOnTheRight) {
        button->setLayoutDirection(Qt::RightToLeft);
      }
      buttons_.push_back({button, option.Stands});
      group.push_back(button);
    }
    MakeExclusive(page, group);
    buttons_.front().Button->setChecked(true);
  }

  void Show(Value value) {
    for (const Entry& entry : buttons_) {
      // A value that no option stands for changes nothing, so the previous choice remains.
      if (entry.Stands == value) {
        entry.Button->setChecked(true);
      }
    }
  }

  Value Take() const {
    for (const Entry& entry : buttons_) {
      if (entry.Button->isChecked()) {
        return entry.Stands;
      }
    }
    // A fallback for the case that no button is checked.
    return buttons_.front().Stands;
  }

 private:
  struct Entry {
    QRadioButton* Button;
    Value Stands;
  };
  std::vector<Entry> buttons_;
};

}  // namespace tredlix
