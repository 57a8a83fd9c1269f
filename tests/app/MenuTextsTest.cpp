/*
 * Checks the texts and access keys of the main window's menus in two languages, with a simulated
 * three-pedal device found and chosen. The fixture installs the case's language as it is
 * constructed, and SetUp then opens the window and clicks Find, because the pedal items are worded
 * after the chosen device. One test compares the listed items with their expected texts; the other
 * walks the whole menu tree from the menu bar and reports keys used twice within one menu.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <vector>

#include "MainWindowFixture.h"
#include "app/Translations.h"
#include "tredlix/BuildConfig.h"

namespace tredlix::testing {
namespace {

// Name is what Item() is given to find the menu item; Text is its full expected text in UTF-8, '&'
// included.
struct ItemText {
  const char* Name;
  const char* Text;
};

struct MenuCase {
  const char* Name;
  Language Shown;
  std::vector<ItemText> Items;  // with a three-pedal device chosen
};

// The access key of a menu text ("&File" -> 'f'), or none.
QChar AccessKey(const QString& text) {
  // Stepping by two passes over both halves of "&&", which shows a plain ampersand. In "R&&D &X"
  // the pair at 1 is skipped, the search resumes at 3, finds the '&' at 5 and returns 'x'. A '&'
  // at the very end has no character after it and ends the loop.
  for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size(); at = text.indexOf(u'&', at + 2)) {
    if (text[at + 1] != u'&') {
      return text[at + 1].toLower();
    }
  }
  // A null QChar stands for no access key; the caller tests for it with isNull().
  return {};
}

// "menu: key shared by A and B" for every access key two shown items of one menu share.
QStringList SharedAccessKeys(const QWidget& menu, const QString& menuName) {
  QStringList shared;
  // Local to each call, so an item may use the same key as one in its submenu or in another menu.
  std::map<QChar, QString> holders;
  for (const QAction* item : menu.actions()) {
    // A hidden item is skipped together with its submenu, since this also passes over the
    // recursion below.
    if (!item->isVisible() || item->isSeparator()) {
      continue;
    }
    if (const QChar key = AccessKey(item->text()); !key.isNull()) {
      // emplace keeps the first holder when the key is taken, so a third item with the same key is
      // reported against the first one too.
      if (const auto [holder, added] = holders.emplace(key, item->text()); !added) {
        shared << menuName + QStringLiteral(": '") + key + QStringLiteral("' of ") + holder->second +
                      QStringLiteral(" and ") + item->text();
      }
    }
    if (item->menu() != nullptr) {
      shared << SharedAccessKeys(*item->menu(), item->text());
    }
  }
  return shared;
}

class MenuTexts : public MainWindowFixture, public ::testing::WithParamInterface<MenuCase> {
 protected:
  // Initialized during construction, so the language is in place before SetUp opens the window.
  InstalledTranslations translations{GetParam().Shown, QStringLiteral(TREDLIX_TRANSLATIONS_DIR)};

  void SetUp() override {
    Open({DeviceWithPedals(3)});
    ClickFind();
  }
};

TEST_P(MenuTexts, NameEveryItem) {
  for (const ItemText& item : GetParam().Items) {
    EXPECT_EQ(Item(item.Name).text().toStdString(), item.Text) << item.Name;
  }
}

TEST_P(MenuTexts, GiveNoTwoItemsOfAMenuOneAccessKey) {
  // Joining the list gives an empty text when no key is shared, and otherwise makes the failure
  // print every clash.
  EXPECT_EQ(SharedAccessKeys(*window->menuBar(), QStringLiteral("menu bar")).join(u'\n').toStdString(), "");
}

// Windows programs end with Exit, the Linux desktops with Quit.
const char* const EnglishExit = build::RunsOnLinux ? "&Quit" : "E&xit";

// The last argument turns Name into the test's suffix, so names must be unique and hold only ASCII
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Languages, MenuTexts,
    ::testing::Values(MenuCase{"Japanese",
                               Language::Japanese,
                               {{"FileToolStripMenuItem", "ファイル(&F)"},
                                {"ExitToolStripMenuItem", "終了(&X)"},
                                {"SettingsToolStripMenuItem", "設定(&S)"},
                                {"InitialSettingsToolStripMenuItem", "工場出荷状態に戻す(&I)"},
                                {"ReadSettingsToolStripMenuItem", "設定をファイルから読み出す(&R)"},
                                {"WritePedal1ToolStripMenuItem", "その設定を左ペダルに書き込む(&2)..."},
                                {"SaveSettingsToolStripMenuItem", "設定をファイルに保存する(&S)"},
                                {"SettingsPedal2ToolStripMenuItem", "右ペダルの設定を(&3)..."},
                                {"TryFunctionsToolStripMenuItem", "接続せずに機能を体験してみる(&T)"},
                                {"HelpToolStripMenuItem", "ヘルプ(&H)"},
                                {"QuickStartGuideToolStripMenuItem", "クイックスタートガイド(&Q)"},
                                {"ManualToolStripMenuItem", "取扱説明書(&M)"},
                                {"VersionInformationToolStripMenuItem", "バージョン情報(&A)"}}},
                      MenuCase{"English",
                               Language::English,
                               {{"FileToolStripMenuItem", "&File"},
                                {"ExitToolStripMenuItem", EnglishExit},
                                {"SettingsToolStripMenuItem", "&Settings"},
                                {"InitialSettingsToolStripMenuItem", "Restore &Factory Settings…"},
                                {"ReadSettingsToolStripMenuItem", "&Load Settings from a File"},
                                {"WritePedal1ToolStripMenuItem", "&2 Into Left pedal…"},
                                {"SaveSettingsToolStripMenuItem", "&Save Settings to a File"},
                                {"SettingsPedal2ToolStripMenuItem", "&3 From Right pedal…"},
                                {"TryFunctionsToolStripMenuItem", "&Try Out Without a Foot Switch"},
                                {"HelpToolStripMenuItem", "&Help"},
                                {"QuickStartGuideToolStripMenuItem", "&Quick Start Guide…"},
                                {"ManualToolStripMenuItem", "&Manual…"},
                                {"VersionInformationToolStripMenuItem", "&About Tredlix"}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

}  // namespace
}  // namespace tredlix::testing
