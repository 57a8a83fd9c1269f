#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <regex>
#include <sstream>

#include "AdvancedDialogPages.h"
#include "MainWindowFixture.h"
#include "ScratchFiles.h"

namespace tredlix::testing {
namespace {

// The log without what changes from run to run: each line's time of day ("13:05:09.1234567 ")
// and the start banner's time and date.
std::string WithoutTimes(const std::string& log) {
  static const std::regex banner(" at [0-9:]+ on [0-9/]+ ");
  std::istringstream lines(log);
  std::string result;
  for (std::string line; std::getline(lines, line, '\n');) {
    result += std::regex_replace(line.substr(line.find(' ') + 1), banner, " at TIME on DATE ");
    result += '\n';
  }
  return result;
}

class DebugLogSession : public MainWindowFixture {
 protected:
  static void ChooseKey(QDialog& dialog, const char* list, const char* entry) {
    auto& keys = ControlOf<QListWidget>(dialog, list);
    keys.setCurrentItem(keys.findItems(QString::fromUtf8(entry), Qt::MatchExactly).constFirst());
  }
};

// People who read the log compare it with older logs: a whole session logs exactly the
// lines it always has.
TEST_F(DebugLogSession, LogsTheSameLinesAsEver) {
  std::remove("Tredlix.log");
  Open({DeviceWithPedals(3)}, DebugLog(true));
  ClickFind();

  prompts.PlayDialog([](QDialog& dialog) {
    ControlOf<QTabWidget>(dialog, "tabcontrolOutputMode").setCurrentIndex(0);
    ChooseKey(dialog, "listboxKeys", "Enter (Return)");
    ControlOf<QRadioButton>(dialog, "radiobuttonWithoutModifiers").click();
    ControlOf<QPushButton>(dialog, "buttonWriteToTredlix").click();
  });
  prompts.AnswerMessage();
  StandardButton(1).click();

  prompts.PlayDialog([](QDialog& dialog) {
    ControlOf<QTabWidget>(dialog, "tabcontrolOutputMode").setCurrentIndex(KeyOutputPage);
    ChooseKey(dialog, "KO_listboxKeys", "(UsageID:41) Escape");
    ControlOf<QPushButton>(dialog, "buttonWriteToTredlix").click();
  });
  prompts.AnswerMessage();
  AdvancedButton(0).click();

  prompts.AnswerMessage(PromptAnswer::Ok);
  prompts.AnswerMessage(PromptAnswer::Ok);
  Item("InitialSettingsToolStripMenuItem").trigger();

  prompts.AnswerMessage();
  FailPoll();

  // A write that cannot even start, while the devices are found again.
  bus->InjectFault(0, {.Stage = ExchangeStage::WriteStart, .ErrorCode = 31});
  prompts.AnswerMessage();
  prompts.AnswerMessage();
  ClickFind();

  EXPECT_EQ(WithoutTimes(ReadWholeFile("Tredlix.log")), ReadWholeFile(TREDLIX_TEST_DATA_DIR "/DebugLogSession.log"));
}

}  // namespace
}  // namespace tredlix::testing
