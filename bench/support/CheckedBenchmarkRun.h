#pragma once

namespace tredlix {

// Runs the benchmarks the command line picks, reporting as the command line asks; the exit
// status is 1 when one of them reported an error or when none ran, so that a benchmark that no
// longer runs fails the run that starts it.
int RunBenchmarksFailingOnError(int argc, char** argv);

// Set by the test suite's smoke run (TREDLIX_BENCH_SMOKE=1): benchmarks that fix their own
// length measure as briefly as they can, since only whether they run counts there.
bool SmokeRun();

}  // namespace tredlix
