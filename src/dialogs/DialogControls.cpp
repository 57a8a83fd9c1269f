#include "dialogs/DialogControls.h"

#include <QPushButton>

namespace tredlix {

void PlaceControl(QWidget& control, int x, int y, int width, int height) { control.setGeometry(x, y, width, height); }

void PlaceControl(QWidget& control, int x, int y) {
  control.adjustSize();
  control.move(x, y);
}

QPushButton* MakeDialogButton(QWidget& parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, &parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

}  // namespace tredlix
