/*
 * Shows one index as a scroll bar and a number field that follow each other, above a row of five
 * labels. A user's move of the bar goes through BarMoved into the field, and a changed field goes
 * through FieldChanged back to the bar. This does not run in circles, because setting the bar from
 * code triggers no action. The field's range therefore bounds every index that FieldChanged
 * stores, while index_ is the value both handlers leave behind.
 */
#include "dialogs/controls/RateScale.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>

#include "dialogs/DialogControls.h"
#include "dialogs/controls/TenthsField.h"
#include "model/RateScale.h"

namespace tredlix {
namespace {

// The bar ends at x 15 + 530 = 545, which leaves 12 pixels before the field.
constexpr int BarX = 15;
constexpr int BarWidth = 530;
constexpr int RowHeight = 23;
constexpr int FieldX = 557;
constexpr int FieldWidth = 70;
constexpr int ReadOutX = 477;
constexpr int CaptionAboveBar = 20;
constexpr int LabelsBelowBarTop = 30;
constexpr std::uint16_t HighestIndex = 10000;
// This scale counts in tenths, so 5000 stands for the 500 of its last label.
constexpr std::uint16_t HighestTenthsIndex = 5000;

struct ScaleLabels {
  std::array<const char*, 5> Texts;
  std::array<int, 5> X;
};
// The labels are 117 to 119 pixels apart for each factor of ten, as the scale is logarithmic.
constexpr ScaleLabels Decades = {{"1", "10", "100", "1000", "10000"}, {34, 151, 270, 388, 506}};
// The last step, from 100 to 500, is less than a factor of ten and so is narrower than the others.
constexpr ScaleLabels TenthDecades = {{"0.1", "1", "10", "100", "500"}, {31, 166, 292, 420, 511}};

QSpinBox* MakeField(QWidget& page, const RateScale::Design& design, const QString& quantity) {
  QSpinBox* field = design.Tenths ? new TenthsField(&page) : new QSpinBox(&page);
  field->setObjectName(design.Prefix + QStringLiteral("numericupdown") + quantity +
                       (design.Tenths ? QStringLiteral("IndexDivided") : QStringLiteral("Index")));
  // The range starts at 1, so Show(0) ends up as index 1.
  field->setRange(1, design.Tenths ? HighestTenthsIndex : HighestIndex);
  // Typing 250 is reported once, when the entry is finished, and not as 2, 25 and 250 with the bar
  // jumping along.
  field->setKeyboardTracking(false);
  field->setGeometry(FieldX, design.BarY, FieldWidth, RowHeight);
  return field;
}

}  // namespace

RateScale::RateScale(QWidget& page, const Design& design) : QObject(&page) {
  const bool speed = design.Of == Quantity::Speed;
  const QString quantity = speed ? QStringLiteral("Speed") : QStringLiteral("Acceleration");
  // For a BarY of 100 the caption stands at 80 and the scale labels at 130.
  const int captionY = design.BarY - CaptionAboveBar;

  caption_ = new QLabel(design.Caption, &page);
  caption_->setObjectName(design.Prefix + QStringLiteral("label") + quantity);
  caption_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  caption_->setGeometry(speed ? QRect(140, captionY, 290, 18) : QRect(210, captionY, 140, 18));

  // Mirrors the bar for whoever looks inside; never shown.
  readOut_ = new QLineEdit(QStringLiteral("0"), &page);
  readOut_->setObjectName(design.Prefix + QStringLiteral("textboxThousandLog") + quantity + QStringLiteral("Index"));
  readOut_->move(ReadOutX, captionY);
  readOut_->hide();

  bar_ = new QScrollBar(Qt::Horizontal, &page);
  bar_->setObjectName(design.Prefix + QStringLiteral("hscrollbarThousandLog") + quantity + QStringLiteral("Index"));
  bar_->setGeometry(BarX, design.BarY, BarWidth, RowHeight);
  // The highest position a user can reach is the last one on the scale.
  bar_->setRange(0, BarPositionOfIndex(design.Tenths ? HighestTenthsIndex : HighestIndex));
  bar_->setSingleStep(1);
  bar_->setPageStep(100);

  field_ = MakeField(page, design, quantity);

  const ScaleLabels& labels = design.Tenths ? TenthDecades : Decades;
  const QString labelPrefix = design.Prefix + (speed ? QStringLiteral("labelS") : QStringLiteral("labelA"));
  for (std::size_t i = 0; i < scaleLabels_.size(); ++i) {
    scaleLabels_[i] = MakeLabel(page, labelPrefix + QString::number(i + 1), QString::fromLatin1(labels.Texts[i]),
                                {labels.X[i], design.BarY + LabelsBelowBarTop});
  }

  // Every user move of the bar comes as an action, with the slider already at its new place.
  connect(bar_, &QScrollBar::actionTriggered, this, &RateScale::BarMoved);
  connect(field_, &QSpinBox::valueChanged, this, &RateScale::FieldChanged);
  // Gives index_, the bar and the hidden text their first values from the field.
  FieldChanged();
}

void RateScale::Show(std::uint16_t index) {
  field_->setValue(index);
  // The field stays silent if it already holds the index, yet the bar may stand slightly beside
  // that index's position after a user's move. The direct call puts it back.
  FieldChanged();
}

void RateScale::BarMoved() {
  // While actionTriggered is being emitted the bar's value is still the old one; only the slider
  // position is new.
  const int position = bar_->sliderPosition();
  readOut_->setText(QString::number(position));
  const std::uint16_t index = IndexOfBarPosition(position);
  index_ = index;
  // A changed field moves the bar to the index's own position; an unchanged one leaves it.
  field_->setValue(index);
}

void RateScale::FieldChanged() {
  index_ = static_cast<std::uint16_t>(field_->value());
  bar_->setValue(BarPositionOfIndex(index_));
  // Read from the bar and not from the conversion, so the text shows the position after the bar
  // has limited it to its range.
  readOut_->setText(QString::number(bar_->value()));
}

// Leaves index_ and the controls' values alone, so enabling the scale again brings back what it
// showed.
void RateScale::SetEnabled(bool enabled) {
  for (QWidget* control : std::initializer_list<QWidget*>{caption_, readOut_, bar_, field_}) {
    control->setEnabled(enabled);
  }
  for (QLabel* label : scaleLabels_) {
    label->setEnabled(enabled);
  }
}

}  // namespace tredlix
