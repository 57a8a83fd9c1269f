#include <string>

#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "tredlix/BuildConfig.h"
#include "tredlix/UdevRule.h"

namespace tredlix::cli {

int RunUdevRule(CliEnvironment& env, const CommandLine&) {
  // The first lines are comments, so the whole output can be saved as the rule file.
  if (!build::RunsOnLinux) {
    env.Out << Bilingual{"# udev ルールは Linux 用です。Linux では、このルールによって、コンピューターの前で"
                         "ログインしているユーザーがペダルを使えるようになります。このシステムでは必要ありません。\n",
                         "# udev rules are for Linux: there, this rule lets the user at the seat use the pedal. "
                         "This system needs none.\n"}
                   .In(env.UiLanguage);
  }
  env.Out << Worded({"# /etc/udev/rules.d/%1 として保存し、「udevadm control --reload」を実行してから、"
                     "ペダルを接続し直してください。\n",
                     "# Save as /etc/udev/rules.d/%1, then run 'udevadm control --reload' and plug the "
                     "pedal in again.\n"},
                    env.UiLanguage, {build::UdevRuleFileName})
          << build::UdevRuleText;
  if (!build::UdevRuleText.ends_with('\n')) env.Out << '\n';
  return ExitSuccess;
}

}  // namespace tredlix::cli
