/*
 * Runs a pedal settings dialog through its own widgets and compares the record it holds, the state
 * of its controls, its prompts and its log. A test queues the answer to a possible question, loads
 * a record, works the controls by objectName and reads the result back with Setting(). The answer
 * has to be queued first because the question comes up inside the load. Two tables cover most
 * cases: one maps records to what the dialog shows, the other maps user actions to the bytes
 * written. Bytes a row does not name carry a filler, so comparing whole records also finds stray
 * writes.
 */
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "DialogFixture.h"
#include "RecordBuilder.h"
#include "dialogs/StandardSettingDialog.h"

namespace tredlix::testing {
namespace {

using test::MakeRecord;

// Compared character for character with the prompt, the \r\n included.
const QString OutsideQuestion = QStringLiteral(
    "このペダルに設定されている内容は、標準設定の範囲を超えています。\r\n"
    "標準の範囲で設定を行う場合は [OK]、何も行わずにメインウィンドウに戻る場合は [キャンセル] をクリックして下さい。");

// Fills the bytes of CommonData that a row does not set. A one-byte row such as {1} therefore
// leaves 0x77 in CD[1], and the load must hand it back unchanged.
constexpr std::uint8_t Filler = 0x77;

class StandardDialogTest : public DialogFixture {
 public:  // the rows of the tables below play the user through these
  // A dialog loaded from this setting; the out-of-standard question, if asked, gets `answer`.
  StandardSettingDialog& Load(const PedalSetting& setting, std::optional<PromptAnswer> answer = std::nullopt) {
    // The dialog asks while Load runs, so an answer given after the call would come too late.
    if (answer) {
      prompts.AnswerMessage(*answer);
    }
    // Each call replaces the dialog and destroys the former one, so a widget reference obtained
    // before a second Load must not be used after it.
    dialog = std::make_unique<StandardSettingDialog>(Context());
    // Kept in a member because this function returns the dialog. It is false when the question was
    // cancelled.
    loaded = dialog->Load(setting, pedal);
    return *dialog;
  }
  // The setting as loaded, or as written.
  const PedalSetting& Setting() const { return dialog->Setting(); }

  // Finds a control by objectName in the current dialog, so one must have been created before this
  // or a helper built on it is called.
  template <class T>
  T& Get(const char* name) const {
    return FindIn<T>(*dialog, name);
  }
  QListWidget& Keys() const { return Get<QListWidget>("listboxKeys"); }
  QTabWidget& Tabs() const { return Get<QTabWidget>("tabcontrolOutputMode"); }
  QPushButton& WriteButton() const { return Get<QPushButton>("buttonWriteToTredlix"); }
  QRadioButton& Radio(const char* name) const { return Get<QRadioButton>(name); }
  QCheckBox& Box(const char* name) const { return Get<QCheckBox>(name); }

  // The text of the selected key; empty when nothing is selected.
  QString SelectedKey() const {
    const auto items = Keys().selectedItems();
    return items.isEmpty() ? QString() : items.constFirst()->text();
  }
  void SelectKey(const char* name) const {
    const auto items = Keys().findItems(QString::fromUtf8(name), Qt::MatchExactly);
    // ASSERT leaves only this function. With an unknown key name the failure is recorded, but the
    // calling test goes on with the old selection.
    ASSERT_EQ(items.size(), 1) << name;
    Keys().setCurrentItem(items.constFirst(), QItemSelectionModel::ClearAndSelect);
  }
  // Bit i set when the i-th box (Ctrl, Shift, Alt, Windows Key) is ticked.
  unsigned TickedBoxes() const {
    unsigned bits = 0;
    // The order fixes the bit numbers, and they agree with the low four bits of CD[0]: Ctrl and
    // Alt give 0b0101, the 0x05 that the write test expects.
    const char* names[] = {"checkboxCtrl", "checkboxShift", "checkboxAlt", "checkboxWindowsKey"};
    for (unsigned bit = 0; bit < 4; ++bit) {
      bits |= Box(names[bit]).isChecked() ? 1U << bit : 0U;
    }
    return bits;
  }
  // The objectName of the checked radio button of a page; empty when none is.
  QString CheckedRadio(const char* page) const {
    // Searches the page at any depth and returns the first checked button. With none checked the
    // result is a null QString, which compares equal to the "" of the tables.
    for (QRadioButton* radio : Get<QWidget>(page).findChildren<QRadioButton*>()) {
      if (radio->isChecked()) {
        return radio->objectName();
      }
    }
    return {};
  }
  // Looks at everything recorded so far, so a test that loads more than once must clear the record
  // before each load.
  bool Asked() const { return !prompts.Recorded().empty(); }

  std::unique_ptr<StandardSettingDialog> dialog;
  bool loaded = false;
};

TEST_F(StandardDialogTest, ControlsStandAtTheirDesignPlacesWithTheirTexts) {
  // Key 40 without modifiers lies within the standard, so this load asks nothing and needs no
  // answer.
  Load(MakeRecord(ModeKeyOutput, {0, 40}));
  EXPECT_EQ(dialog->objectName(), QStringLiteral("formStandardSettingC"));
  EXPECT_EQ(dialog->size(), QSize(380, 420));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("標準設定  左ペダル"));
  EXPECT_EQ(dialog->font().family(), QStringLiteral("MS UI Gothic"));
  EXPECT_DOUBLE_EQ(dialog->font().pointSizeF(), 9.75);
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);

  struct Placed {
    const char* Name;
    QRect Geometry;
  };
  for (const Placed& placed :
       {Placed{"tabcontrolOutputMode", {15, 15, 350, 340}}, Placed{"listboxKeys", {15, 16, 311, 108}},
        Placed{"textboxExplanation", {15, 150, 311, 45}}, Placed{"buttonWriteToTredlix", {25, 370, 200, 35}},
        Placed{"buttonCancel", {255, 370, 100, 35}}}) {
    // Geometry counts from the parent widget, so places on a tab page and places on the dialog
    // itself do not share an origin.
    EXPECT_EQ(Get<QWidget>(placed.Name).geometry(), placed.Geometry) << placed.Name;
  }
  struct Labelled {
    const char* Name;
    QPoint Position;
    const char* Text;
  };
  for (const Labelled& control :
       {Labelled{"labelExplanation", {53, 134}, "説明"},
        Labelled{"radiobuttonWithoutModifiers", {68, 215}, "Ctrl, Shift, Alt, WindowsKey なし"},
        Labelled{"radiobuttonWithModifiers", {68, 237}, "Ctrl, Shift, Alt, WindowsKey あり"},
        Labelled{"radiobuttonOnlyModifiers", {68, 259}, "Ctrl, Shift, Alt, WindowsKey だけ"},
        Labelled{"checkboxCtrl", {43, 286}, "Ctrl"}, Labelled{"checkboxShift", {103, 286}, "Shift"},
        Labelled{"checkboxAlt", {166, 286}, "Alt"}, Labelled{"checkboxWindowsKey", {218, 286}, "Windows Key"},
        Labelled{"radiobuttonLeftClick", {116, 75}, "左ボタンクリック"},
        Labelled{"radiobuttonRightClick", {116, 115}, "右ボタンクリック"},
        Labelled{"radiobuttonMiddleClick", {116, 155}, "中ボタンクリック"},
        Labelled{"radiobuttonDoubleClick", {116, 195}, "ダブルクリック"},
        Labelled{"buttonWriteToTredlix", {25, 370}, "フットスイッチに書き込む"},
        Labelled{"buttonCancel", {255, 370}, "キャンセル"}}) {
    auto& widget = Get<QWidget>(control.Name);
    EXPECT_EQ(widget.pos(), control.Position) << control.Name;
    // Labels and buttons have no common base class with text(). Reading the Qt property lets one
    // table serve both.
    const QString text = widget.property("text").toString();
    EXPECT_EQ(text, QString::fromUtf8(control.Text)) << control.Name;
  }
  EXPECT_EQ(Tabs().tabText(0), QStringLiteral("キーボード"));
  EXPECT_EQ(Tabs().tabText(1), QStringLiteral("マウス"));
  EXPECT_EQ(Tabs().widget(0)->objectName(), QStringLiteral("tabpageKeyboard"));
  EXPECT_EQ(Tabs().widget(1)->objectName(), QStringLiteral("tabpageMouse"));

  // The standard keys in usage order.
  ASSERT_EQ(Keys().count(), 99);
  EXPECT_EQ(Keys().item(0)->text(), QStringLiteral("a"));
  // Scroll Lock is usage 71 in the USB HID key table, the value the load table below uses for its
  // advanced key.
  EXPECT_TRUE(Keys().findItems(QStringLiteral("Scroll Lock"), Qt::MatchExactly).isEmpty());
}

TEST_F(StandardDialogTest, TitleNamesTheDeviceWhenSeveralAreListed) {
  // Has to be set before Load, which passes it on to the dialog. The last value, 2, comes back in
  // the title as No.2.
  pedal = EditedPedal{Pedal, 5, 2};
  Load(MakeRecord(ModeKeyOutput, {0, 40}));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("標準設定 No.2  左ペダル"));
}

// One record and the complete state the dialog must show after loading it.
struct LoadRow {
  const char* Name;
  std::uint8_t Mode;
  // Overwrites CommonData from CD[0] on; the bytes after it keep the filler.
  std::vector<std::uint8_t> Leading;
  // Decides three things at once: whether an answer is queued, whether a prompt must be recorded,
  // and that WithinStandard() is the opposite.
  bool Question;
  int Tab;
  const char* Key;         // selected key; "" for none
  const char* KeyRadio;    // checked keyboard radio button
  unsigned Boxes;          // ticked modifier boxes
  const char* MouseRadio;  // checked mouse radio button; "" for none
  bool ListEnabled;
  bool WriteEnabled;
  std::uint8_t StoredKey;  // CD[1] of the record after the load; nothing else changes
};

TEST_F(StandardDialogTest, LoadShowsWhatTheRecordHoldsAndAsksOutsideTheStandard) {
  // In mode 0, CD[0] holds modifier bits and CD[1] the key. 0x12 is right Ctrl (0x10) plus left
  // Shift (0x02): only Shift has a box, so 0b0010 is ticked and the question is asked. With 0x20
  // alone no box is ticked, so writing stays disabled. A key of 0 becomes 4 only when no modifier
  // is set; {1, 0} stays a valid modifiers-only choice. In mode 1, CD[0] is a set of buttons, and
  // 0, 3, 5 and 7 match no single radio button.
  const std::vector<LoadRow> rows = {
      {"enter", 0, {0, 40}, false, 0, "Enter (Return)", "radiobuttonWithoutModifiers", 0, "", true, true, 40},
      {"right Ctrl with left Shift", 0, {0x12, 4}, true, 0, "a", "radiobuttonWithModifiers", 0b0010, "", true, true, 4},
      {"no key and no modifier becomes a",
       0,
       {0, 0},
       false,
       0,
       "a",
       "radiobuttonWithoutModifiers",
       0,
       "",
       true,
       true,
       4},
      {"key beyond the table becomes a",
       0,
       {0, 240},
       false,
       0,
       "a",
       "radiobuttonWithoutModifiers",
       0,
       "",
       true,
       true,
       4},
      {"modifiers only", 0, {1, 0}, false, 0, "", "radiobuttonOnlyModifiers", 0b0001, "", false, true, 0},
      {"right Shift only", 0, {0x20, 0}, true, 0, "", "radiobuttonOnlyModifiers", 0, "", false, false, 0},
      {"advanced key", 0, {0, 71}, true, 0, "", "radiobuttonWithoutModifiers", 0, "", true, false, 71},
      {"left click",
       1,
       {1},
       false,
       1,
       "",
       "radiobuttonWithoutModifiers",
       0,
       "radiobuttonLeftClick",
       true,
       true,
       Filler},
      {"right click",
       1,
       {2},
       false,
       1,
       "",
       "radiobuttonWithoutModifiers",
       0,
       "radiobuttonRightClick",
       true,
       true,
       Filler},
      {"middle click",
       1,
       {4},
       false,
       1,
       "",
       "radiobuttonWithoutModifiers",
       0,
       "radiobuttonMiddleClick",
       true,
       true,
       Filler},
      {"no button", 1, {0}, true, 1, "", "radiobuttonWithoutModifiers", 0, "", true, false, Filler},
      {"left and right", 1, {3}, true, 1, "", "radiobuttonWithoutModifiers", 0, "", true, false, Filler},
      {"left and middle", 1, {5}, true, 1, "", "radiobuttonWithoutModifiers", 0, "", true, false, Filler},
      {"three buttons", 1, {7}, true, 1, "", "radiobuttonWithoutModifiers", 0, "", true, false, Filler},
      {"standard double click",
       2,
       {1, 15, 0, 15},
       false,
       1,
       "",
       "radiobuttonWithoutModifiers",
       0,
       "radiobuttonDoubleClick",
       true,
       true,
       15},
      {"other double click",
       2,
       {1, 20, 0, 15},
       true,
       1,
       "",
       "radiobuttonWithoutModifiers",
       0,
       "radiobuttonDoubleClick",
       true,
       true,
       20},
  };
  std::vector<LoadRow> allRows = rows;
  // Modes 3 to 10 must all behave alike: the question is asked and no key is selected, although
  // {1, 40} would mean Ctrl with Enter in mode 0.
  for (std::uint8_t mode = 3; mode <= 10; ++mode) {
    allRows.push_back(
        {"advanced mode", mode, {1, 40}, true, 0, "", "radiobuttonWithoutModifiers", 0, "", true, false, 40});
  }
  for (const LoadRow& row : allRows) {
    SCOPED_TRACE(::testing::Message() << row.Name << ", mode " << int(row.Mode));
    // Prompts of earlier rows would otherwise make Asked() true for a row that asks nothing.
    prompts.ClearRecorded();
    PedalSetting setting = MakeRecord(row.Mode, {}, Filler);
    std::copy(row.Leading.begin(), row.Leading.end(), setting.CommonData.begin());
    Load(setting, row.Question ? std::optional(PromptAnswer::Ok) : std::nullopt);

    EXPECT_TRUE(loaded);
    EXPECT_EQ(dialog->WithinStandard(), !row.Question);
    // Stops here on a mismatch, because front() below needs at least one recorded prompt.
    ASSERT_EQ(Asked(), row.Question);
    if (row.Question) {
      const MessagePrompt& asked = prompts.Recorded().front().Message;
      EXPECT_EQ(asked.Caption, QStringLiteral("標準設定  左ペダル"));
      EXPECT_EQ(asked.Text, OutsideQuestion);
      EXPECT_EQ(asked.Icon, PromptIcon::Question);
      EXPECT_EQ(asked.Buttons, PromptButtons::OkCancel);
      EXPECT_EQ(asked.DefaultButton, PromptAnswer::Cancel);
      // The question belongs to the dialog being loaded, even though that dialog is not on screen
      // yet.
      EXPECT_EQ(asked.Parent, dialog.get());
    }
    EXPECT_EQ(Tabs().currentIndex(), row.Tab);
    EXPECT_EQ(SelectedKey(), QString::fromUtf8(row.Key));
    EXPECT_EQ(CheckedRadio("tabpageKeyboard"), QString::fromLatin1(row.KeyRadio));
    EXPECT_EQ(TickedBoxes(), row.Boxes);
    EXPECT_EQ(CheckedRadio("tabpageMouse"), QString::fromLatin1(row.MouseRadio));
    EXPECT_EQ(Keys().isEnabled(), row.ListEnabled);
    EXPECT_EQ(WriteButton().isEnabled(), row.WriteEnabled);
    // Only CD[1] may differ from the loaded record. Comparing the whole record catches a load that
    // touches any other byte.
    PedalSetting corrected = setting;
    corrected.CommonData[1] = row.StoredKey;
    EXPECT_EQ(Setting(), corrected);
    // Rejected is also the value a new QDialog starts with, so this shows that loading accepts
    // nothing by itself.
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
  }
}

TEST_F(StandardDialogTest, CancelledQuestionKeepsTheDialogOffScreenAndTheLoadsCorrections) {
  // The record needs both treatments: 0x10 is a right-hand modifier and raises the question, while
  // key 240 lies beyond the table and is replaced by 4. The replacement must survive the cancel.
  Load(MakeRecord(ModeKeyOutput, {0x10, 240}), PromptAnswer::Cancel);
  EXPECT_FALSE(loaded);
  EXPECT_EQ(Setting().CommonData[1], 4);
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  // Searched for instead of compared with the whole log, so other text around the message does not
  // matter.
  EXPECT_NE(LogText().find(" Setting in Pedal 1 is out of the Standard, and the user selected canceling.\r\n"),
            std::string::npos);
}

TEST_F(StandardDialogTest, AcceptedQuestionIsLogged) {
  // CD[0] = 3 is left and right button together, which no single radio button can show.
  Load(MakeRecord(ModeClick, {3}), PromptAnswer::Ok);
  EXPECT_TRUE(loaded);
  EXPECT_NE(
      LogText().find(" Setting in Pedal 1 is out of the Standard, but the user selected setting by the Standard.\r\n"),
      std::string::npos);
}

TEST_F(StandardDialogTest, CloseAskedForWhileTheQuestionIsUpKeepsTheDialogOffScreen) {
  // Built by hand because the Load helper takes only an answer, not an action to run with it. The
  // dialog must exist before the callback runs, since the callback reaches it through the member.
  dialog = std::make_unique<StandardSettingDialog>(Context());
  prompts.AnswerMessage(PromptAnswer::Ok, [this] { dialog->RequestClose(); });
  // The question is answered with OK, yet the load must still return false: the request to close
  // outweighs the answer.
  EXPECT_FALSE(dialog->Load(MakeRecord(ModeKeyOutput, {0, 71}), pedal));
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(StandardDialogTest, CloseOfAnOpenDialogWritesNothing) {
  Load(MakeRecord(ModeKeyOutput, {0, 40}));
  dialog->show();
  // Ends like a cancel but without the button, so the log must not say that the button was
  // clicked.
  dialog->RequestClose();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(LogText().find("Cancel button"), std::string::npos);
}

// One record, the user's actions on it, and the mode and bytes that must be stored.
struct WriteRow {
  const char* Name;
  PedalSetting Loaded;
  // Runs after the load and before the click on the write button; an empty body writes the record
  // just as it was loaded.
  std::function<void(StandardDialogTest&)> Play;
  std::uint8_t Mode;
  std::vector<std::uint8_t> Leading;  // the bytes the write stores from CD[0]
};

TEST_F(StandardDialogTest, WriteStoresTheChoiceAndLeavesTheOtherBytes) {
  auto record = [](std::uint8_t mode, std::vector<std::uint8_t> leading) {
    PedalSetting setting = MakeRecord(mode, {}, Filler);
    std::copy(leading.begin(), leading.end(), setting.CommonData.begin());
    return setting;
  };
  // Makes the action for rows that only click one radio button. The pointer is captured by value
  // and points to a string literal, so it stays valid for as long as the row does.
  auto radio = [](const char* name) { return [name](StandardDialogTest& t) { t.Radio(name).click(); }; };
  // Bytes beyond Leading must come out as loaded. The first row starts from {1, 2, 3} and stores
  // {0, 40}, so CD[2] stays 3 and the rest stays filler.
  const std::vector<WriteRow> rows = {
      {"key without modifiers",
       record(5, {1, 2, 3}),
       [](StandardDialogTest& t) {
         t.SelectKey("Enter (Return)");
         // setChecked changes even a disabled box, where click() would do nothing.
         t.Box("checkboxCtrl").setChecked(true);  // disabled, and not written
       },
       0,
       {0, 40}},
      {"ticked boxes ignored without modifiers", record(0, {0x03, 4}), radio("radiobuttonWithoutModifiers"), 0, {0, 4}},
      {"key with modifiers",
       record(0, {0, 40}),
       [](StandardDialogTest& t) {
         // Comes first because the boxes are disabled until then, and a click on a disabled box
         // has no effect. Ctrl (1) and Alt (4) make 0x05, and key b is 5.
         t.Radio("radiobuttonWithModifiers").click();
         t.Box("checkboxCtrl").click();
         t.Box("checkboxAlt").click();
         t.SelectKey("b");
       },
       0,
       {0x05, 5}},
      {"modifiers only",
       record(0, {0, 40}),
       [](StandardDialogTest& t) {
         // Shift (2) and Windows Key (8) make 0x0A. The key byte is written as 0, although Enter
         // was selected on loading.
         t.Radio("radiobuttonOnlyModifiers").click();
         t.Box("checkboxShift").click();
         t.Box("checkboxWindowsKey").click();
       },
       0,
       {0x0A, 0}},
      {"right-hand modifiers dropped", record(0, {0x12, 4}), [](StandardDialogTest&) {}, 0, {0x02, 4}},
      {"left click",
       record(0, {0, 40}),
       [](StandardDialogTest& t) {
         // The tab shown decides which mode is written. A click stores CD[0] alone, so the 40 of
         // the former key remains in CD[1].
         t.Tabs().setCurrentIndex(1);
         t.Radio("radiobuttonLeftClick").click();
       },
       1,
       {1, 40}},
      {"right click", record(1, {1}), radio("radiobuttonRightClick"), 1, {2}},
      {"middle click", record(1, {1}), radio("radiobuttonMiddleClick"), 1, {4}},
      {"double click", record(1, {1}), radio("radiobuttonDoubleClick"), 2, {1, 15, 0, 15}},
      {"double click made standard", record(2, {1, 20, 0, 15}), [](StandardDialogTest&) {}, 2, {1, 15, 0, 15}},
  };
  for (const WriteRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // Every row expects the same log line, so the one left by the row before would hide a missing
    // entry.
    std::remove("Tredlix.log");
    // Picks out the rows whose load asks: mode 5, modifiers 0x12 and the double click with 20. The
    // last two tests ignore the mode, so a new row using those values in another sense needs this
    // condition adapted.
    const bool outside =
        row.Loaded.OutputMode > 2 || row.Loaded.CommonData[0] == 0x12 || row.Loaded.CommonData[1] == 20;
    Load(row.Loaded, outside ? std::optional(PromptAnswer::Ok) : std::nullopt);
    row.Play(*this);
    // Clicking a disabled button does nothing, and the checks below would then fail without
    // showing the cause.
    ASSERT_TRUE(WriteButton().isEnabled());
    WriteButton().click();

    PedalSetting expected = row.Loaded;
    expected.OutputMode = row.Mode;
    std::copy(row.Leading.begin(), row.Leading.end(), expected.CommonData.begin());
    EXPECT_EQ(Setting(), expected);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_NE(LogText().find(
                  " WriteToTredlix button on Stadard setting for Pedal 1 was clicked and the form is closing.\r\n"),
              std::string::npos);
  }
}

TEST_F(StandardDialogTest, CancelKeepsTheRecordAndLogs) {
  // Key 0 without modifiers is turned into 4 by the load, so the record to be kept is the
  // corrected one.
  Load(MakeRecord(ModeKeyOutput, {0, 0}, Filler));
  SelectKey("Enter (Return)");
  Get<QPushButton>("buttonCancel").click();
  // Key 4 comes from the load. The Enter selected afterwards would be 40 and must not appear.
  EXPECT_EQ(Setting(), MakeRecord(ModeKeyOutput, {0, 4}, Filler));
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_NE(LogText().find(" Cancel button on Stadard setting for Pedal 1 was clicked and the form is closing.\r\n"),
            std::string::npos);
}

TEST_F(StandardDialogTest, CloseBoxAndEscapeWriteAndLogNothing) {
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "escape" : "close box");
    // Lets the check for an empty log below speak for this pass alone.
    std::remove("Tredlix.log");
    Load(MakeRecord(ModeKeyOutput, {0, 40}));
    dialog->show();
    if (escape) {
      // Sent to the list, not the dialog: the key has to travel up from the focused control to
      // reach QDialog, which rejects on Escape.
      QTest::keyClick(&Keys(), Qt::Key_Escape);
    } else {
      dialog->close();
    }
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(LogText(), "");
  }
}

TEST_F(StandardDialogTest, EnterInTheKeyListDoesNotWrite) {
  Load(MakeRecord(ModeKeyOutput, {0, 40}));
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  Keys().setFocus();
  QTest::keyClick(&Keys(), Qt::Key_Return);
  EXPECT_TRUE(dialog->isVisible());
  // Rejected is the starting value too, so it is the visible dialog above that rules out a cancel.
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  // QDialog lets Return press an autoDefault button, and push buttons in a dialog have that
  // property unless it is switched off.
  EXPECT_FALSE(WriteButton().autoDefault());
  EXPECT_FALSE(Get<QPushButton>("buttonCancel").autoDefault());
  dialog->reject();
}

struct TabOrderCase {
  const char* Name;
  PedalSetting Setting;
  // Separated by single spaces, because the test counts the spaces to know how often to press Tab.
  std::string Order;  // objectNames Tab visits from the tab bar
};

class TabOrder : public StandardDialogTest, public ::testing::WithParamInterface<TabOrderCase> {};

// Tab from the tab bar enters the page shown before it reaches the dialog's buttons.
TEST_P(TabOrder, EntersThePageBeforeTheButtons) {
  Load(GetParam().Setting);
  dialog->show();
  // QApplication::focusWidget() is null while no window of the program is active, and the loop
  // below uses it without a check.
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  QTabBar& tabBar = *Tabs().findChild<QTabBar*>();
  tabBar.setFocus();
  QStringList visited;
  // One more name than spaces: the mouse case has two spaces, so Tab is pressed three times.
  const auto steps = std::count(GetParam().Order.begin(), GetParam().Order.end(), ' ') + 1;
  for (std::ptrdiff_t step = 0; step < steps; ++step) {
    // The key goes to whichever widget has the focus at that moment, so every press starts where
    // the last one ended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(visited.join(u' ').toStdString(), GetParam().Order);
  dialog->reject();
}

// Tab skips disabled controls, so the records must enable those listed: 0x01 with key 4 turns on
// the modifier boxes, and both records are complete enough to enable the write button. Each group
// of radio buttons is a single stop. The names become part of the test names, where only letters,
// digits and underscores are allowed.
INSTANTIATE_TEST_SUITE_P(
    Pages, TabOrder,
    ::testing::Values(TabOrderCase{"Keyboard", MakeRecord(ModeKeyOutput, {0x01, 0x04}),
                                   "listboxKeys radiobuttonWithoutModifiers checkboxCtrl checkboxShift checkboxAlt "
                                   "checkboxWindowsKey buttonWriteToTredlix buttonCancel"},
                      TabOrderCase{"Mouse", MakeRecord(ModeClick, {0x02}),
                                   "radiobuttonLeftClick buttonWriteToTredlix buttonCancel"}),
    [](const ::testing::TestParamInfo<TabOrderCase>& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(StandardDialogTest, WriteButtonFollowsTheChoiceOnTheTabShown) {
  Load(MakeRecord(ModeKeyOutput, {0, 40}));
  ASSERT_TRUE(WriteButton().isEnabled());

  // With modifiers: a key and at least one ticked box.
  Radio("radiobuttonWithModifiers").click();
  // Enter is still selected, but no box is ticked yet.
  EXPECT_FALSE(WriteButton().isEnabled());
  EXPECT_TRUE(Box("checkboxCtrl").isEnabled());
  Box("checkboxCtrl").click();
  EXPECT_TRUE(WriteButton().isEnabled());

  // Modifiers only: the list goes grey, the tick counts alone.
  Radio("radiobuttonOnlyModifiers").click();
  EXPECT_FALSE(Keys().isEnabled());
  EXPECT_FALSE(Get<QLabel>("labelExplanation").isEnabled());
  EXPECT_FALSE(Get<QPlainTextEdit>("textboxExplanation").isEnabled());
  EXPECT_TRUE(WriteButton().isEnabled());
  // A second click removes the tick set above, which leaves this mode without a choice.
  Box("checkboxCtrl").click();
  EXPECT_FALSE(WriteButton().isEnabled());

  // Without modifiers: the boxes go grey and keep their ticks.
  Box("checkboxAlt").click();
  Radio("radiobuttonWithoutModifiers").click();
  EXPECT_FALSE(Box("checkboxAlt").isEnabled());
  EXPECT_TRUE(Box("checkboxAlt").isChecked());
  // The key selected on loading has survived the time the list was disabled.
  EXPECT_TRUE(WriteButton().isEnabled());

  // The mouse tab has no choice yet; the keyboard's complete choice comes back with its tab.
  Tabs().setCurrentIndex(1);
  EXPECT_FALSE(WriteButton().isEnabled());
  Tabs().setCurrentIndex(0);
  EXPECT_TRUE(WriteButton().isEnabled());

  // A list without a selected entry is no choice.
  Keys().clearSelection();
  EXPECT_FALSE(WriteButton().isEnabled());
  EXPECT_EQ(Get<QPlainTextEdit>("textboxExplanation").toPlainText(), QString());
}

// Starts and ends on Enter, which has no explanation. The last check therefore shows that the text
// of the former key is cleared and not left standing.
TEST_F(StandardDialogTest, SelectedKeyShowsItsExplanation) {
  Load(MakeRecord(ModeKeyOutput, {0, 40}));
  auto& explanation = Get<QPlainTextEdit>("textboxExplanation");
  EXPECT_EQ(explanation.toPlainText(), QString());
  SelectKey("a");
  EXPECT_EQ(explanation.toPlainText(), QStringLiteral("Shiftプラスこのキーで大文字 A"));
  SelectKey("Enter (Return)");
  EXPECT_EQ(explanation.toPlainText(), QString());
}

}  // namespace
}  // namespace tredlix::testing
