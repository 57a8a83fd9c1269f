/*
 * Checks that no Japanese text is left in the main window and the setting dialogs once the English
 * translation is installed, and that chosen texts read exactly as they should. TextsOf gathers the
 * texts of one widget, JapaneseTexts runs it over a whole widget tree and keeps those with a
 * Japanese character, and the tests expect that list to be empty. The other tests pin down plural
 * forms, dialog titles and the messages for a failed read-back and a refused device.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

#include "ExpectedTexts.h"
#include "MainWindowFixture.h"
#include "RecordBuilder.h"
#include "app/Translations.h"
#include "dialogs/AdvancedSettingDialog.h"
#include "dialogs/DialogContext.h"
#include "dialogs/StandardSettingDialog.h"
#include "tredlix/BuildConfig.h"

namespace tredlix::testing {
namespace {

// Covers Japanese punctuation and kana, the common ideographs, and the full-width and half-width
// forms. A full-width bracket (U+FF08) therefore counts as Japanese, while the dash (U+2014) and
// the ellipsis (U+2026) of the English captions do not. It looks at single UTF-16 units, so
// ideographs outside these ranges go unnoticed.
bool IsJapanese(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

// Every text a widget shows: captions, titles, list entries, tab names, menu items, contents.
QStringList TextsOf(const QWidget& widget) {
  // Title and tool tip exist on every widget and are often empty, which does no harm: an empty
  // text holds no Japanese character.
  QStringList texts{widget.windowTitle(), widget.toolTip()};
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) texts << button->text();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) texts << label->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) texts << group->title();
  if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) texts << line->text() << line->placeholderText();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) texts << plain->toPlainText();
  if (const auto* rich = qobject_cast<const QTextEdit*>(&widget)) texts << rich->toPlainText();
  if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
    for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
  }
  if (const auto* list = qobject_cast<const QListWidget*>(&widget)) {
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  }
  // Menu entries are actions of their QMenu, which is a widget itself, so they turn up when the
  // walk reaches the menu.
  for (const QAction* action : widget.actions()) texts << action->text();
  return texts;
}

// "objectName: text" for each text of the widget and its descendants that holds Japanese.
QStringList JapaneseTexts(const QWidget& root) {
  QStringList found;
  // The root goes in by hand because findChildren returns descendants only. Visibility is not
  // asked, so hidden controls and pages are searched too.
  QList<const QWidget*> widgets{&root};
  for (const QWidget* child : root.findChildren<QWidget*>()) widgets << child;
  for (const QWidget* widget : widgets) {
    for (const QString& text : TextsOf(*widget)) {
      if (std::any_of(text.begin(), text.end(), IsJapanese))
        found << widget->objectName() + QStringLiteral(": ") + text;
    }
  }
  return found;
}

// The window and the dialogs with the English translation installed, as for an English user.
class EnglishWindow : public MainWindowFixture {
 protected:
  // Built before the test body runs, so the translation is in place when the body opens the window
  // or creates a dialog.
  InstalledTranslations english{Language::English, QStringLiteral(TREDLIX_TRANSLATIONS_DIR)};
};

TEST_F(EnglishWindow, MainWindowShowsNoJapanese) {
  // The two 0x0A bytes show up below as 10 ms each, and the last three as the first output: 0x02
  // is Left Shift, and 0x04 and 0x35 are the HID usages of a and `. Nothing is set for the second
  // output, which reads [None].
  OpenLeftPedal(test::MakeRecord(ModeMultipleOutput, {0x0A, 0x0A, 0x00, 0x02, 0x00, 0x00, 0x02, 0x04, 0x35}));
  // Comparing the joined list with an empty text makes a failure print each offending text with
  // its object name.
  EXPECT_EQ(JapaneseTexts(*window).join(u'\n').toStdString(), "");
  EXPECT_EQ(Label(1).text(), QStringLiteral("Left pedal"));
  EXPECT_EQ(StandardButton(1).text(), QStringLiteral("Left pedal: Standard…"));
  EXPECT_EQ(AdvancedButton(1).text(), QStringLiteral("Left pedal: Advanced…"));
  // The description box speaks the glossary's English, as tredlixctl does.
  EXPECT_EQ(Contents(1).toPlainText().toStdString(),
            "[Output mode] Multiple output\n[Hold time] 10 ms\n[Interval] 10 ms\n[Number of outputs] 2\n"
            "[Repeat] Until the pedal is released\n[Output 1] [Left Shift] + [a] + [`]\n[Output 2] [None]");
}

TEST_F(EnglishWindow, StandardDialogShowsNoJapanese) {
  OpenLeftPedal(test::MakeRecord(ModeKeyOutput, {0x01, 0x04}));
  StandardSettingDialog dialog(DialogContext{prompts, DebugLog()});
  // Pedal index 1 of 3 is the left pedal. Without a foot switch number the title names the pedal
  // alone.
  ASSERT_TRUE(dialog.Load(State().Pedals.at(1), EditedPedal{1, 3, std::nullopt}));
  EXPECT_EQ(JapaneseTexts(dialog).join(u'\n').toStdString(), "");
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Standard Settings — Left pedal"));
}

TEST_F(EnglishWindow, EveryPageOfTheAdvancedDialogShowsNoJapanese) {
  OpenLeftPedal(test::MakeRecord(ModeMultipleOutput, {0x0A, 0x0A, 0x00, 0x02, 0x00, 0x00, 0x02, 0x04, 0x35}));
  AdvancedSettingDialog dialog(DialogContext{prompts, DebugLog()});
  ASSERT_TRUE(dialog.Load(State().Pedals.at(1), EditedPedal{1, 3, std::nullopt}, AdvancedLoad::FromRecord));
  auto& tabs = ControlOf<QTabWidget>(dialog, "tabcontrolOutputMode");
  for (int page = 0; page < tabs.count(); ++page) {
    tabs.setCurrentIndex(page);
    EXPECT_EQ(JapaneseTexts(*tabs.currentWidget()).join(u'\n').toStdString(), "") << page;
  }
  // Once more over the whole dialog, for what lies outside the pages: the title, the tab names and
  // the buttons shared by all pages.
  EXPECT_EQ(JapaneseTexts(dialog).join(u'\n').toStdString(), "");
}

TEST_F(EnglishWindow, CountsPedalsAndFootSwitchesInTheirPluralForms) {
  // Two devices, so that the list shows both the singular and the plural of pedal, and the message
  // area has a plural of foot switch.
  Open({DeviceWithPedals(1), DeviceWithPedals(3)});
  ClickFind();
  EXPECT_EQ(DeviceList().item(0)->text(), QStringLiteral("Foot switch 1 (1 pedal)"));
  EXPECT_EQ(DeviceList().item(1)->text(), QStringLiteral("Foot switch 2 (3 pedals)"));
  EXPECT_EQ(Message().toPlainText(), Shown(QStringLiteral("2 foot switches are connected.\r\n"
                                                          "Please choose one from the list on the right.\r\n"
                                                          "If you do not want to set up a foot switch, close this "
                                                          "program.")));
}

TEST_F(EnglishWindow, DialogTitlesNameTheFootSwitchOnlyWhenSeveralAreListed) {
  struct TitleCase {
    EditedPedal Pedal;
    const char* Title;
  };
  // The three values are the pedal's index, the pedal count and the foot switch number, if any:
  // {3, 4, 2} is the fourth of four pedals, the far left one, on foot switch 2.
  for (const TitleCase& c : {TitleCase{EditedPedal{1, 3, std::nullopt}, "Advanced Settings — Left pedal"},
                             TitleCase{EditedPedal{3, 4, 2}, "Advanced Settings — Foot Switch 2, Far left pedal"}}) {
    AdvancedSettingDialog dialog(DialogContext{prompts, DebugLog()});
    // An empty setting will do, because the expected titles differ only by c.Pedal.
    ASSERT_TRUE(dialog.Load(PedalSetting{}, c.Pedal, AdvancedLoad::FromRecord));
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.Title);
  }
}

TEST_F(EnglishWindow, AReadBackDifferenceWritesOnlyItsBytesInCapitals) {
  SimulatedDeviceState device = DeviceWithPedals(3);
  // A reference into the device's own settings, so the lines below fill the record before the
  // device is handed to Open.
  PedalSetting& left = device.Settings.at(1);
  left = test::MakeRecord(ModeMultipleOutput, {0x0A, 0x0A, 0x00, 0x02, 0x00, 0x00, 0x00, 0x04});
  // These additional bytes come back as written, so the message must not list them.
  left.AdditionalData[0] = 0x01;
  left.AdditionalData[1] = 0x05;
  // Pedal counts from 1 here, so 2 is the pedal at index 1 above, the left one. Its first common
  // data byte is written as 0A and comes back as 0B.
  device.ChangedByte = ChangedByteFault{.Pedal = 2, .CommonDataIndex = 0};
  Open({device});
  ClickFind();
  // Queued before the button is clicked, as the dialog is played during that click. It changes
  // nothing and writes the loaded record straight back.
  prompts.PlayDialog([](QDialog& dialog) { ControlOf<QPushButton>(dialog, "buttonWriteToTredlix").click(); });
  prompts.AnswerMessage();
  AdvancedButton(1).click();
  EXPECT_EQ(prompts.MessageTexts(),
            std::vector<QString>{QStringLiteral(
                "The settings written to Left pedal were read back and differ from what was written (output "
                "mode 9).\r\n"
                "Common data byte 0: written 0A, read 0B\r\n"
                "The foot switch may be faulty. Please write again or contact support.")});
}

TEST_F(EnglishWindow, ADeviceTheUserMayNotOpenIsExplained) {
  if (!build::RunsOnLinux) {
    GTEST_SKIP() << expected::NoPermissionHintIsLinuxOnly;
  }
  Open({DeviceWithPedals(3)});
  transport->RefuseAccess = true;
  // One device: two communication errors, then the hint.
  for (int message = 0; message < 3; ++message) prompts.AnswerMessage();
  ClickFind();
  // Has to hold before back() is called, which is undefined on an empty vector.
  ASSERT_EQ(prompts.MessageTexts().size(), 3U);
  EXPECT_EQ(prompts.MessageTexts().back(),
            QStringLiteral("The foot switch is connected, but you have no permission to open it.\r\n"
                           "Install the tredlix package, which brings the udev rule with it, or write the rule "
                           "that 'tredlixctl udev-rule' prints to /etc/udev/rules.d/70-tredlix.rules; then unplug "
                           "the foot switch and plug it in again."));
}

}  // namespace
}  // namespace tredlix::testing
