/*
 * Writes a pedal's setting from the advanced dialog and checks what the window makes of the
 * settings it reads back. Every case runs twice, once on a pedal that keeps the bytes and once on
 * one that changes the first common data byte. The first run has to end with the success message,
 * the second with a warning that names the byte as written and as read. In the second run the
 * window must also go on with the pedal's real contents.
 */
#include <QPushButton>
#include <QTabWidget>

#include "AdvancedDialogPages.h"
#include "MainWindowFixture.h"
#include "RecordBuilder.h"

namespace tredlix::testing {
namespace {

using test::MakeRecord;

struct ReadBackCase {
  const char* name;
  PedalSetting leftPedal;  // what the pedal holds before
  int page;                // the advanced dialog's page the user writes from
  QString message;         // after the write, with the first common data byte failing
  QString described;       // the left pedal's description box after that write
};

// The mode fills %1, and the two bytes then take %2 and %3. They are passed as text because the
// message shows them as two hexadecimal digits.
QString Differs(int mode, const char* written, const char* read) {
  return QStringLiteral(
             "左ペダルに書き込んだ設定を読み出したところ、書き込んだ内容と異なっていました（出力モード %1）。\r\n"
             "共通データ 0 バイト目：書き込み %2、読み出し %3\r\n"
             "フットスイッチが故障している可能性があります。もう一度書き込むか、サポートにお問い合わせ下さい。")
      .arg(mode)
      .arg(QString::fromLatin1(written), QString::fromLatin1(read));
}

// The first output is the last pair of the common data, 00 04, the key a. The second starts the
// additional data, where 01 05 is left Ctrl with b.
PedalSetting TwoOutputs() {
  PedalSetting setting = MakeRecord(ModeMultipleOutput, {0x0A, 0x0A, 0x00, 0x02, 0x00, 0x00, 0x00, 0x04});
  setting.AdditionalData[0] = 0x01;
  setting.AdditionalData[1] = 0x05;
  return setting;
}

class WriteReadBack : public MainWindowFixture, public ::testing::WithParamInterface<ReadBackCase> {
 protected:
  // The left pedal as the case has it; its memory changes the first common data byte or not.
  void OpenDevice(bool failingByte) {
    SimulatedDeviceState device = DeviceWithPedals(3);
    device.Settings.at(1) = GetParam().leftPedal;
    if (failingByte) {
      // The fault counts pedals from 1 while the settings count from 0, so 2 means the left pedal
      // at index 1.
      device.ChangedByte = ChangedByteFault{.Pedal = 2, .CommonDataIndex = 0};
    }
    Open({device});
    ClickFind();
  }
  void WriteFromTheAdvancedDialog() {
    const int page = GetParam().page;
    prompts.PlayDialog([page](QDialog& dialog) {
      // The page decides the mode that is written. The ContinuousKeyOutput case starts from a key
      // output record and switches to mode 5 this way.
      ControlOf<QTabWidget>(dialog, "tabcontrolOutputMode").setCurrentIndex(page);
      ControlOf<QPushButton>(dialog, "buttonWriteToTredlix").click();
    });
    // One message follows in both runs, either success or the difference.
    prompts.AnswerMessage();
    AdvancedButton(1).click();
  }
};

TEST_P(WriteReadBack, APedalThatKeepsWhatWasWrittenReportsSuccess) {
  OpenDevice(false);
  WriteFromTheAdvancedDialog();
  EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{QStringLiteral("左ペダルの設定が正常に終わりました。")});
  EXPECT_EQ(prompts.Recorded().back().Message.Icon, PromptIcon::Information);
}

TEST_P(WriteReadBack, APedalThatKeepsSomethingElseIsReportedWithItsBytes) {
  OpenDevice(true);
  WriteFromTheAdvancedDialog();
  EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{GetParam().message});
  EXPECT_EQ(prompts.Recorded().back().Message.Icon, PromptIcon::Warning);
  EXPECT_EQ(prompts.Recorded().back().Message.Caption, QStringLiteral("ZORVEK Tredlix"));
  // The window describes what the pedal holds, not what was sent.
  EXPECT_EQ(State().Pedals.at(1), DeviceRecord(1));
  EXPECT_EQ(Contents(1).toPlainText(), GetParam().described);
  // A difference is not a communication error, so the device stays open and polling goes on.
  EXPECT_TRUE(Timer().isActive());
  EXPECT_FALSE(window->PollPaused());
}

// In each case the byte read is one above the byte written, and the description follows the byte
// read. For KeyOutput 00 becomes 01, so left Ctrl appears although no modifier was sent. For
// MultipleOutput 0A becomes 0B, so the on time is 11 milliseconds while the time between stays at
// 10. DoubleClick shows the lengths 30 and 50 from 1E and 32.
INSTANTIATE_TEST_SUITE_P(
    Modes, WriteReadBack,
    ::testing::Values(ReadBackCase{"KeyOutput", MakeRecord(ModeKeyOutput, {0x00, 0x04}), KeyOutputPage,
                                   Differs(0, "00", "01"),
                                   QStringLiteral("[設定されている機能] キー出力\n"
                                                  "[キー] a\n"
                                                  "[キー説明] Shiftプラスこのキーで大文字 A\n"
                                                  "[モディファイア] (左)Ctrl")},
                      ReadBackCase{"DoubleClick", MakeRecord(ModeDoubleClick, {0x02, 0x1E, 0x01, 0x32}), ClickPage,
                                   Differs(2, "02", "03"),
                                   QStringLiteral("[設定されている機能] ダブルクリック\n"
                                                  "[１番目のクリックの長さ] 30 ミリ秒\n"
                                                  "[２番目のクリックの長さ] ペダルを離すまで\n"
                                                  "[クリックの間の長さ] 50 ミリ秒")},
                      ReadBackCase{"ContinuousKeyOutput", MakeRecord(ModeKeyOutput, {0x00, 0x04}),
                                   ContinuousKeyOutputPage, Differs(5, "00", "01"),
                                   QStringLiteral("[設定されている機能] 連続キー出力\n"
                                                  "[キー] →\n"
                                                  "[キー説明] 右矢印\n"
                                                  "[モディファイア] (左)Ctrl\n"
                                                  "[速度] 1 回/秒\n"
                                                  "[加速] あり\n"
                                                  "[加速指標] 100\n"
                                                  "[繰り返し] ペダルを離すまで")},
                      ReadBackCase{"MultipleOutput", TwoOutputs(), MultipleOutputPage, Differs(9, "0A", "0B"),
                                   QStringLiteral("[設定されている機能] 複数(同時)出力\n"
                                                  "[オンの時間] 11 ミリ秒\n"
                                                  "[間の時間] 10 ミリ秒\n"
                                                  "[出力の数] 2\n"
                                                  "[繰り返し] ペダルを離すまで\n"
                                                  "[1番目の出力] [a]\n"
                                                  "[2番目の出力] [(左)Ctrl] + [b]")}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace tredlix::testing
