#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QScrollBar;
class QSpinBox;
class QWidget;

namespace tredlix {

// A speed or an acceleration over four decades: a bar at 1000·log10 of the index, a field
// with the value itself, a caption above and five scale labels below. Only the user's moves
// of the bar and changes of the field link the two.
class RateScale : public QObject {
  Q_OBJECT

 public:
  enum class Quantity { Speed, Acceleration };
  struct Design {
    QString Prefix;  // "PM_"
    Quantity Of = Quantity::Speed;
    QString Caption;
    int BarY = 0;
    // Continuous speeds: the field shows outputs per second with one decimal, up to 500.0.
    bool Tenths = false;
  };

  RateScale(QWidget& page, const Design& design);

  // The field takes the index; the bar and the read-out follow, also when the field held it already.
  void Show(std::uint16_t index);
  std::uint16_t Index() const { return index_; }
  // The caption, bar, field, read-out and scale labels together; their values stay.
  void SetEnabled(bool enabled);

  QLabel& CaptionLabel() const { return *caption_; }

 private:
  void BarMoved();
  void FieldChanged();

  QLabel* caption_;
  QLineEdit* readOut_;
  QScrollBar* bar_;
  QSpinBox* field_;
  std::array<QLabel*, 5> scaleLabels_{};
  std::uint16_t index_ = 0;
};

}  // namespace tredlix
