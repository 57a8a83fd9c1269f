#include <string>

#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "tredlix/BuildConfig.h"
#include "tredlix/UdevRule.h"

namespace tredlix::cli {

namespace {

// The installed rule file says this in English; a copy made by hand says it in the user's language.
constexpr Bilingual RuleComment{
    "# Tredlix USB フットスイッチ: コンピューターの前でログインしているユーザーに読み書きを許可します。\n",
    build::UdevRuleComment};

}  // namespace

int RunUdevRule(CliEnvironment& env, const CommandLine&) {
  // The first lines are comments, so the whole output can be saved as the rule file.
  if (!build::RunsOnLinux) {
    env.Out << Bilingual{"# udev ルールは Linux 用です。Linux では、このルールによって、コンピューターの前で"
                         "ログインしているユーザーがフットスイッチを使えるようになります。"
                         "このシステムでは必要ありません。\n",
                         "# udev rules are for Linux: there, this rule lets the user at the seat use the foot "
                         "switch. This system needs none.\n"}
                   .In(env.UiLanguage);
  }
  env.Out << Worded({"# /etc/udev/rules.d/%1 として保存し、「udevadm control --reload」を実行してから、"
                     "フットスイッチを接続し直して下さい。\n",
                     "# Save as /etc/udev/rules.d/%1, then run 'udevadm control --reload' and plug the "
                     "foot switch in again.\n"},
                    env.UiLanguage, {build::UdevRuleFileName})
          << RuleComment.In(env.UiLanguage) << build::UdevRuleLines;
  if (!build::UdevRuleLines.ends_with('\n')) env.Out << '\n';
  return ExitSuccess;
}

}  // namespace tredlix::cli
