#include "dialogs/tabs/MultipleOutputTab.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "dialogs/DialogControls.h"
#include "dialogs/controls/KeyList.h"
#include "dialogs/controls/ModifierBoxes.h"
#include "dialogs/controls/RepeatGroup.h"
#include "model/KeyUsageTable.h"
#include "model/PedalDescription.h"
#include "ui/TextConversion.h"
#include "ui/UiPrompts.h"

namespace tredlix {
namespace {

constexpr int LongestTime = 4095;

QString MessageText(MultipleOutputEditor::Message message) {
  switch (message) {
    case MultipleOutputEditor::Message::CountAfterNone:
      return QStringLiteral(
          "ある出力に(UsageID:0)[なし]を設定した場合、この出力のキー・クリックの数は2以上に変更できません。\r\n"
          "[なし]は何も出力しないという意味です。");
    case MultipleOutputEditor::Message::NoneBeyondKeyOne:
      return QStringLiteral(
          "(UsageID:0)[なし]を選ぶことができるのは、1番目のキー・クリックだけです。\r\n"
          "[なし]は何も出力しないという意味です。");
    case MultipleOutputEditor::Message::NoneShortensOutput:
      return QStringLiteral(
          "(UsageID:0)[なし]を選んだ場合、この出力のキー・クリックの数は1に変更されます。\r\n"
          "[なし]は何も出力しないという意味です。");
    case MultipleOutputEditor::Message::ButtonAlreadyClicks:
      return QStringLiteral("同じボタンのクリック関係が既に設定されています。\r\n別の出力を選んで下さい。");
  }
  return {};
}

QString ZeroIntervalWarning() {
  return QStringLiteral(
      "間の時間をゼロにすると、キー出力に変化がない場合はキーボードで対応するキーを押し続けたのと同じになり、"
      "出力頻度は下がります。\r\nキー出力に変化がある場合は出力頻度は高くなります。");
}

// "[(左)Shift] + [a]", "[c] + [2]", "[なし]".
QString OutputText(const KeyEntry& keys, int numberOfKeys) {
  const QString modifiers = ToQString(GetModifierName(keys[0]));
  QString text = modifiers.isEmpty() ? QString() : QStringLiteral("[") + modifiers + QStringLiteral("] + ");
  for (int k = 1; k <= numberOfKeys; ++k) {
    text += (k > 1 ? QStringLiteral(" + [") : QStringLiteral("[")) +
            ToQString(GetKeyName(keys[static_cast<std::size_t>(k)])) + QStringLiteral("]");
  }
  return text;
}

QSpinBox* MakeTimeField(QWidget& page, const char* name, int minimum, QPoint at) {
  QSpinBox* field = MakeNumberField(page, QString::fromLatin1(name), minimum, LongestTime, at);
  field->resize(70, 23);
  field->setValue(10);
  return field;
}

}  // namespace

MultipleOutputTab::MultipleOutputTab(UiPrompts& prompts)
    : SettingTab("tabpageMultipleSimultaneousOutput"), prompts_(prompts) {
  BuildSeriesControls();
  BuildContentsOfOutput();
  SetWriteEnabled(true);
  MSO_SetControls();
  Connect();
}

MultipleOutputTab::~MultipleOutputTab() = default;

void MultipleOutputTab::BuildSeriesControls() {
  MSO_listboxOutput = MakeKeyListBox(*this, QStringLiteral("MSO_listboxOutput"), {12, 13, 398, 148});
  MSO_listboxOutput->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  MSO_buttonAdd = MakeDialogButton(*this, "MSO_buttonAdd", QStringLiteral("出力を追加"));
  MSO_buttonAdd->setGeometry(12, 167, 90, 30);
  MSO_buttonInsert = MakeDialogButton(*this, "MSO_buttonInsert", QStringLiteral("この出力の前に出力を挿入"));
  MSO_buttonInsert->setGeometry(119, 167, 160, 30);
  MSO_buttonDelete = MakeDialogButton(*this, "MSO_buttonDelete", QStringLiteral("この出力を削除"));
  MSO_buttonDelete->setGeometry(296, 167, 115, 30);

  MakeLabel(*this, QStringLiteral("MSO_labelOnTime"), QStringLiteral("オンの時間"), {425, 8});
  MSO_numericupdownOnTime = MakeTimeField(*this, "MSO_numericupdownOnTime", 1, {425, 24});
  MakeLabel(*this, QStringLiteral("MSO_labelIntervalTime"), QStringLiteral("間の時間"), {511, 8});
  MSO_numericupdownIntervalTime = MakeTimeField(*this, "MSO_numericupdownIntervalTime", 0, {511, 24});
  MakeLabel(*this, QStringLiteral("MSO_labelTimeUnit"), QStringLiteral("[ミリ秒]"), {591, 29});

  repeat_ = new RepeatGroup(*this, {QStringLiteral("MSO_"),
                                    QStringLiteral("繰り返し"),
                                    {425, 53, 208, 143},
                                    QStringLiteral("ペダルを離すまで"),
                                    {6, 19},
                                    {6, 42},
                                    {29, 63, 129, 23}});
  QGroupBox* unit =
      MakeGroupBox(repeat_->Group(), QStringLiteral("MSO_groupboxUnit"), QStringLiteral("単位"), {53, 92, 149, 42});
  MSO_radiobuttonOutput =
      MakeRadioButton(*unit, QStringLiteral("MSO_radiobuttonOutput"), QStringLiteral("出力"), {11, 19});
  MSO_radiobuttonSeries =
      MakeRadioButton(*unit, QStringLiteral("MSO_radiobuttonSeries"), QStringLiteral("組"), {79, 19});
  MSO_radiobuttonOutput->setChecked(true);
  repeat_->FollowCount(*unit);
}

void MultipleOutputTab::BuildContentsOfOutput() {
  MSO_groupboxContentsOfOutput =
      MakeGroupBox(*this, QStringLiteral("MSO_groupboxContentsOfOutput"), QString(), {12, 203, 621, 209});
  QGroupBox& contents = *MSO_groupboxContentsOfOutput;
  QLabel* count = MakeCentredLabel(contents, QStringLiteral("MSO_labelNumberOfKeys"),
                                   QStringLiteral("この出力に含まれるキー・クリックの数"), {7, 25, 144, 26});
  count->setWordWrap(true);
  MSO_numericupdownNumberOfKeys =
      MakeNumberField(contents, QStringLiteral("MSO_numericupdownNumberOfKeys"), 1, MaxKeysPerOutput, {160, 27});
  MSO_numericupdownNumberOfKeys->resize(52, 23);

  QGroupBox* modifiers = MakeGroupBox(contents, QStringLiteral("MSO_groupboxModifiers"),
                                      QStringLiteral("この出力のモディファイア"), {6, 61, 232, 142});
  MakeLabel(*modifiers, QStringLiteral("MSO_labelLeft"), QStringLiteral("左"), {36, 24});
  MakeLabel(*modifiers, QStringLiteral("MSO_labelRight"), QStringLiteral("右"), {141, 24});
  modifiers_ = new ModifierBoxes(*modifiers, {QStringLiteral("MSO_"), {}, 24, 130, {47, 70, 93, 116}, true});

  MSO_labelWhichKey =
      MakeLabel(contents, QStringLiteral("MSO_labelWhichKey"), QStringLiteral("何番目のキー・クリック"), {252, 21});
  std::vector<QAbstractButton*> group;
  for (std::size_t k = 0; k < keyNumbers_.size(); ++k) {
    const QString number = QString::number(k + 1);
    keyNumbers_[k] = MakeRadioButton(contents, QStringLiteral("MSO_radiobutton") + number, number,
                                     {380 + 40 * static_cast<int>(k), 19});
    group.push_back(keyNumbers_[k]);
  }
  MakeExclusive(*this, group);

  QGroupBox* selectedKey =
      MakeGroupBox(contents, QStringLiteral("MSO_groupboxContentsOfSelectedKey"),
                   QStringLiteral("選択されたキー・クリックの内容 / クリックはキーの後"), {262, 42, 353, 161});
  QListWidget* list = MakeKeyListBox(*selectedKey, QStringLiteral("MSO_listboxKeys"), {11, 18, 331, 82});
  keys_ = std::make_unique<KeyList>(*list, 0, LastClickCode);
  keys_->Fill();
  MSO_textboxExplanation =
      MakeExplanationBox(*selectedKey, QStringLiteral("MSO_textboxExplanation"), {11, 107, 331, 45});
}

template <class Operation>
void MultipleOutputTab::Edit(Operation operation) {
  if (MSO_Changing) {
    return;
  }
  if constexpr (std::is_void_v<decltype(operation())>) {
    operation();
  } else {
    ShowMessage(operation());
  }
  MSO_SetControls();
}

void MultipleOutputTab::Connect() {
  connect(MSO_buttonAdd, &QPushButton::clicked, this, [this] { Edit([this] { editor_.Add(); }); });
  connect(MSO_buttonInsert, &QPushButton::clicked, this, [this] { Edit([this] { editor_.Insert(); }); });
  connect(MSO_buttonDelete, &QPushButton::clicked, this, [this] { Edit([this] { editor_.Delete(); }); });
  connect(MSO_listboxOutput, &QListWidget::itemSelectionChanged, this, [this] {
    Edit([this] {
      const auto selected = MSO_listboxOutput->selectedItems();
      if (!selected.isEmpty()) {
        editor_.SelectOutput(MSO_listboxOutput->row(selected.constFirst()));
      }
    });
  });
  connect(modifiers_, &ModifierBoxes::Changed, this,
          [this] { Edit([this] { editor_.SetModifiers(modifiers_->Value()); }); });
  for (std::size_t k = 0; k < keyNumbers_.size(); ++k) {
    connect(keyNumbers_[k], &QRadioButton::toggled, this, [this, k](bool checked) {
      if (checked) {
        Edit([this, k] { editor_.SelectKeyNumber(static_cast<int>(k) + 1); });
      }
    });
  }
  connect(MSO_numericupdownNumberOfKeys, &QSpinBox::valueChanged, this,
          [this](int count) { Edit([this, count] { return editor_.SetKeyCount(count); }); });
  connect(&keys_->Widget(), &QListWidget::itemSelectionChanged, this, [this] {
    Edit([this]() -> std::optional<MultipleOutputEditor::Message> {
      if (keys_->Widget().selectedItems().isEmpty()) {
        return std::nullopt;
      }
      return editor_.ChooseKey(keys_->ChosenCode());
    });
  });
  connect(MSO_numericupdownIntervalTime, &QSpinBox::valueChanged, this, &MultipleOutputTab::IntervalTimeChanged);
  connect(repeat_, &RepeatGroup::Changed, this, [this] { Edit([] {}); });
}

void MultipleOutputTab::ShowMessage(std::optional<MultipleOutputEditor::Message> message) {
  if (message) {
    ShowWarning(prompts_, MessageText(*message));
  }
}

void MultipleOutputTab::IntervalTimeChanged(int value) {
  if (value == 0) {
    ShowWarning(prompts_, ZeroIntervalWarning());
  }
}

void MultipleOutputTab::Show(const MultipleSimultaneousOutputSetting& value) {
  MSO_numericupdownOnTime->setValue(value.OnTime);
  {
    // The value the load puts there never warns, zero included.
    const QSignalBlocker quiet(MSO_numericupdownIntervalTime);
    MSO_numericupdownIntervalTime->setValue(value.IntervalTime);
  }
  repeat_->Show(value.Repeat);
  (value.Unit == RepeatUnit::Series ? MSO_radiobuttonSeries : MSO_radiobuttonOutput)->setChecked(true);
  MSO_SetControls();
}

void MultipleOutputTab::LoadDecoded(PedalSetting& setting) {
  const MultipleSimultaneousOutputSetting value = DecodeMultipleSimultaneousOutputSetting(setting);
  editor_.Load(value);
  Show(value);
}

void MultipleOutputTab::LoadDefault() {
  editor_.LoadDefault();
  Show(DefaultMultipleSimultaneousOutputSetting());
}

void MultipleOutputTab::Write(PedalSetting& setting) const {
  MultipleSimultaneousOutputSetting value;
  value.OnTime = static_cast<std::uint16_t>(MSO_numericupdownOnTime->value());
  value.IntervalTime = static_cast<std::uint16_t>(MSO_numericupdownIntervalTime->value());
  editor_.Fill(value);
  value.Repeat = repeat_->Take();
  value.Unit = MSO_radiobuttonSeries->isChecked() ? RepeatUnit::Series : RepeatUnit::Output;
  EncodeMultipleSimultaneousOutputSetting(setting, value);
}

void MultipleOutputTab::MSO_SetControls() {
  MSO_Changing = true;
  const int outputs = editor_.NumberOfOutput();
  const int selected = editor_.SelectedOutput();
  ShowOutputTexts();
  MSO_listboxOutput->setCurrentRow(selected, QItemSelectionModel::ClearAndSelect);

  MSO_buttonAdd->setEnabled(outputs < static_cast<int>(MaxNumberOfOutput));
  MSO_buttonInsert->setEnabled(outputs < static_cast<int>(MaxNumberOfOutput));
  MSO_buttonDelete->setEnabled(outputs > 1);
  MSO_radiobuttonSeries->setEnabled(outputs > 1);
  if (outputs == 1) {
    MSO_radiobuttonOutput->setChecked(true);
  }

  MSO_groupboxContentsOfOutput->setTitle(
      QString::number(selected + 1) + QStringLiteral("番目の出力の内容 / 6個までのキー・クリック (とモディファイア)"));
  const int count = editor_.NumberOfKeys(selected);
  MSO_numericupdownNumberOfKeys->setValue(count);
  modifiers_->SetValue(editor_.Output(selected)[0]);
  MSO_labelWhichKey->setEnabled(count >= 2);
  for (std::size_t k = 1; k < keyNumbers_.size(); ++k) {
    keyNumbers_[k]->setEnabled(count >= static_cast<int>(k) + 1);
  }
  keyNumbers_.at(static_cast<std::size_t>(editor_.SelectedKey(selected) - 1))->setChecked(true);
  const std::uint8_t code = editor_.SelectedKeyCode();
  keys_->Choose(code);
  MSO_textboxExplanation->setPlainText(ToDisplayText(ToQString(GetKeyExplanation(code))));
  MSO_Changing = false;
}

void MultipleOutputTab::ShowOutputTexts() {
  const int outputs = editor_.NumberOfOutput();
  // Texts change in place, so that the list's own selection never passes through an empty list.
  while (MSO_listboxOutput->count() > outputs) {
    delete MSO_listboxOutput->takeItem(MSO_listboxOutput->count() - 1);
  }
  while (MSO_listboxOutput->count() < outputs) {
    MSO_listboxOutput->addItem(QString());
  }
  for (int o = 0; o < outputs; ++o) {
    const QString text = OutputText(editor_.Output(o), editor_.NumberOfKeys(o));
    if (MSO_listboxOutput->item(o)->text() != text) {
      MSO_listboxOutput->item(o)->setText(text);
    }
  }
}

}  // namespace tredlix
