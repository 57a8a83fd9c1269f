// The advanced setting dialog offscreen, beside the same widgets built plainly in the same
// run: a QDialog with a QTabWidget whose pages hold controls of the same kinds, places,
// texts and list entries, made one after the other without any class or rule of ours.
// Both are built, filled, shown with their pending events handled, and destroyed; and a
// built one is shown again, as the main window shows a kept dialog. The dialog builds only the
// page on display when it opens, and each other page when the user first turns to it.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "SilentPrompts.h"
#include "dialogs/AdvancedSettingDialog.h"
#include "log/DebugLog.h"
#include "ui/DesignFont.h"

namespace tredlix {
namespace {

// One named control of a built dialog, enough to build it again plainly.
struct Blueprint {
  QString Kind;
  QString Name;
  int Parent = -1;  // index of the nearest named ancestor; -1 for the dialog
  QRect Geometry;
  QString Text;
  QStringList Items;  // list entries, or tab captions for the tab control
  bool Hidden = false;
};

// What a plain program would write for each kind of control it needs.
QWidget* MakePlain(const Blueprint& control, QWidget* parent) {
  const QString& kind = control.Kind;
  QWidget* made = nullptr;
  if (kind == QLatin1String("QLabel")) {
    made = new QLabel(control.Text, parent);
  } else if (kind == QLatin1String("QPushButton")) {
    made = new QPushButton(control.Text, parent);
  } else if (kind == QLatin1String("QRadioButton")) {
    made = new QRadioButton(control.Text, parent);
  } else if (kind == QLatin1String("QCheckBox")) {
    made = new QCheckBox(control.Text, parent);
  } else if (kind == QLatin1String("QGroupBox")) {
    made = new QGroupBox(control.Text, parent);
  } else if (kind == QLatin1String("QListWidget")) {
    auto* list = new QListWidget(parent);
    list->addItems(control.Items);
    made = list;
  } else if (kind == QLatin1String("QPlainTextEdit")) {
    made = new QPlainTextEdit(parent);
  } else if (kind == QLatin1String("QScrollBar")) {
    made = new QScrollBar(Qt::Horizontal, parent);
  } else if (kind == QLatin1String("QLineEdit")) {
    made = new QLineEdit(control.Text, parent);
  } else if (kind == QLatin1String("QTabWidget")) {
    made = new QTabWidget(parent);
  } else if (kind.contains(QLatin1String("SpinBox")) || kind.contains(QLatin1String("Field"))) {
    made = new QSpinBox(parent);
  } else {
    made = new QWidget(parent);  // the pages
  }
  made->setGeometry(control.Geometry);
  made->setHidden(control.Hidden);
  return made;
}

// Our controls are named after their kind ("buttonCancel") or their page's prefix ("KO_");
// Qt's inner parts are named "qt_..." or in CamelCase ("ScrollLeftButton").
bool IsOurs(const QWidget& control) {
  static const QRegularExpression ours(QStringLiteral("^([a-z]|[A-Z]+_)"));
  const QString name = control.objectName();
  return !name.startsWith(QLatin1String("qt_")) && ours.match(name).hasMatch();
}

std::vector<Blueprint> BlueprintOf(const QDialog& dialog) {
  std::vector<Blueprint> controls;
  std::map<const QObject*, int> index;
  const std::function<void(const QWidget&, int)> walk = [&](const QWidget& widget, int parent) {
    for (QObject* child : widget.children()) {
      auto* control = qobject_cast<QWidget*>(child);
      if (control == nullptr) {
        continue;
      }
      int self = parent;
      if (IsOurs(*control)) {
        Blueprint print{QString::fromLatin1(control->metaObject()->className()),
                        control->objectName(),
                        parent,
                        control->geometry(),
                        control->property("text").toString(),
                        {},
                        control->isHidden()};
        if (auto* group = qobject_cast<QGroupBox*>(control)) {
          print.Text = group->title();
        }
        if (auto* list = qobject_cast<QListWidget*>(control)) {
          for (int row = 0; row < list->count(); ++row) {
            print.Items << list->item(row)->text();
          }
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
          for (int tab = 0; tab < tabs->count(); ++tab) {
            print.Items << tabs->tabText(tab);
          }
        }
        self = static_cast<int>(controls.size());
        controls.push_back(print);
      }
      walk(*control, self);
    }
  };
  walk(dialog, -1);
  return controls;
}

std::unique_ptr<QDialog> BuildPlainly(const std::vector<Blueprint>& controls) {
  auto dialog = std::make_unique<QDialog>();
  dialog->setFixedSize(680, 520);
  dialog->setFont(DesignFont(9.75));
  std::vector<QWidget*> made;
  QTabWidget* tabs = nullptr;
  int caption = 0;
  for (const Blueprint& control : controls) {
    QWidget* parent = control.Parent < 0 ? dialog.get() : made[static_cast<std::size_t>(control.Parent)];
    if (parent == tabs) {
      QWidget* page = MakePlain(control, nullptr);
      tabs->addTab(page, tabs->property("captions").toStringList().at(caption++));
      made.push_back(page);
      continue;
    }
    QWidget* widget = MakePlain(control, parent);
    if (auto* tabControl = qobject_cast<QTabWidget*>(widget)) {
      tabs = tabControl;
      tabs->setProperty("captions", control.Items);
    }
    made.push_back(widget);
  }
  return dialog;
}

// Pedal 1 of a device with three pedals, the only device listed.
class AdvancedDialogRun {
 public:
  std::unique_ptr<AdvancedSettingDialog> Make() {
    auto dialog = std::make_unique<AdvancedSettingDialog>(DialogContext{prompts_, log_});
    dialog->Load(PedalSetting{}, Pedal, AdvancedLoad::FromRecord);
    return dialog;
  }

  static constexpr EditedPedal Pedal{1, 3, std::nullopt};

 private:
  SilentPrompts prompts_;
  DebugLog log_;
};

QTabWidget& PagesOf(QDialog& dialog) { return *dialog.findChild<QTabWidget*>(QStringLiteral("tabcontrolOutputMode")); }

// The dialog builds a page when it is first on display; the plain tree holds every page.
std::unique_ptr<AdvancedSettingDialog> WithEveryPage(std::unique_ptr<AdvancedSettingDialog> dialog) {
  QTabWidget& pages = PagesOf(*dialog);
  for (int page = pages.count() - 1; page >= 0; --page) {
    pages.setCurrentIndex(page);
  }
  return dialog;
}

void ShowAndSettle(QDialog& dialog) {
  dialog.show();
  QCoreApplication::processEvents();
}

void ShowAgain(QDialog& dialog) {
  dialog.hide();
  QCoreApplication::processEvents();
  ShowAndSettle(dialog);
}

void BM_AdvancedDialogBuildLoadShow(benchmark::State& state) {
  AdvancedDialogRun run;
  ShowAndSettle(*run.Make());  // first-use costs of fonts, style and platform window
  for (auto _ : state) {
    ShowAndSettle(*run.Make());
  }
}
BENCHMARK(BM_AdvancedDialogBuildLoadShow)->Unit(benchmark::kMillisecond);

void BM_PlainDialogBuildShow(benchmark::State& state) {
  AdvancedDialogRun run;
  const std::vector<Blueprint> controls = BlueprintOf(*WithEveryPage(run.Make()));
  ShowAndSettle(*BuildPlainly(controls));
  for (auto _ : state) {
    ShowAndSettle(*BuildPlainly(controls));
  }
  state.counters["controls"] = static_cast<double>(controls.size());
}
BENCHMARK(BM_PlainDialogBuildShow)->Unit(benchmark::kMillisecond);

// The record's page is on display; the user turns to another page for the first time.
void BM_AdvancedDialogFirstTurnToPage(benchmark::State& state) {
  AdvancedDialogRun run;
  const int page = static_cast<int>(state.range(0));
  ShowAndSettle(*run.Make());
  for (auto _ : state) {
    state.PauseTiming();
    auto dialog = run.Make();
    ShowAndSettle(*dialog);
    state.ResumeTiming();
    PagesOf(*dialog).setCurrentIndex(page);
    QCoreApplication::processEvents();
    state.PauseTiming();
    dialog.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AdvancedDialogFirstTurnToPage)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

void BM_AdvancedDialogShowKept(benchmark::State& state) {
  AdvancedDialogRun run;
  const auto dialog = run.Make();
  ShowAndSettle(*dialog);
  for (auto _ : state) {
    dialog->Load(PedalSetting{}, AdvancedDialogRun::Pedal, AdvancedLoad::AsLeft);  // a kept dialog loads nothing
    ShowAgain(*dialog);
  }
}
BENCHMARK(BM_AdvancedDialogShowKept)->Unit(benchmark::kMicrosecond);

void BM_PlainDialogShowAgain(benchmark::State& state) {
  AdvancedDialogRun run;
  const auto dialog = BuildPlainly(BlueprintOf(*WithEveryPage(run.Make())));
  ShowAndSettle(*dialog);
  for (auto _ : state) {
    ShowAgain(*dialog);
  }
}
BENCHMARK(BM_PlainDialogShowAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tredlix
