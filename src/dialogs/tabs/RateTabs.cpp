/*
 * Builds three settings pages from one class template and three constant tables. A table names the
 * conversion functions, the field its radio buttons edit, the buttons, the rate controls and the
 * labels; RateTab turns it into controls and moves values between them and the setting type. The
 * tables hold untranslated source texts, and the factory functions at the end are the way in from
 * outside.
 */
#include "dialogs/tabs/RateTabs.h"

#include <QRect>
#include <vector>

#include "dialogs/DialogControls.h"
#include "dialogs/ValuePage.h"
#include "dialogs/controls/RadioChoice.h"
#include "dialogs/controls/RateControls.h"
#include "model/MouseOutputEncodings.h"
#include "ui/WindowTexts.h"

namespace tredlix {
namespace {

// Plain data for a label that does not exist yet; the page's constructor makes the control from
// it.
struct CentredLabel {
  const char* Name;
  // Source text, translated when a page is built. It must be wrapped in QT_TRANSLATE_NOOP in the
  // table, or the translation tools will not find it, since tr is given a variable.
  const char* Text;
  QRect At;
};

// What sets one rate page apart from the others.
template <class Value, class Choice>
struct RateTabDesign {
  // In the order decode, default, encode; handed on to ValuePage unchanged.
  ValueCodec<Value> Codec;
  Choice Value::*Chosen;  // the field the radio buttons show
  // One entry per button; Stands is the value of the chosen field that the button represents.
  std::vector<typename RadioChoice<Choice>::Option> Options;
  RateControls::Design Rate;
  // May be empty, in which case the page has no labels.
  std::vector<CentredLabel> Labels;
};

// The radio buttons show one field of the value, the rate controls its rate; the labels
// stand beside the buttons.
template <class Value, class Choice>
class RateTab : public ValuePage<Value> {
 public:
  // The class has no Q_OBJECT, because moc does not support class templates; signals or slots of
  // its own would have to go into a base that is not a template.
  explicit RateTab(const RateTabDesign<Value, Choice>& design)
      : ValuePage<Value>(design.Codec),
        chosen_(design.Chosen),
        choice_(*this, design.Options),
        rate_(new RateControls(*this, design.Rate)) {
    // Translating here rather than in the tables matters: those are initialised before main, when
    // no translator is installed yet.
    for (const CentredLabel& label : design.Labels) {
      MakeCentredLabel(*this, QString::fromLatin1(label.Name), WindowTexts::tr(label.Text), label.At);
    }
    // Whatever the controls show can be written.
    this->SetWriteEnabled(true);
  }

 private:
  // The member pointer picks the field: value.Direction for the pointer and wheel pages,
  // value.Button for the click page.
  void Show(const Value& value) override {
    choice_.Show(value.*chosen_);
    rate_->Show(value.Rate);
  }

  Value Take() const override {
    // The chosen field and Rate are filled from the controls. A further field added to a value
    // type would have to be set here as well, since no control supplies it.
    Value value;
    value.*chosen_ = choice_.Take();
    value.Rate = rate_->Take();
    return value;
  }

  // Set from the design at construction; Show and Take must use the same field, or a loaded value
  // would not come back as it was.
  Choice Value::*chosen_;
  RadioChoice<Choice> choice_;
  RateControls* rate_;
};

// The labels cover x 107 to 247 and y 95 to 143, and the buttons stand around that block: up at y
// 22, down at y 199, the left ones at x 34, the right ones at x 240 or 259. Moving the labels
// means moving the ring too. Like the other tables it is initialised at run time, so the factory
// functions must not be called while globals of other source files are being initialised.
const RateTabDesign<PointerMoveSetting, PointerDirection> PointerMove{
    .Codec = {DecodePointerMoveSetting, DefaultPointerMoveSetting, EncodePointerMoveSetting},
    .Chosen = &PointerMoveSetting::Direction,
    .Options = {{.Name = "PM_radiobuttonRight",
                 .Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "右"),
                 .At = {259, 110},
                 .Stands = PointerDirection::Right},
                {.Name = "PM_radiobuttonUp",
                 .Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "上"),
                 .At = {172, 22},
                 .Stands = PointerDirection::Up},
                {.Name = "PM_radiobuttonUpperRight",
                 .Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "右上"),
                 .At = {240, 47},
                 .Stands = PointerDirection::UpperRight},
                {.Name = "PM_radiobuttonLowerRight",
                 .Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "右下"),
                 .At = {240, 177},
                 .Stands = PointerDirection::LowerRight},
                {.Name = "PM_radiobuttonDown",
                 .Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "下"),
                 .At = {172, 199},
                 .Stands = PointerDirection::Down},
                {.Name = "PM_radiobuttonLowerLeft",
                 .Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "左下"),
                 .At = {34, 177},
                 .Stands = PointerDirection::LowerLeft,
                 .MarkOnTheRight = true},
                {.Name = "PM_radiobuttonLeft",
                 .Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "左"),
                 .At = {34, 110},
                 .Stands = PointerDirection::Left,
                 .MarkOnTheRight = true},
                {.Name = "PM_radiobuttonUpperLeft",
                 .Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "左上"),
                 .At = {34, 47},
                 .Stands = PointerDirection::UpperLeft,
                 .MarkOnTheRight = true}},
    .Rate = {.Prefix = QStringLiteral("PM_"),
             .SpeedCaption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "速度 [ドット / 秒]"),
             .SpeedInTenths = false,
             .SpeedBarY = 266,
             .AccelerationBarY = 356,
             .RepeatCaption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "移動の繰り返し"),
             .Repeat = {364, 79, 257, 129}},
    .Labels = {{.Name = "PM_labelDirection1",
                .Text = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "マウスポインタ"),
                .At = {107, 95, 140, 24}},
               {.Name = "PM_labelDirection2",
                .Text = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "移動方向"),
                .At = {107, 119, 140, 24}}}};

// The label lines fill y 86 to 134, between the forward button at y 46 and the backward one at y
// 160.
const RateTabDesign<WheelRotationSetting, WheelDirection> WheelRotation{
    .Codec = {DecodeWheelRotationSetting, DefaultWheelRotationSetting, EncodeWheelRotationSetting},
    .Chosen = &WheelRotationSetting::Direction,
    .Options = {{.Name = "WR_radiobuttonForward",
                 .Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "前方"),
                 .At = {166, 46},
                 .Stands = WheelDirection::Forward},
                {.Name = "WR_radiobuttonBackward",
                 .Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "後方"),
                 .At = {166, 160},
                 .Stands = WheelDirection::Backward}},
    .Rate = {.Prefix = QStringLiteral("WR_"),
             .SpeedCaption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "速度 [出力回数 / 秒]"),
             .SpeedInTenths = false,
             .SpeedBarY = 250,
             .AccelerationBarY = 340,
             .RepeatCaption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "出力の繰り返し"),
             .Repeat = {337, 50, 257, 129}},
    // As wide as the pointer move's direction labels, so that the two read alike.
    .Labels = {{.Name = "WR_labelDirection1",
                .Text = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "ホイール"),
                .At = {125, 86, 140, 24}},
               {.Name = "WR_labelDirection2",
                .Text = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "回転方向"),
                .At = {125, 110, 140, 24}}}};

// Differs from the other two in having SpeedInTenths set and no labels. The choice is a plain
// std::uint8_t instead of an enumeration, so the compiler would not object to a number in Stands
// that is no button.
const RateTabDesign<ContinuousClickSetting, std::uint8_t> ContinuousClick{
    .Codec = {DecodeContinuousClickSetting, DefaultContinuousClickSetting, EncodeContinuousClickSetting},
    .Chosen = &ContinuousClickSetting::Button,
    .Options = {{.Name = "CC_radiobuttonLeftClick",
                 .Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "左ボタン クリック"),
                 .At = {107, 59},
                 .Stands = ButtonLeft},
                {.Name = "CC_radiobuttonRightClick",
                 .Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "右ボタン クリック"),
                 .At = {107, 109},
                 .Stands = ButtonRight},
                {.Name = "CC_radiobuttonMiddleClick",
                 .Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "中ボタン クリック"),
                 .At = {107, 159},
                 .Stands = ButtonMiddle}},
    .Rate = {.Prefix = QStringLiteral("CC_"),
             .SpeedCaption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "速度 [出力回数 / 秒]"),
             .SpeedInTenths = true,
             .SpeedBarY = 250,
             .AccelerationBarY = 340,
             .RepeatCaption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "出力の繰り返し"),
             .Repeat = {337, 50, 257, 129}},
    .Labels = {}};

}  // namespace

// The template arguments are deduced from the table's type, so the table alone decides which page
// is made. The page comes from a plain new and no pointer to it is kept here: the caller must give
// it an owner.
SettingTab* MakePointerMoveTab() { return new RateTab(PointerMove); }

SettingTab* MakeWheelRotationTab() { return new RateTab(WheelRotation); }

SettingTab* MakeContinuousClickTab() { return new RateTab(ContinuousClick); }

}  // namespace tredlix
