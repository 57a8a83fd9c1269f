#pragma once

#include <QObject>
#include <array>
#include <memory>

#include "dialogs/controls/DoubleClickLengthGroup.h"
#include "dialogs/controls/MouseButtons.h"

class QRadioButton;
class QWidget;

namespace tredlix {

// A click or a double click of the left, right or middle button, one radio group, with the
// double click's length group enabled only while a double click is chosen.
class ClickButtonChoice : public QObject {
  Q_OBJECT

 public:
  struct Button {
    const char* Name;
    const char* Caption;
    int Row;
  };
  struct Design {
    int X = 0;
    std::array<Button, MouseButtonCount> Clicks;
    std::array<Button, MouseButtonCount> DoubleClicks;
    DoubleClickLengthGroup::Design Length;
  };
  struct Choice {
    std::uint8_t Button = ButtonLeft;
    bool DoubleClick = false;
    DoubleClickTiming Timing;
  };

  ClickButtonChoice(QWidget& page, const Design& design);
  ~ClickButtonChoice() override;

  // The timing is shown only with a double click; otherwise the group keeps its values.
  void Show(const Choice& choice);
  Choice Take() const;

  QRadioButton& ClickButton(std::size_t index) const { return *clicks_.at(index); }
  QRadioButton& DoubleClickButton(std::size_t index) const { return *doubleClicks_.at(index); }

 private:
  void UpdateLengthEnabled();

  std::array<QRadioButton*, MouseButtonCount> clicks_{};
  std::array<QRadioButton*, MouseButtonCount> doubleClicks_{};
  std::unique_ptr<DoubleClickLengthGroup> length_;
};

}  // namespace tredlix
