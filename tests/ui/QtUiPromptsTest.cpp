/*
 * Checks the message boxes that QtUiPrompts really puts on screen: their texts, icon, buttons,
 * font and parent. ShowMessage returns only once the box is closed, so each test passes its checks
 * to ShowAndLook, which runs them while the box is up. Those checks must end by clicking a button,
 * and that click decides the answer the test gets back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/QtUiPrompts.h"
#include "ui/UiPrompts.h"

namespace tredlix {
namespace {

// Shows the message through the Qt prompts and hands the box on screen to `look`,
// which must close it.
PromptAnswer ShowAndLook(QtUiPrompts& prompts, const MessagePrompt& prompt, std::function<void(QMessageBox&)> look) {
  // Must be set before ShowMessage, which blocks. A timer of 0 ms fires as soon as events are
  // processed, which here happens in the box's own modal loop.
  QTimer::singleShot(0, [look] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      ADD_FAILURE() << "no message box on screen";
      return;
    }
    look(*box);
  });
  return prompts.ShowMessage(prompt);
}

TEST(QtUiPromptsTest, QuestionReadsInJapaneseWithTheDesignFont) {
  QtUiPrompts prompts;
  // The Windows line end in the text is expected to reach the box as a plain \n. Cancel is asked
  // for as the default, so the check further down cannot pass merely because OK comes first.
  const MessagePrompt question{QStringLiteral("ZORVEK Tredlix"), QStringLiteral("一行目\r\n二行目"),
                               PromptIcon::Question, PromptButtons::OkCancel, PromptAnswer::Cancel};
  const PromptAnswer answer = ShowAndLook(prompts, question, [](QMessageBox& box) {
    EXPECT_EQ(box.windowTitle(), QStringLiteral("ZORVEK Tredlix"));
    EXPECT_EQ(box.text(), QStringLiteral("一行目\n二行目"));
    EXPECT_EQ(box.icon(), QMessageBox::Question);
    ASSERT_NE(box.button(QMessageBox::Ok), nullptr);
    ASSERT_NE(box.button(QMessageBox::Cancel), nullptr);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
    EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Cancel));
    // family() returns the family that was asked for, so this holds on systems without that font
    // too.
    EXPECT_EQ(box.font().family(), QStringLiteral("MS UI Gothic"));
    box.button(QMessageBox::Cancel)->click();
  });
  EXPECT_EQ(answer, PromptAnswer::Cancel);
}

TEST(QtUiPromptsTest, IconsAndAPlainBox) {
  struct Row {
    PromptIcon Icon;
    QMessageBox::Icon Shown;
  };
  QtUiPrompts prompts;
  for (const Row& row :
       {Row{PromptIcon::None, QMessageBox::NoIcon}, Row{PromptIcon::Information, QMessageBox::Information},
        Row{PromptIcon::Warning, QMessageBox::Warning}, Row{PromptIcon::Error, QMessageBox::Critical}}) {
    // Buttons and default answer are left out of the prompt, so this also checks what it falls
    // back to: a lone OK button.
    const PromptAnswer answer =
        ShowAndLook(prompts, {QString(), QStringLiteral("text"), row.Icon}, [&row](QMessageBox& box) {
          EXPECT_EQ(box.icon(), row.Shown);
          EXPECT_EQ(box.button(QMessageBox::Cancel), nullptr);
          EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
          box.button(QMessageBox::Ok)->click();
        });
    EXPECT_EQ(answer, PromptAnswer::Ok);
  }
}

TEST(QtUiPromptsTest, BoxOfADialogNotYetOnScreenStandsOverItsWindow) {
  QMainWindow window;
  window.show();
  // The window must really be on screen, since the test is about which of the two widgets is
  // visible.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QDialog loading(&window);  // asks before it is shown
  QtUiPrompts prompts;

  MessagePrompt prompt{QStringLiteral("caption"), QStringLiteral("text")};
  prompt.Parent = &loading;
  // The dialog named as parent is still hidden, so the box is expected over the dialog's own
  // parent.
  ShowAndLook(prompts, prompt, [&window](QMessageBox& box) {
    EXPECT_EQ(box.parentWidget(), &window);
    box.button(QMessageBox::Ok)->click();
  });

  // Same prompt, but now the dialog is visible and becomes the parent itself.
  loading.show();
  ShowAndLook(prompts, prompt, [&loading](QMessageBox& box) {
    EXPECT_EQ(box.parentWidget(), &loading);
    box.button(QMessageBox::Ok)->click();
  });
}

}  // namespace
}  // namespace tredlix
