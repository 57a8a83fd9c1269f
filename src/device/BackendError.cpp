/*
 * Words a BackendError by visiting the variant with one overload for each alternative; an added
 * alternative needs its own overload here, or the visit does not compile.
 */
#include "device/BackendError.h"

#include "text/PlatformTexts.h"

namespace tredlix {
namespace {

struct Wording {
  Language language;

  std::string operator()(const SimulatorStateProblem& problem) const {
    return SimulatorStateProblemText(problem, language);
  }
  std::string operator()(const HidLibraryFailure& failure) const {
    return Worded(HidLibraryNotStartedText, language, {failure.Reason});
  }
};

}  // namespace

std::string BackendErrorText(const BackendError& error, Language language) {
  return std::visit(Wording{language}, error);
}

}  // namespace tredlix
