/*
 * Chooses the lister at compile time, so a binary holds one implementation; the caller becomes its
 * sole owner, and an unsupported platform stops the build.
 */
#include "process/ProcessLister.h"

#if defined(__linux__)
#include "process/ProcProcessLister.h"
#elif defined(__APPLE__)
#include "process/LibprocProcessLister.h"
#else
#error "No process lister for this platform"
#endif

namespace tredlix {

std::unique_ptr<ProcessLister> MakePlatformProcessLister() {
#if defined(__linux__)
  return std::make_unique<ProcProcessLister>();
#else
  return std::make_unique<LibprocProcessLister>();
#endif
}

}  // namespace tredlix
