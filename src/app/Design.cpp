/*
 * Converts design coordinates to canvas coordinates: with y equal to MenuBarHeight a control lands
 * at 0.
 */
#include "app/Design.h"

#include <QWidget>

#include "app/MainWindowLayout.h"

namespace tredlix {

void PlaceAt(QWidget& control, int x, int y, int width, int height) {
  control.setGeometry(x, y - design::MenuBarHeight, width, height);
}

void MoveXTo(QWidget& control, int x) { control.move(x, control.y()); }

}  // namespace tredlix
