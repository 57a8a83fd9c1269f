#include <string>

#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "tredlix/BuildConfig.h"
#include "tredlix/UdevRule.h"

namespace tredlix::cli {

int RunUdevRule(CliEnvironment& env) {
  // The first lines are comments, so the whole output can be saved as the rule file.
  if (!build::RunsOnLinux) {
    env.Out << "# udev rules are for Linux: there, this rule lets the user at the seat use the pedal. This system "
               "needs none.\n";
  }
  env.Out << "# Save as /etc/udev/rules.d/" << build::UdevRuleFileName
          << ", then run 'udevadm control --reload' and plug the pedal in again.\n"
          << build::UdevRuleText;
  if (!build::UdevRuleText.ends_with('\n')) env.Out << '\n';
  return ExitSuccess;
}

}  // namespace tredlix::cli
