/*
 * Edits a series of outputs, each made of modifiers and one or more keys or clicks, together with
 * its times and repetition. The outputs live in editor_, not in the widgets: a user's action goes
 * through Edit, which changes the editor and then redraws everything from it with ShowEditor. The
 * times, repeat count and unit live in their widgets alone. Loading fills the editor first and the
 * widgets second, and Take combines both. While ShowEditor runs, changing_ keeps the signals of
 * its own updates from being taken as edits.
 */
#include "dialogs/tabs/MultipleOutputTab.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

#include "dialogs/DialogControls.h"
#include "dialogs/controls/KeyList.h"
#include "dialogs/controls/ModifierBoxes.h"
#include "dialogs/controls/RepeatGroup.h"
#include "model/KeyUsageTable.h"
#include "model/PedalDescription.h"
#include "ui/DisplayLanguage.h"
#include "ui/TextConversion.h"
#include "ui/UiPrompts.h"
#include "ui/WindowTexts.h"

namespace tredlix {
namespace {

// Upper limit of both time fields, well inside the 16 bits to which Take casts them.
constexpr int LongestTime = 4095;

QString MessageText(MultipleOutputEditor::Message message) {
  switch (message) {
    case MultipleOutputEditor::Message::CountStaysOneAfterNone:
      return WindowTexts::tr(
          "ある出力に(UsageID:0)[なし]を設定した場合、この出力のキー・クリックの数は2以上に変更できません。\r\n"
          "[なし]は何も出力しないという意味です。");
    case MultipleOutputEditor::Message::NoneOnlyAsKeyOne:
      return WindowTexts::tr(
          "(UsageID:0)[なし]を選ぶことができるのは、1番目のキー・クリックだけです。\r\n"
          "[なし]は何も出力しないという意味です。");
    case MultipleOutputEditor::Message::NoneShortensOutput:
      return WindowTexts::tr(
          "(UsageID:0)[なし]を選んだ場合、この出力のキー・クリックの数は1に変更されます。\r\n"
          "[なし]は何も出力しないという意味です。");
    case MultipleOutputEditor::Message::ButtonAlreadyInOutput:
      return WindowTexts::tr("同じボタンのクリック関係が既に設定されています。\r\n別の出力を選んで下さい。");
  }
  // Reached only by a value outside the enumeration. The switch has no default case, so compiler
  // warnings can point out a new message that lacks a text.
  return {};
}

QString ZeroIntervalWarning() {
  return WindowTexts::tr(
      "間の時間をゼロにすると、キー出力に変化がない場合はキーボードで対応するキーを押し続けたのと同じになり、"
      "出力頻度は下がります。\r\nキー出力に変化がある場合は出力頻度は高くなります。");
}

// "[(左)Shift] + [a]", "[c] + [2]", "[なし]".
QString OutputText(const KeyEntry& keys, int numberOfKeys) {
  // An entry holds its modifiers at EntryModifierByte and its keys from index 1 on, so the key
  // number serves directly as the index. Only the first numberOfKeys keys are read; with 2 these
  // are entries 1 and 2.
  const QString modifiers = ToQString(GetModifierName(keys[EntryModifierByte], DisplayLanguage()));
  QString text = modifiers.isEmpty() ? QString() : QStringLiteral("[") + modifiers + QStringLiteral("] + ");
  for (int k = 1; k <= numberOfKeys; ++k) {
    text += (k > 1 ? QStringLiteral(" + [") : QStringLiteral("[")) +
            ToQString(GetKeyName(keys[static_cast<std::size_t>(k)], DisplayLanguage())) + QStringLiteral("]");
  }
  return text;
}

// The minimum is the caller's: the on time starts at 1, while the interval may be 0. Both fields
// begin at 10.
QSpinBox* MakeTimeField(QWidget& page, const char* name, int minimum, QPoint at) {
  QSpinBox* field = MakeNumberField(page, QString::fromLatin1(name), minimum, LongestTime, at);
  field->resize(70, 23);
  field->setValue(10);
  return field;
}

// A caption longer than the design allows widens its group to the left, where the repeat group
// has room; a caption that fits leaves the group as it was designed.
void WidenToTheLeft(QGroupBox& group, const QWidget& rightmost) {
  // As much room on the right as on the left.
  const int needed = rightmost.geometry().right() + 1 + group.childrenRect().x();
  // The right edge stays put. For a group at x 53 that is 149 wide and needs 151, x becomes 51,
  // and the edge remains at 202.
  if (needed > group.width()) {
    group.setGeometry(group.x() - (needed - group.width()), group.y(), needed, group.height());
  }
}

}  // namespace

MultipleOutputTab::MultipleOutputTab(UiPrompts& prompts)
    : ValuePage({DecodeMultipleSimultaneousOutputSetting, DefaultMultipleSimultaneousOutputSetting,
                 EncodeMultipleSimultaneousOutputSetting}),
      prompts_(prompts) {
  // The controls must exist before ShowEditor fills them, and the signals are connected last, so
  // that nothing set during construction counts as a user's action. Writing is allowed from the
  // start and no later step withdraws it.
  BuildSeriesControls();
  BuildContentsOfOutput();
  SetWriteEnabled(true);
  ShowEditor();
  Connect();
}

// Destroying keys_ needs the complete KeyList type, which this source file includes.
MultipleOutputTab::~MultipleOutputTab() = default;

void MultipleOutputTab::BuildSeriesControls() {
  outputList_ = MakeKeyListBox(*this, QStringLiteral("MSO_listboxOutput"), {12, 13, 398, 148});
  outputList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  addButton_ = MakeDialogButton(*this, "MSO_buttonAdd", WindowTexts::tr("出力を追加"));
  addButton_->setGeometry(12, 167, 90, 30);
  insertButton_ = MakeDialogButton(*this, "MSO_buttonInsert", WindowTexts::tr("この出力の前に出力を挿入"));
  insertButton_->setGeometry(119, 167, 160, 30);
  deleteButton_ = MakeDialogButton(*this, "MSO_buttonDelete", WindowTexts::tr("この出力を削除"));
  deleteButton_->setGeometry(296, 167, 115, 30);

  MakeLabel(*this, QStringLiteral("MSO_labelOnTime"), WindowTexts::tr("オンの時間"), {425, 8});
  onTime_ = MakeTimeField(*this, "MSO_numericupdownOnTime", 1, {425, 24});
  MakeLabel(*this, QStringLiteral("MSO_labelIntervalTime"), WindowTexts::tr("間の時間"), {511, 8});
  intervalTime_ = MakeTimeField(*this, "MSO_numericupdownIntervalTime", 0, {511, 24});
  MakeLabel(*this, QStringLiteral("MSO_labelTimeUnit"), WindowTexts::tr("[ミリ秒]"), {591, 29});

  // The repeat group leaves room at its lower end for the unit box, which is made its child below.
  repeat_ = new RepeatGroup(*this, {.Prefix = QStringLiteral("MSO_"),
                                    .Caption = WindowTexts::tr("繰り返し"),
                                    .At = {425, 53, 208, 143},
                                    .UntilReleaseCaption = WindowTexts::tr("ペダルを離すまで"),
                                    .UntilRelease = {6, 19},
                                    .SetNumber = {6, 42},
                                    .Count = {29, 63, 129, 23}});
  QGroupBox* unit =
      MakeGroupBox(repeat_->Group(), QStringLiteral("MSO_groupboxUnit"), WindowTexts::tr("単位"), {53, 92, 149, 42});
  unitOutput_ = MakeRadioButton(*unit, QStringLiteral("MSO_radiobuttonOutput"), WindowTexts::tr("出力"), {11, 19});
  unitSeries_ = MakeRadioButton(*unit, QStringLiteral("MSO_radiobuttonSeries"), WindowTexts::tr("組"), {79, 19});
  unitOutput_->setChecked(true);
  WidenToTheLeft(*unit, *unitSeries_);
  // The unit has a meaning only for a set number of repeats, so its box is enabled and disabled
  // with the count.
  repeat_->FollowCount(*unit);
}

void MultipleOutputTab::BuildContentsOfOutput() {
  contentsOfOutput_ =
      MakeGroupBox(*this, QStringLiteral("MSO_groupboxContentsOfOutput"), QString(), {12, 203, 621, 209});
  QGroupBox& contents = *contentsOfOutput_;
  QLabel* count = MakeCentredLabel(contents, QStringLiteral("MSO_labelNumberOfKeys"),
                                   WindowTexts::tr("この出力に含まれるキー・クリックの数"), {7, 24, 144, 28});
  // Two lines of the design font need 28 pixels; the centre stays where it was designed.
  count->setWordWrap(true);
  numberOfKeys_ =
      MakeNumberField(contents, QStringLiteral("MSO_numericupdownNumberOfKeys"), 1, MaxKeysPerOutput, {160, 27});
  numberOfKeys_->resize(52, 23);

  QGroupBox* modifiers = MakeGroupBox(contents, QStringLiteral("MSO_groupboxModifiers"),
                                      WindowTexts::tr("この出力のモディファイア"), {6, 61, 232, 142});
  MakeLabel(*modifiers, QStringLiteral("MSO_labelLeft"), WindowTexts::tr("左"), {36, 24});
  MakeLabel(*modifiers, QStringLiteral("MSO_labelRight"), WindowTexts::tr("右"), {141, 24});
  modifiers_ = new ModifierBoxes(*modifiers, {.Prefix = QStringLiteral("MSO_"),
                                              .Suffix = {},
                                              .LeftX = 24,
                                              .RightX = 130,
                                              .Rows = {47, 70, 93, 116},
                                              .ColumnsLabelled = true});

  whichKeyLabel_ =
      MakeLabel(contents, QStringLiteral("MSO_labelWhichKey"), WindowTexts::tr("何番目のキー・クリック"), {252, 21});
  std::vector<QAbstractButton*> group;
  // The index counts from 0 and the caption from 1. The buttons stand 40 pixels apart, so index 2
  // shows "3" at x 460.
  for (std::size_t k = 0; k < keyNumbers_.size(); ++k) {
    const QString number = QString::number(k + 1);
    keyNumbers_[k] = MakeRadioButton(contents, QStringLiteral("MSO_radiobutton") + number, number,
                                     {380 + 40 * static_cast<int>(k), 19});
    group.push_back(keyNumbers_[k]);
  }
  MakeExclusive(*this, group);

  QGroupBox* selectedKey =
      MakeGroupBox(contents, QStringLiteral("MSO_groupboxContentsOfSelectedKey"),
                   WindowTexts::tr("選択されたキー・クリックの内容 / クリックはキーの後"), {262, 42, 353, 161});
  QListWidget* list = MakeKeyListBox(*selectedKey, QStringLiteral("MSO_listboxKeys"), {11, 18, 331, 82});
  // The range begins at 0, so [なし] can be chosen, and runs on past the keys to the click codes.
  keys_ = std::make_unique<KeyList>(*list, 0, LastClickCode);
  keys_->Fill();
  explanation_ = MakeExplanationBox(*selectedKey, QStringLiteral("MSO_textboxExplanation"), {11, 107, 331, 45});
}

// Runs one change on the editor and redraws the page. Calls that arrive while ShowEditor is
// setting widgets are dropped, since they only echo the editor's state. An operation may return a
// message, which is shown before the redraw. The redraw follows even a refused change, and so puts
// the widgets back to what the editor holds.
template <class Operation>
void MultipleOutputTab::Edit(Operation operation) {
  if (changing_) {
    return;
  }
  if constexpr (std::is_void_v<decltype(operation())>) {
    operation();
  } else {
    ShowMessage(operation());
  }
  ShowEditor();
}

void MultipleOutputTab::Connect() {
  connect(addButton_, &QPushButton::clicked, this, [this] { Edit([this] { editor_.Add(); }); });
  connect(insertButton_, &QPushButton::clicked, this, [this] { Edit([this] { editor_.Insert(); }); });
  connect(deleteButton_, &QPushButton::clicked, this, [this] { Edit([this] { editor_.Delete(); }); });
  connect(outputList_, &QListWidget::itemSelectionChanged, this, [this] {
    Edit([this] {
      const auto selected = outputList_->selectedItems();
      // An empty selection changes nothing in the editor, and the redraw selects the current
      // output again.
      if (!selected.isEmpty()) {
        editor_.SelectOutput(outputList_->row(selected.constFirst()));
      }
    });
  });
  connect(modifiers_, &ModifierBoxes::Changed, this,
          [this] { Edit([this] { editor_.SetModifiers(modifiers_->Value()); }); });
  for (std::size_t k = 0; k < keyNumbers_.size(); ++k) {
    connect(keyNumbers_[k], &QRadioButton::toggled, this, [this, k](bool checked) {
      // Moving from one number to another toggles two buttons; only the one that becomes checked
      // is the new choice.
      if (checked) {
        Edit([this, k] { editor_.SelectKeyNumber(static_cast<int>(k) + 1); });
      }
    });
  }
  connect(numberOfKeys_, &QSpinBox::valueChanged, this,
          [this](int count) { Edit([this, count] { return editor_.SetKeyCount(count); }); });
  // Not wrapped in Edit here, because a repeated refusal must be recognised before the editor is
  // asked.
  connect(&keys_->Widget(), &QListWidget::itemSelectionChanged, this, &MultipleOutputTab::ChooseListedKey);
  connect(intervalTime_, &QSpinBox::valueChanged, this, &MultipleOutputTab::WarnOfZeroInterval);
  // The empty operation changes nothing in the editor and serves only to redraw the page after the
  // group has switched its followers.
  connect(repeat_, &RepeatGroup::Changed, this, [this] { Edit([] {}); });
}

// Passes the list's selection to the editor and handles a refusal. If [なし] is picked where the
// editor rejects it, the message appears, the editor's code still differs from 0, and 0 is
// remembered until the event loop runs again. A second selection of 0 before then returns at once,
// without a second message.
void MultipleOutputTab::ChooseListedKey() {
  const bool chosen = !keys_->Widget().selectedItems().isEmpty();
  const std::uint8_t code = keys_->ChosenCode();
  if (chosen && refusedCode_ == code) {
    return;
  }
  std::optional<MultipleOutputEditor::Message> message;
  Edit([this, chosen, code, &message] {
    if (chosen) {
      message = editor_.ChooseKey(code);
    }
    return message;
  });
  // A message alone is no refusal: if the editor took the code and only reports a side effect, the
  // codes match and nothing has to spring back. For a call dropped by Edit the message stays
  // empty.
  if (message && chosen && editor_.SelectedKeyCode() != code) {
    // A key press in the list selects its entry a second time once this returns, undoing the
    // spring back; that second selection is the choice just refused. The list shows the editor's
    // key again when the key press is done.
    refusedCode_ = code;
    QTimer::singleShot(0, this, [this] {
      // Cleared so that choosing the same code later is judged and reported afresh. With this
      // object as the timer's context, the call is dropped if the tab is destroyed first.
      refusedCode_.reset();
      ShowEditor();
    });
  }
}

void MultipleOutputTab::ShowMessage(std::optional<MultipleOutputEditor::Message> message) {
  if (message) {
    ShowWarning(prompts_, MessageText(*message));
  }
}

// Runs on a change of value only, so going from 10 to 0 warns once. The zero is kept, as this is
// advice and not a refusal.
void MultipleOutputTab::WarnOfZeroInterval(int intervalTime) {
  if (intervalTime == 0) {
    ShowWarning(prompts_, ZeroIntervalWarning());
  }
}

// Sets only what the editor does not hold, then draws the rest from it, so the editor must be
// loaded before. The final ShowEditor also has the last word on the unit: with a single output, a
// loaded Series turns into Output.
void MultipleOutputTab::Show(const MultipleSimultaneousOutputSetting& value) {
  onTime_->setValue(value.OnTime);
  {
    // The value the load puts there never warns, zero included.
    const QSignalBlocker quiet(intervalTime_);
    intervalTime_->setValue(value.IntervalTime);
  }
  repeat_->Show(value.Repeat);
  (value.Unit == RepeatUnit::Series ? unitSeries_ : unitOutput_)->setChecked(true);
  ShowEditor();
}

void MultipleOutputTab::LoadDecoded(PedalSetting& setting) {
  const MultipleSimultaneousOutputSetting value = Codec().Decode(setting);
  // The editor comes before Show, because setting the repeat group can already trigger a redraw
  // from it.
  editor_.Load(value);
  Show(value);
}

void MultipleOutputTab::LoadDefault() {
  // The editor sets up its own default outputs; the codec's default supplies the times, repeat and
  // unit.
  editor_.LoadDefault();
  Show(Codec().Default());
}

// The outputs come from the editor, everything else from the widgets.
MultipleSimultaneousOutputSetting MultipleOutputTab::Take() const {
  MultipleSimultaneousOutputSetting value;
  value.OnTime = static_cast<std::uint16_t>(onTime_->value());
  value.IntervalTime = static_cast<std::uint16_t>(intervalTime_->value());
  editor_.Fill(value);
  value.Repeat = repeat_->Take();
  value.Unit = unitSeries_->isChecked() ? RepeatUnit::Series : RepeatUnit::Output;
  return value;
}

// Redraws all that depends on the editor. The flag must be set before the first widget changes and
// cleared after the last, since the list, spin box, modifier boxes and radio buttons all report
// changes back to Edit.
void MultipleOutputTab::ShowEditor() {
  changing_ = true;
  const int outputs = editor_.NumberOfOutput();
  const int selected = editor_.SelectedOutput();
  // The rows have to match the editor's outputs before one of them can be made current.
  ShowOutputTexts();
  outputList_->setCurrentRow(selected, QItemSelectionModel::ClearAndSelect);

  // Outputs can be added up to MaxNumberOfOutput, and the last remaining one cannot be deleted.
  addButton_->setEnabled(outputs < static_cast<int>(MaxNumberOfOutput));
  insertButton_->setEnabled(outputs < static_cast<int>(MaxNumberOfOutput));
  deleteButton_->setEnabled(outputs > 1);
  unitSeries_->setEnabled(outputs > 1);
  // With one output the series and the output are the same thing, so the unit falls back to Output
  // and the other button is disabled.
  if (outputs == 1) {
    unitOutput_->setChecked(true);
  }

  contentsOfOutput_->setTitle(
      WindowTexts::tr("%1番目の出力の内容 / 6個までのキー・クリック (とモディファイア)").arg(selected + 1));
  const int count = editor_.NumberOfKeys(selected);
  numberOfKeys_->setValue(count);
  modifiers_->SetValue(editor_.Output(selected)[EntryModifierByte]);
  whichKeyLabel_->setEnabled(count >= 2);
  // Number 1 is skipped because an output has at least one key. With a count of 3, indices 1 and 2
  // are enabled, that is numbers 2 and 3.
  for (std::size_t k = 1; k < keyNumbers_.size(); ++k) {
    keyNumbers_[k]->setEnabled(count >= static_cast<int>(k) + 1);
  }
  // Selected keys count from 1 and the buttons from 0; at() throws if the two ever disagree,
  // instead of reading outside the array.
  keyNumbers_.at(static_cast<std::size_t>(editor_.SelectedKey(selected) - 1))->setChecked(true);
  const std::uint8_t code = editor_.SelectedKeyCode();
  keys_->Choose(code);
  explanation_->setPlainText(ToDisplayText(ToQString(GetKeyExplanation(code, DisplayLanguage()))));
  changing_ = false;
}

void MultipleOutputTab::ShowOutputTexts() {
  const int outputs = editor_.NumberOfOutput();
  // Texts change in place, so that the list's own selection never passes through an empty list.
  while (outputList_->count() > outputs) {
    // takeItem hands the item over to the caller, so it has to be deleted here. Surplus rows go
    // from the end, leaving the rows before them in place.
    delete outputList_->takeItem(outputList_->count() - 1);
  }
  while (outputList_->count() < outputs) {
    outputList_->addItem(QString());
  }
  for (int o = 0; o < outputs; ++o) {
    const QString text = OutputText(editor_.Output(o), editor_.NumberOfKeys(o));
    // Rows whose text is already right are left alone, which spares the list needless change
    // signals and repainting.
    if (outputList_->item(o)->text() != text) {
      outputList_->item(o)->setText(text);
    }
  }
}

}  // namespace tredlix
