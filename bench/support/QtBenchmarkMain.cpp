// The entry of the window benchmarks: one application with the program's font set-up.
#include <QApplication>

#include "CheckedBenchmarkRun.h"
#include "ui/DesignFont.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  tredlix::InstallDesignFont();
  return tredlix::RunBenchmarksFailingOnError(argc, argv);
}
