#include "dialogs/StandardSettingDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "dialogs/DialogControls.h"
#include "log/DebugLog.h"
#include "model/KeyUsageTable.h"
#include "model/ProcessState.h"
#include "ui/TextConversion.h"
#include "ui/UiPrompts.h"

namespace tredlix {
namespace {

constexpr int KeyboardTab = 0;
constexpr int MouseTab = 1;
constexpr std::uint8_t KeyA = 4;
constexpr std::uint8_t RightHandModifiers = 0xF0;

// The fixed double click of this dialog: left button, first click 15, second as long, 15 between.
constexpr std::array<std::uint8_t, 4> StandardDoubleClick = {1, 15, 0, 15};

QString OutsideStandardQuestion() {
  return QStringLiteral(
      "このペダルに設定されている内容は、標準設定の範囲を超えています。\r\n"
      "標準の範囲で設定を行う場合は [OK]、何も行わずにメインウィンドウに戻る場合は [キャンセル] "
      "をクリックして下さい。");
}

}  // namespace

formStandardSettingC::formStandardSettingC(DialogContext context, QWidget* parent)
    : SettingDialog(context, parent),
      tabcontrolOutputMode(new QTabWidget(this)),
      tabpageKeyboard(new QWidget),
      tabpageMouse(new QWidget),
      buttonWriteToTredlix(MakeDialogButton(*this, "buttonWriteToTredlix", QStringLiteral("フットスイッチに書き込む"))),
      buttonCancel(MakeDialogButton(*this, "buttonCancel", QStringLiteral("キャンセル"))) {
  setObjectName(QStringLiteral("formStandardSettingC"));
  setFixedSize(380, 420);

  tabcontrolOutputMode->setObjectName(QStringLiteral("tabcontrolOutputMode"));
  PlaceControl(*tabcontrolOutputMode, 15, 15, 350, 340);
  tabpageKeyboard->setObjectName(QStringLiteral("tabpageKeyboard"));
  tabpageMouse->setObjectName(QStringLiteral("tabpageMouse"));
  tabcontrolOutputMode->addTab(tabpageKeyboard, QStringLiteral("キーボード"));
  tabcontrolOutputMode->addTab(tabpageMouse, QStringLiteral("マウス"));
  BuildKeyboardPage(*tabpageKeyboard);
  BuildMousePage(*tabpageMouse);

  PlaceControl(*buttonWriteToTredlix, 25, 370, 200, 35);
  buttonWriteToTredlix->setEnabled(false);
  PlaceControl(*buttonCancel, 255, 370, 100, 35);

  SetTabOrder();
  Connect();
}

void formStandardSettingC::BuildKeyboardPage(QWidget& page) {
  listboxKeys = MakeKeyListBox(page, QStringLiteral("listboxKeys"), {15, 16, 311, 108});
  labelExplanation = MakeLabel(page, QStringLiteral("labelExplanation"), QStringLiteral("説明"), {53, 134});
  textboxExplanation = MakeExplanationBox(page, QStringLiteral("textboxExplanation"), {15, 150, 311, 45});

  radiobuttonWithoutModifiers = MakeRadioButton(page, QStringLiteral("radiobuttonWithoutModifiers"),
                                                QStringLiteral("Ctrl, Shift, Alt, WindowsKey なし"), {68, 215});
  radiobuttonWithModifiers = MakeRadioButton(page, QStringLiteral("radiobuttonWithModifiers"),
                                             QStringLiteral("Ctrl, Shift, Alt, WindowsKey あり"), {68, 237});
  radiobuttonOnlyModifiers = MakeRadioButton(page, QStringLiteral("radiobuttonOnlyModifiers"),
                                             QStringLiteral("Ctrl, Shift, Alt, WindowsKey だけ"), {68, 259});

  struct CheckBoxDesign {
    const char* Name;
    const char* Text;
    int X;
  };
  constexpr std::array<CheckBoxDesign, 4> checkBoxes = {{{"checkboxCtrl", "Ctrl", 43},
                                                         {"checkboxShift", "Shift", 103},
                                                         {"checkboxAlt", "Alt", 166},
                                                         {"checkboxWindowsKey", "Windows Key", 218}}};
  for (std::size_t bit = 0; bit < checkBoxes.size(); ++bit) {
    checkboxModifiers[bit] = MakeCheckBox(page, QString::fromLatin1(checkBoxes[bit].Name),
                                          QString::fromLatin1(checkBoxes[bit].Text), {checkBoxes[bit].X, 286});
    checkboxModifiers[bit]->setEnabled(false);
  }
}

void formStandardSettingC::BuildMousePage(QWidget& page) {
  radiobuttonLeftClick =
      MakeRadioButton(page, QStringLiteral("radiobuttonLeftClick"), QStringLiteral("左ボタンクリック"), {116, 75});
  radiobuttonRightClick =
      MakeRadioButton(page, QStringLiteral("radiobuttonRightClick"), QStringLiteral("右ボタンクリック"), {116, 115});
  radiobuttonMiddleClick =
      MakeRadioButton(page, QStringLiteral("radiobuttonMiddleClick"), QStringLiteral("中ボタンクリック"), {116, 155});
  radiobuttonDoubleClick =
      MakeRadioButton(page, QStringLiteral("radiobuttonDoubleClick"), QStringLiteral("ダブルクリック"), {116, 195});
}

void formStandardSettingC::SetTabOrder() {
  setTabOrder(tabcontrolOutputMode, buttonWriteToTredlix);
  setTabOrder(buttonWriteToTredlix, buttonCancel);
  QWidget* previous = listboxKeys;
  for (QWidget* next : std::initializer_list<QWidget*>{
           radiobuttonWithoutModifiers, radiobuttonWithModifiers, radiobuttonOnlyModifiers, checkboxModifiers[0],
           checkboxModifiers[1], checkboxModifiers[2], checkboxModifiers[3]}) {
    setTabOrder(previous, next);
    previous = next;
  }
  setTabOrder(radiobuttonLeftClick, radiobuttonRightClick);
  setTabOrder(radiobuttonRightClick, radiobuttonMiddleClick);
  setTabOrder(radiobuttonMiddleClick, radiobuttonDoubleClick);
}

void formStandardSettingC::Connect() {
  connect(listboxKeys, &QListWidget::itemSelectionChanged, this,
          &formStandardSettingC::listboxKeys_SelectedIndexChanged);
  for (QRadioButton* radio : {radiobuttonWithoutModifiers, radiobuttonWithModifiers, radiobuttonOnlyModifiers}) {
    connect(radio, &QRadioButton::toggled, this,
            &formStandardSettingC::radiobuttonWithoutWithOnlyModifiers_CheckedChanged);
  }
  for (QCheckBox* box : checkboxModifiers) {
    connect(box, &QCheckBox::toggled, this, &formStandardSettingC::checkboxModifiers_CheckedChanged);
  }
  for (QRadioButton* radio :
       {radiobuttonLeftClick, radiobuttonRightClick, radiobuttonMiddleClick, radiobuttonDoubleClick}) {
    connect(radio, &QRadioButton::toggled, this, &formStandardSettingC::radiobuttonClick_CheckedChanged);
  }
  connect(tabcontrolOutputMode, &QTabWidget::currentChanged, this,
          &formStandardSettingC::tabcontrolOutputMode_SelectedIndexChanged);
  connect(buttonWriteToTredlix, &QPushButton::clicked, this, &formStandardSettingC::buttonWriteToTredlix_Click);
  connect(buttonCancel, &QPushButton::clicked, this, &formStandardSettingC::buttonCancel_Click);
}

bool formStandardSettingC::LoadContents() { return formStandardSettingC_Load(); }

bool formStandardSettingC::formStandardSettingC_Load() {
  setWindowTitle(DialogTitle(QStringLiteral("標準設定"), context_.State));
  WithinStandard_ = false;
  FillKeyList();

  const std::uint8_t mode = context_.State.SelectedPedal().OutputMode;
  if (mode == ModeKeyOutput) {
    LoadKeyOutput();
  } else {
    radiobuttonWithoutModifiers->setChecked(true);
  }
  if (mode == ModeClick || mode == ModeDoubleClick) {
    LoadClick(mode);
  }

  // Qt signals only real changes; the rules must hold whatever the controls held before.
  Change_K_Controls_Enabled();
  Change_K_buttonWriteToTredlix_Enabled();
  radiobuttonClick_CheckedChanged();

  return WithinStandard_ || AskToGoOnOutsideStandard();
}

void formStandardSettingC::FillKeyList() {
  listboxKeys->clear();
  for (int usage = 0; usage <= HighestUsageID; ++usage) {
    if (IsStandardKey(usage)) {
      IndexToUsageID.at(static_cast<std::size_t>(listboxKeys->count())) = usage;
      listboxKeys->addItem(ToQString(GetKeyName(usage)));
    }
  }
  listboxKeys->clearSelection();
}

void formStandardSettingC::LoadKeyOutput() {
  tabcontrolOutputMode->setCurrentIndex(KeyboardTab);
  auto& cd = context_.State.SelectedPedal().CommonData;
  if ((cd[0] == 0 && cd[1] == 0) || cd[1] > HighestUsageID) {
    cd[1] = KeyA;
  }
  if (cd[1] == 0) {
    WithinStandard_ = true;
  } else {
    for (int index = 0; index < listboxKeys->count(); ++index) {
      if (IndexToUsageID.at(static_cast<std::size_t>(index)) == cd[1]) {
        listboxKeys->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        WithinStandard_ = true;
        break;
      }
    }
  }
  for (std::size_t bit = 0; bit < checkboxModifiers.size(); ++bit) {
    checkboxModifiers[bit]->setChecked((cd[0] >> bit & 1U) != 0);
  }
  if ((cd[0] & RightHandModifiers) != 0) {
    WithinStandard_ = false;
  }
  if (cd[0] == 0) {
    radiobuttonWithoutModifiers->setChecked(true);
  } else if (cd[1] == 0) {
    radiobuttonOnlyModifiers->setChecked(true);
  } else {
    radiobuttonWithModifiers->setChecked(true);
  }
}

void formStandardSettingC::LoadClick(std::uint8_t OutputMode) {
  tabcontrolOutputMode->setCurrentIndex(MouseTab);
  const auto& cd = context_.State.SelectedPedal().CommonData;
  if (OutputMode == ModeDoubleClick) {
    radiobuttonDoubleClick->setChecked(true);
    WithinStandard_ = std::equal(StandardDoubleClick.begin(), StandardDoubleClick.end(), cd.begin());
    return;
  }
  QRadioButton* chosen = cd[0] == 1   ? radiobuttonLeftClick
                         : cd[0] == 2 ? radiobuttonRightClick
                         : cd[0] == 4 ? radiobuttonMiddleClick
                                      : nullptr;
  if (chosen != nullptr) {
    chosen->setChecked(true);
    WithinStandard_ = true;
  }
}

bool formStandardSettingC::AskToGoOnOutsideStandard() {
  MessagePrompt question{windowTitle(), OutsideStandardQuestion(), PromptIcon::Question, PromptButtons::OkCancel,
                         PromptAnswer::Cancel};
  question.Parent = this;
  if (context_.Prompts.ShowMessage(question) == PromptAnswer::Ok) {
    LogForPedal("Setting in Pedal ", " is out of the Standard, but the user selected setting by the Standard.");
    return true;
  }
  LogForPedal("Setting in Pedal ", " is out of the Standard, and the user selected canceling.");
  return false;
}

void formStandardSettingC::listboxKeys_SelectedIndexChanged() {
  const std::optional<int> index = SelectedKeyIndex();
  textboxExplanation->setPlainText(
      index ? ToDisplayText(ToQString(GetKeyExplanation(IndexToUsageID.at(static_cast<std::size_t>(*index)))))
            : QString());
  Change_K_buttonWriteToTredlix_Enabled();
}

void formStandardSettingC::radiobuttonWithoutWithOnlyModifiers_CheckedChanged() {
  Change_K_Controls_Enabled();
  Change_K_buttonWriteToTredlix_Enabled();
}

void formStandardSettingC::checkboxModifiers_CheckedChanged() { Change_K_buttonWriteToTredlix_Enabled(); }

void formStandardSettingC::radiobuttonClick_CheckedChanged() {
  M_buttonWriteToTredlix_Enabled = radiobuttonLeftClick->isChecked() || radiobuttonRightClick->isChecked() ||
                                   radiobuttonMiddleClick->isChecked() || radiobuttonDoubleClick->isChecked();
  Change_buttonWriteToTredlix_Enabled();
}

void formStandardSettingC::tabcontrolOutputMode_SelectedIndexChanged() { Change_buttonWriteToTredlix_Enabled(); }

void formStandardSettingC::Change_K_Controls_Enabled() {
  const bool keys = !radiobuttonOnlyModifiers->isChecked();
  const bool modifiers = !radiobuttonWithoutModifiers->isChecked();
  listboxKeys->setEnabled(keys);
  labelExplanation->setEnabled(keys);
  textboxExplanation->setEnabled(keys);
  for (QCheckBox* box : checkboxModifiers) {
    box->setEnabled(modifiers);
  }
}

void formStandardSettingC::Change_K_buttonWriteToTredlix_Enabled() {
  const bool keyChosen = SelectedKeyIndex().has_value();
  if (radiobuttonWithModifiers->isChecked()) {
    K_buttonWriteToTredlix_Enabled = keyChosen && AnyModifierChecked();
  } else if (radiobuttonOnlyModifiers->isChecked()) {
    K_buttonWriteToTredlix_Enabled = AnyModifierChecked();
  } else {
    K_buttonWriteToTredlix_Enabled = keyChosen;
  }
  Change_buttonWriteToTredlix_Enabled();
}

void formStandardSettingC::Change_buttonWriteToTredlix_Enabled() {
  buttonWriteToTredlix->setEnabled(tabcontrolOutputMode->currentIndex() == KeyboardTab
                                       ? K_buttonWriteToTredlix_Enabled
                                       : M_buttonWriteToTredlix_Enabled);
}

void formStandardSettingC::buttonWriteToTredlix_Click() {
  buttonWriteToTredlix->setEnabled(false);
  PedalSetting& pedal = context_.State.SelectedPedal();
  auto& cd = pedal.CommonData;
  if (tabcontrolOutputMode->currentIndex() == KeyboardTab) {
    pedal.OutputMode = ModeKeyOutput;
    cd[0] = radiobuttonWithoutModifiers->isChecked() ? 0 : CheckedModifiers();
    if (radiobuttonOnlyModifiers->isChecked()) {
      cd[1] = 0;
    } else if (const std::optional<int> index = SelectedKeyIndex()) {
      cd[1] = static_cast<std::uint8_t>(IndexToUsageID.at(static_cast<std::size_t>(*index)));
    }
  } else if (radiobuttonDoubleClick->isChecked()) {
    pedal.OutputMode = ModeDoubleClick;
    std::copy(StandardDoubleClick.begin(), StandardDoubleClick.end(), cd.begin());
  } else {
    pedal.OutputMode = ModeClick;
    cd[0] = radiobuttonLeftClick->isChecked() ? 1 : radiobuttonRightClick->isChecked() ? 2 : 4;
  }
  context_.State.SettingEnabled = true;
  buttonWriteToTredlix->setEnabled(true);
  LogForPedal("WriteToTredlix button on Stadard setting for Pedal ", " was clicked and the form is closing.");
  accept();
}

void formStandardSettingC::buttonCancel_Click() {
  LogForPedal("Cancel button on Stadard setting for Pedal ", " was clicked and the form is closing.");
  reject();
}

std::optional<int> formStandardSettingC::SelectedKeyIndex() const {
  const auto selected = listboxKeys->selectedItems();
  if (selected.isEmpty()) {
    return std::nullopt;
  }
  return listboxKeys->row(selected.constFirst());
}

bool formStandardSettingC::AnyModifierChecked() const { return CheckedModifiers() != 0; }

std::uint8_t formStandardSettingC::CheckedModifiers() const {
  std::uint8_t modifiers = 0;
  for (std::size_t bit = 0; bit < checkboxModifiers.size(); ++bit) {
    modifiers |= static_cast<std::uint8_t>(checkboxModifiers[bit]->isChecked() ? 1U << bit : 0U);
  }
  return modifiers;
}

}  // namespace tredlix
