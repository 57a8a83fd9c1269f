#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

class QCheckBox;
class QWidget;

namespace tredlix {

// The eight boxes of a modifier byte, bit 0 (left Ctrl) to bit 7 (right Windows key):
// the left-hand modifiers in one column, the right-hand ones in another.
class ModifierBoxes : public QObject {
  Q_OBJECT

 public:
  struct Design {
    QString Prefix;  // "KO_"
    QString Suffix;  // "" or "Pushing" / "Releasing"
    int LeftX = 0;
    int RightX = 0;
    std::array<int, 4> Rows{};  // Ctrl, Shift, Alt, Windows Key
    // Where a label above each column says left and right, the boxes drop "(左)" and "右".
    bool ColumnsLabelled = false;
  };

  ModifierBoxes(QWidget& parent, const Design& design);

  std::uint8_t Value() const;
  void SetValue(std::uint8_t modifiers);
  bool AnyTicked() const { return Value() != 0; }
  void SetEnabled(bool enabled);

 signals:
  // A box was ticked or cleared, by the user or the program.
  void Changed();

 private:
  std::array<QCheckBox*, 8> boxes_{};
};

}  // namespace tredlix
