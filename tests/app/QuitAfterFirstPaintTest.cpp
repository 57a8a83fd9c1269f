/*
 * Checks that a window ends the event loop with code 0 after its first paint when an environment
 * variable is "1", and leaves it running otherwise. ShowAndRun reads the outcome from the loop's
 * exit code, with a timer as the fallback that ends it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include "app/QuitAfterFirstPaint.h"

namespace tredlix {
namespace {

constexpr int TimedOut = 2;

class PaintCount final : public QObject {
 public:
  int Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++Paints;
    }
    // Returning false lets the event go on to the label, which still paints.
    return false;
  }
};

class QuitAfterFirstPaintTest : public ::testing::Test {
 protected:
  // The environment belongs to the whole process, so a value left set would reach the next test.
  void TearDown() override { qunsetenv(QuitAfterFirstPaintVariable); }

  // The event loop's exit code: 0 when the window ended it, TimedOut otherwise.
  int ShowAndRun(int timeoutMs) {
    QuitAfterFirstPaintWhenAsked(window_);
    window_.show();
    QTimer::singleShot(timeoutMs, [] { QCoreApplication::exit(TimedOut); });
    return QCoreApplication::exec();
  }

  QMainWindow window_;
  // Owned and deleted by window_, which must be declared first.
  QLabel* label_ = new QLabel(QStringLiteral("ペダル名称"), &window_);
};

TEST_F(QuitAfterFirstPaintTest, EndsTheLoopOnceTheWindowAndItsChildrenHavePainted) {
  qputenv(QuitAfterFirstPaintVariable, "1");
  PaintCount labelPaints;
  label_->installEventFilter(&labelPaints);

  EXPECT_EQ(ShowAndRun(10000), 0);
  EXPECT_EQ(labelPaints.Paints, 1);
}

TEST_F(QuitAfterFirstPaintTest, LeavesTheLoopRunningWithoutTheVariable) { EXPECT_EQ(ShowAndRun(300), TimedOut); }

TEST_F(QuitAfterFirstPaintTest, LeavesTheLoopRunningForAnyOtherValue) {
  qputenv(QuitAfterFirstPaintVariable, "yes");
  EXPECT_EQ(ShowAndRun(300), TimedOut);
}

}  // namespace
}  // namespace tredlix
