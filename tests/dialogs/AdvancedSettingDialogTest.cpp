/*
 * Opens the advanced setting dialog on a pedal record and checks what its widgets, the record and
 * the log then hold. A record enters through Open or LoadAgain, and its mode picks the tab on
 * display. Edits stay in the widgets until Write encodes the tab on display into the record;
 * Cancel leaves the record as the load left it. Pages get their controls when first displayed, so
 * several tests depend on the order in which tabs are shown. KeyboardFocus walks the pages by
 * keyboard to compare pages built on demand with pages built in advance.
 */
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QTabBar>
#include <QTest>
#include <vector>

#include "AdvancedDialogFixture.h"
#include "RecordBuilder.h"

namespace tredlix::testing {
namespace {

using test::MakeRecord;
using AdvancedDialog = AdvancedDialogFixture;

TEST_F(AdvancedDialog, FrameHasItsNinePagesAndButtons) {
  Open(MakeRecord(ModeKeyOutput, {0, 40}));
  EXPECT_EQ(dialog->objectName(), QStringLiteral("formAdvancedSettingC"));
  EXPECT_EQ(dialog->size(), QSize(680, 520));
  EXPECT_EQ(Tabs().geometry(), QRect(15, 15, 650, 440));
  EXPECT_EQ(WriteButton().geometry(), QRect(125, 470, 200, 35));
  EXPECT_EQ(WriteButton().text(), QStringLiteral("フットスイッチに書き込む"));
  EXPECT_EQ(Get("buttonCancel").geometry(), QRect(455, 470, 100, 35));
  EXPECT_EQ(Get<QPushButton>("buttonCancel").text(), QStringLiteral("キャンセル"));
  // Qt turns autoDefault on for push buttons inside a dialog, which lets Enter in another control
  // press them. With it off, Enter in a list does not pick the write button that way.
  EXPECT_FALSE(WriteButton().autoDefault());

  // The order here is the tab order. Other tests address pages by these positions, such as 4 for
  // modifier plus click and 7 for output at change, so moving a page means changing them too.
  const std::vector<std::pair<QString, QString>> pages = {
      {QStringLiteral("tabpageKeyOutput"), QStringLiteral("キー出力")},
      {QStringLiteral("tabpageClick"), QStringLiteral("クリック")},
      {QStringLiteral("tabpagePointerMove"), QStringLiteral("マウスポインタ移動")},
      {QStringLiteral("tabpageWheelRotation"), QStringLiteral("ホイール回転")},
      {QStringLiteral("tabpageModifierPlusClick"), QStringLiteral("モディファイアとクリック")},
      {QStringLiteral("tabpageContinuousKeyOutput"), QStringLiteral("連続キー出力")},
      {QStringLiteral("tabpageContinuousClick"), QStringLiteral("連続クリック")},
      {QStringLiteral("tabpageOutputAtChange"), QStringLiteral("変化時に出力")},
      {QStringLiteral("tabpageMultipleSimultaneousOutput"), QStringLiteral("複数（同時）出力")}};
  // Fatal on a mismatch, because the loop dereferences widget(index), which is null past the last
  // tab.
  ASSERT_EQ(Tabs().count(), 9);
  for (int index = 0; index < 9; ++index) {
    EXPECT_EQ(Tabs().widget(index)->objectName(), pages[static_cast<std::size_t>(index)].first);
    EXPECT_EQ(Tabs().tabText(index), pages[static_cast<std::size_t>(index)].second);
  }
}

TEST_F(AdvancedDialog, OpensOnTheTabOfTheRecordsMode) {
  // Indexed by mode. Modes can share a page: 1 and 2 both open tab 1, 3 and 4 both open tab 4. The
  // order is not that of the tabs either: mode 9 opens tab 8 and mode 10 opens tab 7. Modes 11 and
  // 12 have no page of their own and fall back to tab 0.
  const std::vector<int> tabOfMode = {0, 1, 1, 4, 4, 5, 2, 3, 6, 8, 7, 0, 0};
  for (std::uint8_t mode = 0; mode < tabOfMode.size(); ++mode) {
    // Cast to int because a std::uint8_t would be streamed as a character and leave the trace
    // unreadable.
    SCOPED_TRACE(int(mode));
    Open(MakeRecord(mode, {1, 4, 15, 1, 4}));
    EXPECT_EQ(Tabs().currentIndex(), tabOfMode[mode]);
  }
}

TEST_F(AdvancedDialog, CaptionNamesThePedalAndTheDeviceWhenSeveralAreListed) {
  Open(MakeRecord(ModeKeyOutput, {0, 40}));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("高度設定  左ペダル"));
  // Set before Open, so that the dialog opens for this pedal. The pedal's name depends on its
  // number and the number of pedals: pedal 1 of 3 is 左ペダル, pedal 3 of 4 is 左端ペダル. The last value
  // gives the "No.2", which the caption leaves out when it is empty.
  pedal = EditedPedal{3, 4, 2};
  Open(PedalSetting{});
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("高度設定 No.2  左端ペダル"));
}

TEST_F(AdvancedDialog, ModeAboveTenShowsEveryDefaultAndLeavesTheRecord) {
  // The bytes are nonzero on purpose: a page that read them in spite of the unknown mode would
  // show something other than its default, such as key 9 instead of a.
  const PedalSetting unknown = MakeRecord(12, {9, 9, 9, 9, 9});
  Open(unknown);
  EXPECT_EQ(Tabs().currentIndex(), 0);
  EXPECT_EQ(Chosen("KO_listboxKeys"), QStringLiteral("(UsageID:4) a"));
  EXPECT_TRUE(Checked("KO_radiobuttonWithoutModifiers"));
  EXPECT_TRUE(Checked("C_radiobuttonLeftClick"));
  EXPECT_FALSE(Checked("C_checkboxSimultaneousMultipleButtonClicks"));
  EXPECT_TRUE(Checked("MPC_radiobuttonLeftClick"));
  EXPECT_FALSE(Checked("MPC_checkboxLeftCtrl"));
  EXPECT_TRUE(Checked("OAC_checkboxPushing"));
  EXPECT_TRUE(Checked("OAC_checkboxReleasing"));
  EXPECT_EQ(Chosen("OAC_listboxKeysPushing"), QStringLiteral("(UsageID:53) 半角/全角"));
  EXPECT_EQ(Chosen("OAC_listboxKeysReleasing"), QStringLiteral("(UsageID:53) 半角/全角"));
  // Falling back to defaults is a matter of display alone. The record is not corrected, unlike an
  // output at change record with missing values, which the load completes.
  EXPECT_EQ(Setting(), unknown);
}

TEST_F(AdvancedDialog, KeyListsHoldTheirCodesWithTheirEntryTexts) {
  Open(MakeRecord(ModeKeyOutput, {0, 40}));
  struct List {
    const char* Name;
    int Count;
    const char* Last;
  };
  // A list has no entry for code 0, so row n holds code n + 1: row 0 is code 1 and row 39 is code
  // 40. The lists of output at change go on after the 231 keys with six mouse button codes.
  for (const List& list : {List{"KO_listboxKeys", 231, "(UsageID:231) 右Windowsキー"},
                           List{"OAC_listboxKeysPushing", 237, "(マウスクリック) 中ボタンを離す (通常は使わない)"},
                           List{"OAC_listboxKeysReleasing", 237, "(マウスクリック) 中ボタンを離す (通常は使わない)"}}) {
    auto& box = Get<QListWidget>(list.Name);
    // Fatal on a mismatch, because item() returns null for a row outside the list.
    ASSERT_EQ(box.count(), list.Count) << list.Name;
    EXPECT_EQ(box.item(0)->text(), QStringLiteral("(UsageID:1) Error Roll Over")) << list.Name;
    EXPECT_EQ(box.item(39)->text(), QStringLiteral("(UsageID:40) Enter (Return)")) << list.Name;
    EXPECT_EQ(box.item(list.Count - 1)->text(), QString::fromUtf8(list.Last)) << list.Name;
  }
  // Row 231 is the first one after the keys and holds code 232, pressing the left button.
  EXPECT_EQ(Get<QListWidget>("OAC_listboxKeysPushing").item(231)->text(),
            QStringLiteral("(マウスクリック) 左ボタンを押す"));
}

TEST_F(AdvancedDialog, KeptDialogShowsWhatTheUserLeftWithoutLoadingAgain) {
  Open(MakeRecord(ModeKeyOutput, {0, 40}));
  Choose("KO_listboxKeys", QStringLiteral("(UsageID:5) b"));
  Click("buttonCancel");
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(Setting(), MakeRecord(ModeKeyOutput, {0, 40}));

  // The record now holds a right click, yet the dialog stays on the key output tab with b chosen.
  // AsLeft neither reads the new record into the widgets nor changes it.
  ASSERT_TRUE(LoadAgain(MakeRecord(ModeClick, {2}), AdvancedLoad::AsLeft));
  EXPECT_EQ(Tabs().currentIndex(), 0);
  EXPECT_EQ(Chosen("KO_listboxKeys"), QStringLiteral("(UsageID:5) b"));
  EXPECT_EQ(Setting(), MakeRecord(ModeClick, {2}));

  // A settings file read into the pedal makes the kept dialog load the setting again.
  ASSERT_TRUE(LoadAgain(MakeRecord(ModeClick, {2}), AdvancedLoad::FromSettingsFile));
  EXPECT_EQ(Tabs().currentIndex(), 1);
  EXPECT_TRUE(Checked("C_radiobuttonRightClick"));
  // A real load resets the other pages too: b, left over from the cancelled edit, gives way to the
  // default a because the record is no key output.
  EXPECT_EQ(Chosen("KO_listboxKeys"), QStringLiteral("(UsageID:4) a"));
}

TEST_F(AdvancedDialog, SettingsFileMessageComesOnceWhenShown) {
  Open(MakeRecord(ModeKeyOutput, {0, 40}), AdvancedLoad::FromSettingsFile);
  prompts.AnswerMessage();
  // Of the three showings the first alone may bring the message. The second repeats show on the
  // same load, the third follows a load with AsLeft, and neither may raise it again.
  for (int showing = 0; showing < 3; ++showing) {
    if (showing == 2) {  // kept, as the window shows it next
      ASSERT_TRUE(LoadAgain(Setting(), AdvancedLoad::AsLeft));
    }
    dialog->show();
    // Delivers what the showing has posted while the dialog is still visible, so a message raised
    // through the event queue is recorded in this pass and not in a later one.
    QCoreApplication::sendPostedEvents();
    dialog->hide();
  }
  // Fatal on a mismatch, since the next line takes the first recorded prompt.
  ASSERT_EQ(prompts.Recorded().size(), 1U);
  const MessagePrompt& shown = prompts.Recorded()[0].Message;
  EXPECT_EQ(shown.Parent, dialog.get());
  EXPECT_EQ(shown.Text,
            QStringLiteral("左ペダルの設定は、ウィンドウ「高度設定  左ペダル」に表示されているように変更されます。\r\n"
                           "よろしければ、そのウィンドウの[フットスイッチに書き込む]ボタンをクリックして下さい。"
                           "変更しない場合は[キャンセル]ボタンをクリックして下さい。"));
  EXPECT_EQ(shown.Caption, QStringLiteral("ZORVEK Tredlix"));
  EXPECT_EQ(shown.Icon, PromptIcon::Information);
}

TEST_F(AdvancedDialog, WriteEncodesOnlyTheTabOnDisplay) {
  PedalSetting multiple = MakeRecord(ModeMultipleOutput, {3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0x5A);
  Open(multiple);
  // Taken after Open and not from the record passed in, because a load may itself correct the
  // record.
  const PedalSetting loaded = Setting();
  ShowTab(0);
  Choose("KO_listboxKeys", QStringLiteral("(UsageID:40) Enter (Return)"));
  Click("MPC_checkboxLeftShift");  // another tab's edit stays in the dialog
  Write();

  // Key output takes the mode and two data bytes: 0 for no modifier and 40 for Enter. Everything
  // else must equal the loaded record, so neither the old series nor the Shift ticked on the other
  // page may leak into it.
  PedalSetting expected = loaded;
  expected.OutputMode = ModeKeyOutput;
  expected.CommonData[0] = 0;
  expected.CommonData[1] = 40;
  EXPECT_EQ(Setting(), expected);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_NE(
      LogText().find(" WriteToTredlix button on Advanced setting for Pedal 1 was clicked and the form is hiding.\r\n"),
      std::string::npos);
}

TEST_F(AdvancedDialog, CancelHidesAndKeepsTheLoadsCorrections) {
  Open(MakeRecord(ModeOutputAtChange, {}));
  dialog->show();
  Click("buttonCancel");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  // The empty record was completed on load and Cancel does not undo that. 0x03 turns both sides
  // on, and each side gets modifier byte 0 and key 0x35, which is 53, the default key.
  EXPECT_EQ(Setting(), MakeRecord(ModeOutputAtChange, {0x03, 0x00, 0x35, 0x00, 0x35}));
  EXPECT_NE(LogText().find(" Cancel button on Advanced setting for Pedal 1 was clicked and the form is hiding.\r\n"),
            std::string::npos);

  // Removes the line logged by Cancel, so the last check sees what closing the window adds.
  std::remove("Tredlix.log");
  ASSERT_TRUE(LoadAgain(Setting(), AdvancedLoad::AsLeft));
  dialog->show();
  // Closing the window hides it as Cancel does but writes no log line, as no button was clicked.
  dialog->close();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(LogText(), "");
}

// Whether writing is possible is kept per page. Page 4 without a modifier blocks the button while
// displayed, and going back to page 0 enables it again although page 4 is still incomplete.
TEST_F(AdvancedDialog, WriteButtonFollowsTheFlagOfTheTabOnDisplay) {
  Open(MakeRecord(ModeKeyOutput, {0, 40}));
  EXPECT_TRUE(WriteButton().isEnabled());
  ShowTab(4);  // modifier plus click with its default: no modifier yet
  EXPECT_FALSE(WriteButton().isEnabled());
  Click("MPC_checkboxRightAlt");
  EXPECT_TRUE(WriteButton().isEnabled());
  Click("MPC_checkboxRightAlt");
  EXPECT_FALSE(WriteButton().isEnabled());
  ShowTab(0);
  EXPECT_TRUE(WriteButton().isEnabled());
}

// Pages are built when first on display: only the record's page after opening.
TEST_F(AdvancedDialog, BuildsAPageWhenItIsFirstOnDisplay) {
  Open(MakeRecord(ModeWheelRotation, {1, 4, 15, 1, 4}));
  for (int page = 0; page < Tabs().count(); ++page) {
    // A page not yet built has no child widgets at all, so its list must be empty for every page
    // except the current one, here tab 3.
    EXPECT_EQ(Tabs().widget(page)->findChildren<QWidget*>().isEmpty(), page != Tabs().currentIndex()) << page;
  }
  EXPECT_EQ(dialog->findChild<QWidget*>(QStringLiteral("MPC_checkboxRightAlt")), nullptr);

  ShowTab(4);
  EXPECT_TRUE(Checked("MPC_radiobuttonLeftClick"));  // its default, as every page but the record's
  // The record's first data byte is 1, which this page would read as a modifier and so enable the
  // button. Disabled, it proves that the late page took its defaults and not the bytes of another
  // mode.
  EXPECT_FALSE(WriteButton().isEnabled());
}

// Tab goes through the page on display, then to the write and cancel buttons, whichever page was built last.
TEST_F(AdvancedDialog, TabReachesThePageBeforeTheButtons) {
  Open(MakeRecord(ModeKeyOutput, {0, 40}));
  dialog->show();
  // Pages are visited out of order, and page 0 comes back at the end, after others were built
  // behind it. An order of focus that depended on when a page was built would show up here.
  for (const int page : {0, 7, 2, 8, 0}) {
    SCOPED_TRACE(page);
    ShowTab(page);
    std::vector<QWidget*> reached;
    QWidget* tabBar = Tabs().findChild<QTabBar*>();
    // The focus chain is a ring through the widgets of the window, including hidden and disabled
    // ones. The walk therefore ends on returning to the tab bar, and the condition keeps those at
    // which Tab would stop.
    for (QWidget* next = tabBar->nextInFocusChain(); next != tabBar; next = next->nextInFocusChain()) {
      // The tab bar's own scroll buttons come first.
      if (next->isVisible() && next->isEnabled() && next->focusProxy() == nullptr && !tabBar->isAncestorOf(next) &&
          (next->focusPolicy() & Qt::TabFocus) != 0) {
        reached.push_back(next);
      }
    }
    // At least one control of the page plus the two buttons. It also guards front() and the index
    // size() - 2 below.
    ASSERT_GE(reached.size(), 3U);
    EXPECT_TRUE(Tabs().widget(page)->isAncestorOf(reached.front()));
    EXPECT_EQ(reached[reached.size() - 2], &WriteButton());
    EXPECT_EQ(reached.back(), &Get("buttonCancel"));
  }
}

class KeyboardFocus : public AdvancedDialog {
 protected:
  // Where Ctrl+Tab from the key list puts the focus on each page in turn, then Ctrl+Shift+Tab
  // back: each focus widget's name, marked when it is no control of the page shown.
  std::vector<std::string> WalkThroughPages(bool buildEveryPageFirst) {
    Open(MakeRecord(ModeKeyOutput, {0, 40}));
    if (buildEveryPageFirst) {
      // Counts down so that page 0, where the walk starts, is displayed last.
      for (int page = Tabs().count() - 1; page >= 0; --page) ShowTab(page);
    }
    dialog->show();
    // Without an active window QApplication::focusWidget() is null and every step would fail.
    // EXPECT is used because the fatal ASSERT needs a function returning void.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    Get("KO_listboxKeys").setFocus();
    std::vector<std::string> walk;
    const auto step = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
      QTest::keyClick(dialog->focusWidget(), key, modifiers);
      const QWidget* focus = QApplication::focusWidget();
      if (focus == nullptr) {
        walk.emplace_back("not on the page: nothing has the focus");
      } else {
        // The page itself is the empty holder of a page not built.
        const bool onPage = focus != Tabs().currentWidget() && Tabs().currentWidget()->isAncestorOf(focus);
        walk.push_back((onPage ? "" : "not on the page: ") + focus->objectName().toStdString());
      }
    };
    // Nine pages give eight steps forward, one extra Tab on page 1 and eight steps back, so a walk
    // has 17 entries.
    for (int page = 1; page < Tabs().count(); ++page) {
      step(Qt::Key_Tab, Qt::ControlModifier);
      // On to the page's next control, where the way back finds the focus again.
      if (page == 1) step(Qt::Key_Tab, Qt::NoModifier);
    }
    // Qt reports Shift+Tab as Key_Backtab, so sending Key_Tab with Shift would not imitate the
    // real key press.
    for (int page = Tabs().count() - 2; page >= 0; --page)
      step(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    dialog->reject();
    return walk;
  }
};

// Pages built when first turned to take the focus as pages built at once would.
TEST_F(KeyboardFocus, GoesWhereItWentWhenEveryPageWasBuiltAtOnce) {
  const std::vector<std::string> builtAtOnce = WalkThroughPages(true);
  // The reference walk must itself stay on the pages. Otherwise two walks that lose the focus in
  // the same way would compare equal and pass.
  for (const std::string& focus : builtAtOnce) EXPECT_FALSE(focus.starts_with("not on the page")) << focus;
  EXPECT_EQ(WalkThroughPages(false), builtAtOnce);
}

}  // namespace
}  // namespace tredlix::testing
