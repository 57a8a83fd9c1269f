#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <optional>

#include "AdvancedDialogPages.h"
#include "MainWindowFixture.h"
#include "RecordBuilder.h"
#include "app/Translations.h"
#include "dialogs/AdvancedSettingDialog.h"
#include "dialogs/DialogContext.h"
#include "dialogs/StandardSettingDialog.h"
#include "model/MultipleOutputEncoding.h"

// Every text of the main window and the setting dialogs, in both languages, fits the room its
// control gives it: the font metrics are those of the design font with the Japanese font the
// build machine has, so a translation that gets longer fails here before a user sees it cut.
namespace tredlix::testing {
namespace {

int TextWidth(const QWidget& control, const QString& text) {
  return control.fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// Where a control draws its text, in its own
// coordinates, and how many pixels the text needs and has: widths, or heights for a wrapped text.
struct TextPlace {
  QString Text;
  QRect Drawn;
  int Needed = 0;
  int Room = 0;
};

TextPlace PushButtonText(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  const int width = TextWidth(button, button.text());
  return {
      button.text(),
      QStyle::alignedRect(button.layoutDirection(), Qt::AlignCenter, {width, button.fontMetrics().height()}, contents),
      width, contents.width()};
}

// Check boxes and radio buttons: the text in the room beside the mark.
TextPlace MarkedButtonText(const QAbstractButton& button, QStyle::SubElement contentsElement) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const QRect contents = button.style()->subElementRect(contentsElement, &option, &button);
  const int width = TextWidth(button, button.text());
  const QFontMetrics metrics = button.fontMetrics();
  const QRect line = QStyle::alignedRect(button.layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                         {width, metrics.height()}, contents);
  const QRect ink = metrics.tightBoundingRect(button.text()).translated(line.left(), line.top() + metrics.ascent());
  return {button.text(), QRect(line.left(), ink.top(), line.width(), ink.height()), width, contents.width()};
}

TextPlace LabelText(const QLabel& label) {
  const int margin = label.margin();
  const QRect contents = label.contentsRect().adjusted(margin, margin, -margin, -margin);
  if (label.wordWrap()) {
    return {label.text(), contents, label.heightForWidth(label.width()), label.height()};
  }
  const QFontMetrics metrics = label.fontMetrics();
  const QSize size = metrics.size(Qt::TextShowMnemonic, label.text());
  const QRect line = QStyle::alignedRect(label.layoutDirection(), label.alignment(), size, contents);
  // Upwards and downwards only the ink counts: room left for descenders that a text lacks is not
  // cut, and a check box can stand close above a frame.
  const QRect ink = metrics.tightBoundingRect(label.text()).translated(line.left(), line.top() + metrics.ascent());
  return {label.text(), QRect(line.left(), ink.top(), line.width(), ink.height()), size.width(), contents.width()};
}

TextPlace GroupBoxTitle(const QGroupBox& group) {
  QStyleOptionGroupBox option;
  option.initFrom(&group);
  option.text = group.title();
  option.textAlignment = group.alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  option.lineWidth = 1;
  const QRect title = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
  // As much room on the right as the style leaves on the left.
  return {group.title(), title, title.width(), group.width() - 2 * title.left()};
}

std::optional<TextPlace> PlaceOfText(const QWidget& control) {
  if (const auto* button = qobject_cast<const QPushButton*>(&control)) return PushButtonText(*button);
  if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
    return MarkedButtonText(*box, QStyle::SE_CheckBoxContents);
  }
  if (const auto* radio = qobject_cast<const QRadioButton*>(&control)) {
    return MarkedButtonText(*radio, QStyle::SE_RadioButtonContents);
  }
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return LabelText(*label);
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) return GroupBoxTitle(*group);
  return std::nullopt;
}

// What a control covers of its parent: where it draws its text, the frame and title of a group
// box (a check box may stand over an untitled one, as its caption), or all of it.
QRect Covered(const QWidget& control) {
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    const QRect frame = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group);
    return frame.united(GroupBoxTitle(*group).Drawn).translated(group->pos());
  }
  const std::optional<TextPlace> place = PlaceOfText(control);
  const bool drawsOnlyText = place && !qobject_cast<const QPushButton*>(&control);
  return drawsOnlyText ? place->Drawn.translated(control.pos()) : control.geometry();
}

QString Describe(const QWidget& control, const QString& text, const QString& problem) {
  return control.objectName() + QStringLiteral(" \"") + text + QStringLiteral("\": ") + problem;
}

// The key lists of the dialogs cut a long key name at their right edge, as the lists the
// dialogs were designed with do; their names are the key table's.
enum class ListEntries { Checked, CutAtTheEdge };

// The clipped texts of one control, each "name "text": what is wrong".
QStringList ClippedTextsOf(const QWidget& control, ListEntries lists) {
  QStringList clipped;
  if (const auto* tabs = qobject_cast<const QTabBar*>(&control)) {
    const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
    for (int i = 0; i < tabs->count(); ++i) {
      const int width = TextWidth(*tabs, tabs->tabText(i));
      const int room = tabs->tabRect(i).width() - space;
      if (width > room) {
        clipped << Describe(control, tabs->tabText(i), QStringLiteral("%1 px in a tab of %2 px").arg(width).arg(room));
      }
    }
    return clipped;
  }
  if (const auto* list = qobject_cast<const QListWidget*>(&control)) {
    if (lists == ListEntries::CutAtTheEdge || list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
      return clipped;  // a long entry scrolls into view
    }
    const int room = list->viewport()->width() - 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    for (int i = 0; i < list->count(); ++i) {
      const int width = TextWidth(*list, list->item(i)->text());
      if (width > room) {
        clipped << Describe(control, list->item(i)->text(),
                            QStringLiteral("%1 px in a list of %2 px").arg(width).arg(room));
      }
    }
    return clipped;
  }
  const std::optional<TextPlace> place = PlaceOfText(control);
  if (!place || place->Text.isEmpty()) {
    return clipped;
  }
  if (place->Needed > place->Room) {
    clipped << Describe(control, place->Text,
                        QStringLiteral("needs %1 px, has %2 px").arg(place->Needed).arg(place->Room));
  }
  const QWidget* parent = control.parentWidget();
  if (parent == nullptr || qobject_cast<const QPushButton*>(&control) || qobject_cast<const QGroupBox*>(&control)) {
    return clipped;
  }
  const QRect drawn = Covered(control);
  if (!parent->rect().contains(drawn)) {
    clipped << Describe(
        control, place->Text,
        QStringLiteral("reaches %1 of %2 (%3 × %4 px)")
            .arg(QStringLiteral("%1, %2").arg(drawn.right() + 1).arg(drawn.bottom() + 1), parent->objectName())
            .arg(parent->width())
            .arg(parent->height()));
  }
  for (const QObject* object : parent->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(object);
    if (sibling != nullptr && sibling != &control && sibling->isVisibleTo(parent) &&
        Covered(*sibling).intersects(drawn)) {
      clipped << Describe(control, place->Text, QStringLiteral("runs into %1").arg(sibling->objectName()));
    }
  }
  return clipped;
}

// Every control the window or dialog shows now.
QString ClippedTexts(const QWidget& root, ListEntries lists = ListEntries::Checked) {
  QStringList clipped;
  for (const QWidget* control : root.findChildren<QWidget*>()) {
    if (control->isVisibleTo(&root)) {
      clipped << ClippedTextsOf(*control, lists);
    }
  }
  return clipped.join(u'\n');
}

struct LanguageCase {
  const char* Name;
  Language Shown;
};

class ClippedText : public MainWindowFixture, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  InstalledTranslations translations{GetParam().Shown, QStringLiteral(TREDLIX_TRANSLATIONS_DIR)};

  // The dialog on screen, as the user sees it, then its clipped texts.
  static std::string ClippedShown(QWidget& dialog) {
    dialog.show();
    const QString clipped = ClippedTexts(dialog, ListEntries::CutAtTheEdge);
    dialog.hide();
    return clipped.toStdString();
  }
};

TEST_P(ClippedText, NoneInTheMainWindowForAnyPedalCount) {
  Open({DeviceWithPedals(1), DeviceWithPedals(2), DeviceWithPedals(3), DeviceWithPedals(4), DeviceWithPedals(5)});
  EXPECT_EQ(ClippedTexts(*window).toStdString(), "") << "without a device";
  ClickFind();
  for (int row = 0; row < DeviceList().count(); ++row) {
    SelectRow(row);
    EXPECT_EQ(ClippedTexts(*window).toStdString(), "") << "device with " << row + 1 << " pedals";
  }
}

TEST_P(ClippedText, NoneOnEitherPageOfTheStandardDialog) {
  OpenLeftPedal(test::MakeRecord(ModeKeyOutput, {0x01, 0x04}));
  StandardSettingDialog dialog(DialogContext{prompts, DebugLog()});
  ASSERT_TRUE(dialog.Load(State().Pedals.at(1), EditedPedal{1, 3, std::nullopt}));
  auto& tabs = ControlOf<QTabWidget>(dialog, "tabcontrolOutputMode");
  for (int page = 0; page < tabs.count(); ++page) {
    tabs.setCurrentIndex(page);
    EXPECT_EQ(ClippedShown(dialog), "") << "page " << page;
  }
}

TEST_P(ClippedText, NoneOnAnyPageOfTheAdvancedDialog) {
  OpenLeftPedal(test::MakeRecord(ModeKeyOutput, {0x01, 0x04}));
  AdvancedSettingDialog dialog(DialogContext{prompts, DebugLog()});
  ASSERT_TRUE(dialog.Load(State().Pedals.at(1), EditedPedal{1, 3, std::nullopt}, AdvancedLoad::FromRecord));
  auto& tabs = ControlOf<QTabWidget>(dialog, "tabcontrolOutputMode");
  for (int page = 0; page < tabs.count(); ++page) {
    tabs.setCurrentIndex(page);
    EXPECT_EQ(ClippedShown(dialog), "") << "page " << page;
  }
}

// The pages whose controls change: the click page clicking several buttons at once, and the
// multiple output page with its most outputs and keys.
TEST_P(ClippedText, NoneOnThePagesThatChangeTheirControls) {
  OpenLeftPedal(test::MakeRecord(ModeKeyOutput, {0x01, 0x04}));
  AdvancedSettingDialog dialog(DialogContext{prompts, DebugLog()});
  ASSERT_TRUE(dialog.Load(State().Pedals.at(1), EditedPedal{1, 3, std::nullopt}, AdvancedLoad::FromRecord));
  auto& tabs = ControlOf<QTabWidget>(dialog, "tabcontrolOutputMode");

  tabs.setCurrentIndex(ClickPage);
  ControlOf<QCheckBox>(dialog, "C_checkboxSimultaneousMultipleButtonClicks").setChecked(true);
  EXPECT_EQ(ClippedShown(dialog), "") << "several buttons at once";

  tabs.setCurrentIndex(MultipleOutputPage);
  auto& add = ControlOf<QPushButton>(dialog, "MSO_buttonAdd");
  while (add.isEnabled()) {
    add.click();
  }
  ControlOf<QSpinBox>(dialog, "MSO_numericupdownNumberOfKeys").setValue(static_cast<int>(MaxKeysPerOutput));
  ControlOf<QRadioButton>(dialog, "MSO_radiobuttonSetNumber").setChecked(true);
  ControlOf<QRadioButton>(dialog, "MSO_radiobuttonSeries").setChecked(true);
  EXPECT_EQ(ClippedShown(dialog), "") << "ten outputs of six keys";
}

INSTANTIATE_TEST_SUITE_P(Languages, ClippedText,
                         ::testing::Values(LanguageCase{"Japanese", Language::Japanese},
                                           LanguageCase{"English", Language::English}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

}  // namespace
}  // namespace tredlix::testing
