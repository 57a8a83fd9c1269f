/*
 * Shows a byte as eight tick boxes and reads it back, one box for each bit. The constructor, Value
 * and SetValue all use the position in the table as the bit number, so moving an entry would
 * change the modifier that a stored bit stands for. SetValue emits Changed once for each box that
 * really changes, so listeners may see states halfway between the old and the new byte.
 */
#include "dialogs/controls/ModifierBoxes.h"

#include <QCheckBox>

#include "dialogs/DialogControls.h"
#include "ui/WindowTexts.h"

namespace tredlix {
namespace {

// Name goes between the design's prefix and suffix to form the object name.
struct Box {
  const char* Name;
  const char* Caption;
  const char* Key;  // the caption under a column label
};
// The macro only marks a text for translation and leaves it a plain literal, so the table can be
// constexpr; the lookup happens when a box is made.
constexpr std::array<Box, 8> Boxes = {
    {{"checkboxLeftCtrl", QT_TRANSLATE_NOOP("tredlix::WindowTexts", "(左) Ctrl"),
      QT_TRANSLATE_NOOP("tredlix::WindowTexts", "Ctrl")},
     {"checkboxLeftShift", QT_TRANSLATE_NOOP("tredlix::WindowTexts", "(左) Shift"),
      QT_TRANSLATE_NOOP("tredlix::WindowTexts", "Shift")},
     {"checkboxLeftAlt", QT_TRANSLATE_NOOP("tredlix::WindowTexts", "(左) Alt"),
      QT_TRANSLATE_NOOP("tredlix::WindowTexts", "Alt")},
     {"checkboxLeftWindowsKey", QT_TRANSLATE_NOOP("tredlix::WindowTexts", "(左) Windows Key"),
      QT_TRANSLATE_NOOP("tredlix::WindowTexts", "Windows Key")},
     {"checkboxRightCtrl", QT_TRANSLATE_NOOP("tredlix::WindowTexts", "右 Ctrl"),
      QT_TRANSLATE_NOOP("tredlix::WindowTexts", "Ctrl")},
     {"checkboxRightShift", QT_TRANSLATE_NOOP("tredlix::WindowTexts", "右 Shift"),
      QT_TRANSLATE_NOOP("tredlix::WindowTexts", "Shift")},
     {"checkboxRightAlt", QT_TRANSLATE_NOOP("tredlix::WindowTexts", "右 Alt"),
      QT_TRANSLATE_NOOP("tredlix::WindowTexts", "Alt")},
     {"checkboxRightWindowsKey", QT_TRANSLATE_NOOP("tredlix::WindowTexts", "右 Windows Key"),
      QT_TRANSLATE_NOOP("tredlix::WindowTexts", "Windows Key")}}};

}  // namespace

ModifierBoxes::ModifierBoxes(QWidget& parent, const Design& design) : QObject(&parent) {
  for (std::size_t bit = 0; bit < Boxes.size(); ++bit) {
    // Bit 6, the right Alt, goes to the right column in row 6 % 4 = 2, beside the left Alt.
    const bool rightHand = bit >= 4;
    const QPoint at(rightHand ? design.RightX : design.LeftX, design.Rows.at(bit % 4));
    boxes_[bit] = MakeCheckBox(parent, design.Prefix + QString::fromLatin1(Boxes[bit].Name) + design.Suffix,
                               WindowTexts::tr(design.ColumnsLabelled ? Boxes[bit].Key : Boxes[bit].Caption), at);
    connect(boxes_[bit], &QCheckBox::toggled, this, &ModifierBoxes::Changed);
  }
}

std::uint8_t ModifierBoxes::Value() const {
  unsigned value = 0;
  for (std::size_t bit = 0; bit < boxes_.size(); ++bit) {
    // Left Ctrl and right Shift together give 1 + 32 = 33.
    value |= boxes_[bit]->isChecked() ? 1U << bit : 0U;
  }
  return static_cast<std::uint8_t>(value);
}

void ModifierBoxes::SetValue(std::uint8_t modifiers) {
  for (std::size_t bit = 0; bit < boxes_.size(); ++bit) {
    // A value of 0x22 has bits 1 and 5 set, so it ticks the two Shift boxes and clears the other
    // six.
    boxes_[bit]->setChecked(((modifiers >> bit) & 1) != 0);
  }
}

void ModifierBoxes::SetEnabled(bool enabled) {
  for (QCheckBox* box : boxes_) {
    box->setEnabled(enabled);
  }
}

}  // namespace tredlix
