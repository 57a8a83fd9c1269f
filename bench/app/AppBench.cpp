// The main window's cost offscreen, each figure beside a plain Qt reference in the same run:
// constructing and showing the main window against the same window built plainly from a Qt Designer
// form (PlainMainWindow.ui: the same controls, places, fonts, texts and menus in the start
// state, none of our classes behind them), and the CPU that ten seconds of pressed-pedal
// polling of a window on display take against ten seconds of a bare 10 ms QTimer loop.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <ctime>
#include <map>
#include <memory>

#include "CheckedBenchmarkRun.h"
#include "PlainMainWindow.h"
#include "SilentPrompts.h"
#include "app/MainWindow.h"
#include "device/DeviceBackend.h"
#include "device/SimulatorBus.h"
#include "log/DebugLog.h"

namespace tredlix {
namespace {

// Of polling and of the bare timer each.
int MeasuredSeconds() { return SmokeRun() ? 1 : 10; }

class BusBackend : public DeviceBackend {
 public:
  explicit BusBackend(SimulatorBus& bus) : bus_(bus) {}
  HidEnumerator& Enumerator() override { return bus_; }
  HidTransport& Transport() override { return bus_; }

 private:
  SimulatorBus& bus_;
};

// A main window on display whose only device, five pedals with two pressed, selected itself.
class PollingWindow {
 public:
  PollingWindow() : bus_({PressedDevice()}), window_(prompts_, DebugLog(), std::make_unique<BusBackend>(bus_)) {
    window_.show();
    // The poll rests until somebody can see the window.
    static_cast<void>(QTest::qWaitForWindowExposed(&window_));
    window_.findChild<QPushButton*>(QStringLiteral("buttonFind"))->click();
  }

  bool Exposed() const { return window_.windowHandle() != nullptr && window_.windowHandle()->isExposed(); }

  MainWindow& Window() { return window_; }
  QTimer& Poll() { return *window_.findChild<QTimer*>(QStringLiteral("timerCheckPedal")); }
  int Exchanges() const { return bus_.ExchangeCount(0); }

 private:
  static SimulatedDeviceState PressedDevice() {
    SimulatedDeviceState device;
    device.Pedals = 5;
    device.Pressed = 0x05;
    return device;
  }

  SimulatorBus bus_;
  SilentPrompts prompts_;
  MainWindow window_;
};

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// CPU seconds the event loop takes in one second with only this timer running.
double EventLoopSecondWith(QTimer& running) {
  running.start();
  const double before = ProcessCpuSeconds();
  QEventLoop loop;
  QTimer::singleShot(1000, &loop, &QEventLoop::quit);
  loop.exec();
  const double cpu = ProcessCpuSeconds() - before;
  running.stop();
  return cpu;
}

// One window built, shown with its pending events handled (layout, polish, first paint) and
// destroyed: the same steps for every window measured.
template <class MakeWindow>
void ConstructAndShowOnce(const MakeWindow& make) {
  const auto window = make();
  window->show();
  QCoreApplication::processEvents();
}

// The process-wide first-use costs (font database, platform window, style) are paid before
// the clock starts, whichever window comes first and whatever the filter runs.
template <class MakeWindow>
void MeasureConstructAndShow(benchmark::State& state, const MakeWindow& make) {
  ConstructAndShowOnce(make);
  for (auto _ : state) {
    ConstructAndShowOnce(make);
  }
}

// Named controls and menu items as they show: kind, place, state, font and text. A submenu is
// found by its menu action's name in the main window and by the menu's own in the form.
std::map<QString, QString> ShownControls(const QMainWindow& window) {
  std::map<QString, QString> shown;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")) ||
        qobject_cast<const QMenu*>(widget) != nullptr) {
      continue;
    }
    const QVariant text =
        widget->property(widget->inherits("QTextEdit") || widget->inherits("QPlainTextEdit") ? "plainText" : "text");
    shown[widget->objectName()] = QStringLiteral("%1 %2,%3 %4x%5 visible=%6 enabled=%7 %8 %9pt base=%10 '%11'")
                                      .arg(QString::fromLatin1(widget->metaObject()->className()))
                                      .arg(widget->x())
                                      .arg(widget->y())
                                      .arg(widget->width())
                                      .arg(widget->height())
                                      .arg(widget->isVisibleTo(&window))
                                      .arg(widget->isEnabled())
                                      .arg(widget->font().family())
                                      .arg(widget->font().pointSizeF())
                                      .arg(widget->palette().color(QPalette::Base).name())
                                      .arg(text.toString());
  }
  for (const QAction* action : window.findChildren<QAction*>()) {
    const QString name = action->menu() != nullptr && action->objectName().isEmpty() ? action->menu()->objectName()
                                                                                     : action->objectName();
    if (name.isEmpty()) {
      continue;
    }
    shown[name] = QStringLiteral("QAction visible=%1 enabled=%2 checkable=%3 '%4'")
                      .arg(action->isVisible())
                      .arg(action->isEnabled())
                      .arg(action->isCheckable())
                      .arg(action->text());
  }
  shown[window.objectName()] = QStringLiteral("%1 %2x%3 fixed=%4 %5 %6pt")
                                   .arg(window.windowTitle())
                                   .arg(window.width())
                                   .arg(window.height())
                                   .arg(window.minimumSize() == window.maximumSize())
                                   .arg(window.font().family())
                                   .arg(window.font().pointSizeF());
  return shown;
}

// Empty when the form still shows what the main window shows at start.
QString FirstDifference(const std::map<QString, QString>& main, const std::map<QString, QString>& plain) {
  for (const auto& [name, shown] : main) {
    const auto found = plain.find(name);
    if (found == plain.end()) {
      return name + QStringLiteral(" is missing from the form");
    }
    if (found->second != shown) {
      return name + QStringLiteral(": main window ") + shown + QStringLiteral(", form ") + found->second;
    }
  }
  for (const auto& [name, shown] : plain) {
    if (!main.contains(name) && name != QLatin1String("centralwidget")) {
      return name + QStringLiteral(" is only in the form");
    }
  }
  return {};
}

// Both windows shown, side by side, once for the whole run.
QString PlainFormDifference() {
  SimulatorBus bus({});
  SilentPrompts prompts;
  MainWindow main(prompts, DebugLog(), std::make_unique<BusBackend>(bus));
  main.show();
  const auto plain = MakePlainMainWindow();
  plain->show();
  QCoreApplication::processEvents();
  return FirstDifference(ShownControls(main), ShownControls(*plain));
}

void BM_PlainMainWindowConstructAndShow(benchmark::State& state) {
  static const QString difference = PlainFormDifference();
  if (!difference.isEmpty()) {
    state.SkipWithError(difference.toStdString().c_str());
    return;
  }
  MeasureConstructAndShow(state, [] { return MakePlainMainWindow(); });
}
BENCHMARK(BM_PlainMainWindowConstructAndShow)->Unit(benchmark::kMicrosecond);

void BM_FormMainConstructAndShow(benchmark::State& state) {
  SimulatorBus bus({});
  SilentPrompts prompts;
  MeasureConstructAndShow(
      state, [&] { return std::make_unique<MainWindow>(prompts, DebugLog(), std::make_unique<BusBackend>(bus)); });
}
BENCHMARK(BM_FormMainConstructAndShow)->Unit(benchmark::kMicrosecond);

// One poll: the pedal-state exchange with the simulated device and the column colours.
void BM_PedalPollTick(benchmark::State& state) {
  PollingWindow polling;
  polling.Poll().stop();
  for (auto _ : state) {
    polling.Window().PollPressedPedals();
  }
}
BENCHMARK(BM_PedalPollTick)->Unit(benchmark::kMicrosecond);

// Seconds of polling and of a bare timer alternate, so that the load of the machine
// falls on both alike; the same window is shown throughout.
void BM_PollAgainstBareTimer(benchmark::State& state) {
  PollingWindow polling;
  QTimer& poll = polling.Poll();
  if (!polling.Exposed()) {
    state.SkipWithError("the window was never on display");
    return;
  }
  if (!poll.isActive()) {
    state.SkipWithError("the poll did not start");
    return;
  }
  poll.stop();
  int bareTicks = 0;
  QTimer bare;
  bare.setInterval(10);
  QObject::connect(&bare, &QTimer::timeout, [&bareTicks] { ++bareTicks; });

  double pollCpu = 0;
  double bareCpu = 0;
  const int exchangesBefore = polling.Exchanges();
  for (auto _ : state) {
    for (int second = 0; second < MeasuredSeconds(); ++second) {
      bareCpu += EventLoopSecondWith(bare);
      pollCpu += EventLoopSecondWith(poll);
    }
  }
  state.counters["poll_cpu_percent"] = 100.0 * pollCpu / MeasuredSeconds();
  state.counters["bare_cpu_percent"] = 100.0 * bareCpu / MeasuredSeconds();
  state.counters["poll_to_bare"] = pollCpu / bareCpu;
  state.counters["polls"] = polling.Exchanges() - exchangesBefore;
  state.counters["bare_ticks"] = bareTicks;
}
BENCHMARK(BM_PollAgainstBareTimer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tredlix
