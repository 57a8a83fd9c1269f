/*
 * Lets the user give a pedal one key, with or without modifiers, modifiers alone, or one mouse
 * click, each kind on its own tab. Load decodes the setting into the controls and asks first if it
 * lies outside the standard range. From then on the control signals recompute one flag per page,
 * and the flag of the page on show enables the write button. Writing encodes only that page into
 * setting_ and accepts the dialog; the caller then takes the result from Setting().
 */
#include "dialogs/StandardSettingDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "dialogs/DialogControls.h"
#include "model/KeyUsageTable.h"
#include "model/RecordLayout.h"
#include "model/StandardEncoding.h"
#include "ui/DisplayLanguage.h"
#include "ui/TextConversion.h"
#include "ui/UiPrompts.h"
#include "ui/WindowTexts.h"

namespace tredlix {
namespace {

// These are the tab widget's indices and must match the order of the addTab calls in the
// constructor.
constexpr int KeyboardTab = 0;
constexpr int MouseTab = 1;

// A function and not a constant, so the text is looked up in the translation in force when the
// question is asked.
QString OutsideStandardQuestion() {
  return WindowTexts::tr(
      "このペダルに設定されている内容は、標準設定の範囲を超えています。\r\n"
      "標準の範囲で設定を行う場合は [OK]、何も行わずにメインウィンドウに戻る場合は [キャンセル] "
      "をクリックして下さい。");
}

}  // namespace

StandardSettingDialog::StandardSettingDialog(DialogContext context, QWidget* parent)
    : SettingDialog(context, parent),
      outputModeTabs_(new QTabWidget(this)),
      keyboardPage_(new QWidget),
      mousePage_(new QWidget),
      writeButton_(MakeDialogButton(*this, "buttonWriteToTredlix", WindowTexts::tr("フットスイッチに書き込む"))),
      cancelButton_(MakeDialogButton(*this, "buttonCancel", WindowTexts::tr("キャンセル"))) {
  setObjectName(QStringLiteral("formStandardSettingC"));
  setFixedSize(380, 420);

  outputModeTabs_->setObjectName(QStringLiteral("tabcontrolOutputMode"));
  PlaceControl(*outputModeTabs_, 15, 15, 350, 340);
  keyboardPage_->setObjectName(QStringLiteral("tabpageKeyboard"));
  mousePage_->setObjectName(QStringLiteral("tabpageMouse"));
  // addTab takes over the pages, which were made without a parent.
  outputModeTabs_->addTab(keyboardPage_, WindowTexts::tr("キーボード"));
  outputModeTabs_->addTab(mousePage_, WindowTexts::tr("マウス"));
  // Filled only after addTab: by now the pages inherit the dialog's font, which the automatically
  // sized controls on them are measured in.
  BuildKeyboardPage(*keyboardPage_);
  BuildMousePage(*mousePage_);

  PlaceControl(*writeButton_, 25, 370, 200, 35);
  writeButton_->setEnabled(false);
  PlaceControl(*cancelButton_, 255, 370, 100, 35);

  // Both calls use control pointers that the two Build methods set, so they must come after them.
  SetTabOrder();
  Connect();
}

void StandardSettingDialog::BuildKeyboardPage(QWidget& page) {
  keyList_ = MakeKeyListBox(page, QStringLiteral("listboxKeys"), {15, 16, 311, 108});
  explanationLabel_ = MakeLabel(page, QStringLiteral("labelExplanation"), WindowTexts::tr("説明"), {53, 134});
  explanation_ = MakeExplanationBox(page, QStringLiteral("textboxExplanation"), {15, 150, 311, 45});

  // The three radio buttons exclude one another because they share the page as parent. Those on
  // the mouse page have a different parent, so a choice there leaves this one alone.
  withoutModifiers_ = MakeRadioButton(page, QStringLiteral("radiobuttonWithoutModifiers"),
                                      WindowTexts::tr("Ctrl, Shift, Alt, WindowsKey なし"), {68, 215});
  withModifiers_ = MakeRadioButton(page, QStringLiteral("radiobuttonWithModifiers"),
                                   WindowTexts::tr("Ctrl, Shift, Alt, WindowsKey あり"), {68, 237});
  onlyModifiers_ = MakeRadioButton(page, QStringLiteral("radiobuttonOnlyModifiers"),
                                   WindowTexts::tr("Ctrl, Shift, Alt, WindowsKey だけ"), {68, 259});

  struct CheckBoxDesign {
    const char* Name;
    const char* Text;
    int X;
  };
  // The index in this table is the bit number in the modifier byte: Ctrl 0, Shift 1, Alt 2,
  // Windows key 3. LoadKeyOutput and CheckedModifiers depend on this order.
  constexpr std::array<CheckBoxDesign, 4> checkBoxes = {
      {{"checkboxCtrl", QT_TRANSLATE_NOOP("tredlix::WindowTexts", "Ctrl"), 43},
       {"checkboxShift", QT_TRANSLATE_NOOP("tredlix::WindowTexts", "Shift"), 103},
       {"checkboxAlt", QT_TRANSLATE_NOOP("tredlix::WindowTexts", "Alt"), 166},
       {"checkboxWindowsKey", QT_TRANSLATE_NOOP("tredlix::WindowTexts", "Windows Key"), 218}}};
  for (std::size_t bit = 0; bit < checkBoxes.size(); ++bit) {
    // QT_TRANSLATE_NOOP only marks the texts for translation; tr() looks them up here.
    modifierBoxes_[bit] = MakeCheckBox(page, QString::fromLatin1(checkBoxes[bit].Name),
                                       WindowTexts::tr(checkBoxes[bit].Text), {checkBoxes[bit].X, 286});
    modifierBoxes_[bit]->setEnabled(false);
  }
}

void StandardSettingDialog::BuildMousePage(QWidget& page) {
  leftClick_ =
      MakeRadioButton(page, QStringLiteral("radiobuttonLeftClick"), WindowTexts::tr("左ボタンクリック"), {116, 75});
  rightClick_ =
      MakeRadioButton(page, QStringLiteral("radiobuttonRightClick"), WindowTexts::tr("右ボタンクリック"), {116, 115});
  middleClick_ =
      MakeRadioButton(page, QStringLiteral("radiobuttonMiddleClick"), WindowTexts::tr("中ボタンクリック"), {116, 155});
  doubleClick_ =
      MakeRadioButton(page, QStringLiteral("radiobuttonDoubleClick"), WindowTexts::tr("ダブルクリック"), {116, 195});
}

// From the tab bar into the page shown, then the buttons; the hidden page's controls are passed over.
void StandardSettingDialog::SetTabOrder() {
  QWidget* previous = outputModeTabs_;
  for (QWidget* next :
       std::initializer_list<QWidget*>{keyList_, withoutModifiers_, withModifiers_, onlyModifiers_, modifierBoxes_[0],
                                       modifierBoxes_[1], modifierBoxes_[2], modifierBoxes_[3], leftClick_, rightClick_,
                                       middleClick_, doubleClick_, writeButton_, cancelButton_}) {
    // Each call links just one pair, so the chain is built from front to back. The explanation box
    // is not in it, as it takes focus by click only.
    setTabOrder(previous, next);
    previous = next;
  }
}

void StandardSettingDialog::Connect() {
  connect(keyList_, &QListWidget::itemSelectionChanged, this, [this] {
    ShowKeyExplanation();
    UpdateKeyboardWritable();
  });
  // One change of choice signals twice, for the button going off and for the one coming on. That
  // does no harm, as the handlers work out their result afresh from the controls. The controls
  // must be updated from any of the three, since each form enables a different set.
  for (QRadioButton* radio : {withoutModifiers_, withModifiers_, onlyModifiers_}) {
    connect(radio, &QRadioButton::toggled, this, [this] {
      UpdateKeyboardControls();
      UpdateKeyboardWritable();
    });
  }
  for (QCheckBox* box : modifierBoxes_) {
    connect(box, &QCheckBox::toggled, this, &StandardSettingDialog::UpdateKeyboardWritable);
  }
  for (QRadioButton* radio : {leftClick_, rightClick_, middleClick_, doubleClick_}) {
    connect(radio, &QRadioButton::toggled, this, &StandardSettingDialog::UpdateMouseWritable);
  }
  connect(outputModeTabs_, &QTabWidget::currentChanged, this, &StandardSettingDialog::UpdateWriteButton);
  connect(writeButton_, &QPushButton::clicked, this, &StandardSettingDialog::WriteAndClose);
  connect(cancelButton_, &QPushButton::clicked, this, &StandardSettingDialog::CancelAndClose);
}

bool StandardSettingDialog::Load(const PedalSetting& setting, const EditedPedal& pedal) {
  return LoadSetting(setting, pedal);
}

bool StandardSettingDialog::LoadContents() {
  setWindowTitle(TitleOf(WindowTexts::tr("標準設定  %1"), WindowTexts::tr("標準設定 No.%2  %1")));
  // Comes before LoadKeyOutput, which searches the rows made here. Filling the list on each load
  // also gives the key names in the current display language.
  FillKeyList();

  const StandardSetting shown = DecodeStandardSetting(setting_);
  withinStandard_ = shown.WithinStandard;
  outputModeTabs_->setCurrentIndex(shown.Output == StandardOutput::Keyboard ? KeyboardTab : MouseTab);
  LoadKeyOutput(shown.Key);
  LoadClick(shown);

  // Qt signals only real changes; the rules must hold whatever the controls held before.
  UpdateKeyboardControls();
  UpdateKeyboardWritable();
  UpdateMouseWritable();

  // The question is put only for a setting outside the standard, and only once the controls are
  // filled. Declining it makes the load fail, so the dialog is not shown.
  return withinStandard_ || AskToGoOnOutsideStandard();
}

void StandardSettingDialog::FillKeyList() {
  keyList_->clear();
  for (int usage = 0; usage <= HighestUsageID; ++usage) {
    if (IsStandardKey(usage)) {
      // count() before addItem is the row the new item will get. Keys that are not standard are
      // passed over, so row and usage ID drift apart and this table is needed to get back from one
      // to the other.
      usageIdOfRow_.at(static_cast<std::size_t>(keyList_->count())) = usage;
      keyList_->addItem(ToQString(GetKeyName(usage, DisplayLanguage())));
    }
  }
  keyList_->clearSelection();
}

// A key that is not in the list leaves no row selected, and a form that needs a key then cannot be
// written until the user picks one.
void StandardSettingDialog::LoadKeyOutput(const KeySelection& key) {
  if (key.Key) {
    for (int index = 0; index < keyList_->count(); ++index) {
      if (usageIdOfRow_.at(static_cast<std::size_t>(index)) == *key.Key) {
        keyList_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        break;
      }
    }
  }
  // A modifier value of 5, binary 0101, checks boxes 0 and 2, Ctrl and Alt, and unchecks the other
  // two.
  for (std::size_t bit = 0; bit < modifierBoxes_.size(); ++bit) {
    modifierBoxes_[bit]->setChecked(((key.Modifiers >> bit) & 1) != 0);
  }
  switch (key.Form) {
    case KeySelectionForm::WithoutModifiers:
      withoutModifiers_->setChecked(true);
      break;
    case KeySelectionForm::WithModifiers:
      withModifiers_->setChecked(true);
      break;
    case KeySelectionForm::OnlyModifiers:
      onlyModifiers_->setChecked(true);
      break;
  }
}

// DoubleClick is tested before Button, so a double click is shown as such whatever button is
// stored with it.
void StandardSettingDialog::LoadClick(const StandardSetting& shown) {
  QRadioButton* chosen = shown.DoubleClick              ? doubleClick_
                         : shown.Button == ButtonLeft   ? leftClick_
                         : shown.Button == ButtonRight  ? rightClick_
                         : shown.Button == ButtonMiddle ? middleClick_
                                                        : nullptr;
  if (chosen != nullptr) {
    chosen->setChecked(true);
  }
}

bool StandardSettingDialog::AskToGoOnOutsideStandard() {
  MessagePrompt question{windowTitle(), OutsideStandardQuestion(), PromptIcon::Question, PromptButtons::OkCancel,
                         PromptAnswer::Cancel};
  question.Parent = this;
  // An answer other than Ok counts as declining. Both outcomes are logged, and the result passes
  // through LoadContents to LoadSetting.
  if (context_.Prompts.ShowMessage(question) == PromptAnswer::Ok) {
    LogForPedal("Setting in Pedal ", " is out of the Standard, but the user selected setting by the Standard.");
    return true;
  }
  LogForPedal("Setting in Pedal ", " is out of the Standard, and the user selected canceling.");
  return false;
}

void StandardSettingDialog::ShowKeyExplanation() {
  const std::optional<int> index = SelectedKeyIndex();
  explanation_->setPlainText(index ? ToDisplayText(ToQString(GetKeyExplanation(
                                         usageIdOfRow_.at(static_cast<std::size_t>(*index)), DisplayLanguage())))
                                   : QString());
}

void StandardSettingDialog::UpdateMouseWritable() {
  mouseWritable_ =
      leftClick_->isChecked() || rightClick_->isChecked() || middleClick_->isChecked() || doubleClick_->isChecked();
  UpdateWriteButton();
}

// Controls that do not apply are disabled but not cleared, so a chosen key survives a switch to
// modifiers only and back.
void StandardSettingDialog::UpdateKeyboardControls() {
  const bool keys = !onlyModifiers_->isChecked();
  const bool modifiers = !withoutModifiers_->isChecked();
  keyList_->setEnabled(keys);
  explanationLabel_->setEnabled(keys);
  explanation_->setEnabled(keys);
  for (QCheckBox* box : modifierBoxes_) {
    box->setEnabled(modifiers);
  }
}

// The form decides what is required. With modifiers, a key alone is not enough and neither is Ctrl
// alone, but both together are. With modifiers only, a key still selected in the disabled list is
// ignored. The last branch needs just a key and also covers the time before any form is chosen.
void StandardSettingDialog::UpdateKeyboardWritable() {
  const bool keyChosen = SelectedKeyIndex().has_value();
  if (withModifiers_->isChecked()) {
    keyboardWritable_ = keyChosen && AnyModifierChecked();
  } else if (onlyModifiers_->isChecked()) {
    keyboardWritable_ = AnyModifierChecked();
  } else {
    keyboardWritable_ = keyChosen;
  }
  UpdateWriteButton();
}

// Both flags are kept up to date whichever tab is on show, so a change of tab only has to pick the
// other one. WriteAndClose does not test the choice again: this enabled state is its precondition.
void StandardSettingDialog::UpdateWriteButton() {
  writeButton_->setEnabled(outputModeTabs_->currentIndex() == KeyboardTab ? keyboardWritable_ : mouseWritable_);
}

void StandardSettingDialog::WriteAndClose() {
  StandardSetting chosen;
  if (outputModeTabs_->currentIndex() == KeyboardTab) {
    // The keyboard branch leaves Output at its initial value and so relies on that being the
    // keyboard.
    chosen.Key.Form = withoutModifiers_->isChecked() ? KeySelectionForm::WithoutModifiers
                      : onlyModifiers_->isChecked()  ? KeySelectionForm::OnlyModifiers
                                                     : KeySelectionForm::WithModifiers;
    // Modifiers and key are taken as the controls hold them, even where the form has disabled
    // them; Form goes along to tell the cases apart.
    chosen.Key.Modifiers = CheckedModifiers();
    if (const std::optional<int> index = SelectedKeyIndex()) {
      chosen.Key.Key = static_cast<std::uint8_t>(usageIdOfRow_.at(static_cast<std::size_t>(*index)));
    }
  } else {
    chosen.Output = StandardOutput::Mouse;
    chosen.DoubleClick = doubleClick_->isChecked();
    chosen.Button = leftClick_->isChecked() ? ButtonLeft : rightClick_->isChecked() ? ButtonRight : ButtonMiddle;
  }
  // Must come before accept(), after which the caller reads setting_. Nothing is sent to the
  // device here.
  EncodeStandardSetting(setting_, chosen);
  // "Stadard" here and in CancelAndClose is kept on purpose: readers of the log search for these lines.
  LogForPedal("WriteToTredlix button on Stadard setting for Pedal ", " was clicked and the form is closing.");
  accept();
}

void StandardSettingDialog::CancelAndClose() {
  LogForPedal("Cancel button on Stadard setting for Pedal ", " was clicked and the form is closing.");
  // setting_ stays as the load left it, since the controls are not encoded on this path.
  reject();
}

// Asks for the selection and not the current row, because a list can have a current row that is
// not selected. The list allows a single selection, so the first item is the only one, and its row
// is the index into usageIdOfRow_.
std::optional<int> StandardSettingDialog::SelectedKeyIndex() const {
  const auto selected = keyList_->selectedItems();
  if (selected.isEmpty()) {
    return std::nullopt;
  }
  return keyList_->row(selected.constFirst());
}

bool StandardSettingDialog::AnyModifierChecked() const { return CheckedModifiers() != 0; }

// The reverse of the loop in LoadKeyOutput: Ctrl and Alt checked give 1 | 4 = 5, and no box
// checked gives 0, which AnyModifierChecked tests for.
std::uint8_t StandardSettingDialog::CheckedModifiers() const {
  std::uint8_t modifiers = 0;
  for (std::size_t bit = 0; bit < modifierBoxes_.size(); ++bit) {
    modifiers |= static_cast<std::uint8_t>(modifierBoxes_[bit]->isChecked() ? 1U << bit : 0U);
  }
  return modifiers;
}

}  // namespace tredlix
