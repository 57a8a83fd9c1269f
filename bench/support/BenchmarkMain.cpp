// The entry of the benchmarks without a window.
#include "CheckedBenchmarkRun.h"

int main(int argc, char** argv) { return tredlix::RunBenchmarksFailingOnError(argc, argv); }
