#include "Design.h"

#include <QWidget>

#include "MainWindowLayout.h"

namespace tredlix {

QFont DesignFont(qreal pointSize) {
  QFont font(QStringLiteral("MS UI Gothic"));
  font.setPointSizeF(pointSize);
  return font;
}

void PlaceAt(QWidget& control, int x, int y, int width, int height) {
  control.setGeometry(x, y - design::MenuBarHeight, width, height);
}

void MoveXTo(QWidget& control, int x) { control.move(x, control.y()); }

}  // namespace tredlix
