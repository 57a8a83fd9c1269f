/*
 * Runs the benchmarks chosen on the command line and turns their outcome into an exit status. The
 * reporter hands each callback on to the library's own display reporter, counting the failed runs
 * on the way. That count and the number of benchmarks that ran decide the status once the library
 * has shut down.
 */
#include "CheckedBenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace tredlix {
namespace {

// The reporter the command line asks for (--benchmark_format, colour), counting the errors it
// reports.
class ErrorCountingReporter : public benchmark::BenchmarkReporter {
 public:
  explicit ErrorCountingReporter(benchmark::BenchmarkReporter& shown) : shown_(shown) {}

  bool ReportContext(const Context& context) override { return shown_.ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) ++errors_;
    }
    shown_.ReportRuns(runs);
  }
  void Finalize() override { shown_.Finalize(); }
  int Errors() const { return errors_; }

 private:
  benchmark::BenchmarkReporter& shown_;
  int errors_ = 0;
};

}  // namespace

int RunBenchmarksFailingOnError(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize takes the flags it knows out of argv, so anything left over is unknown and ends the
  // program before a benchmark starts.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The library keeps the reporter it makes.
  ErrorCountingReporter reporter(*benchmark::CreateDefaultDisplayReporter());
  const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return ran == 0 || reporter.Errors() > 0 ? 1 : 0;
}

bool SmokeRun() {
  const char* value = std::getenv("TREDLIX_BENCH_SMOKE");
  // Only the exact value "1" counts; an unset or empty variable gives false.
  return value != nullptr && std::string_view(value) == "1";
}

}  // namespace tredlix
