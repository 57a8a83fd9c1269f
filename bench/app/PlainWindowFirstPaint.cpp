// The plain main window of PlainMainWindow.ui as a program of its own, started the way tredlix
// starts (one application, the design font), for the start-up benchmark.
#include <QApplication>

#include "PlainMainWindow.h"
#include "app/QuitAfterFirstPaint.h"
#include "ui/DesignFont.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  tredlix::InstallDesignFont();
  const std::unique_ptr<QMainWindow> window = tredlix::MakePlainMainWindow();
  tredlix::QuitAfterFirstPaintWhenAsked(*window);
  window->show();
  return QApplication::exec();
}
