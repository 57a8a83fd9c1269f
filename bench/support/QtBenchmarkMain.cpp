// The entry of the window benchmarks: one application with the program's font set-up.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "ui/DesignFont.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  tredlix::InstallDesignFont();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
