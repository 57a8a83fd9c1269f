#include "app/QuitAfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdlib>
#include <string_view>

namespace tredlix {
namespace {

class FirstPaintWatch final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // The window's children paint in the same pass; the loop sees the quit after it.
      QCoreApplication::quit();
    }
    return false;
  }
};

}  // namespace

void QuitAfterFirstPaintWhenAsked(QWidget& window) {
  const char* value = std::getenv(QuitAfterFirstPaintVariable);
  if (value == nullptr || std::string_view(value) != "1") {
    return;
  }
  window.installEventFilter(new FirstPaintWatch(&window));
}

}  // namespace tredlix
