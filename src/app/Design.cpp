#include "Design.h"

#include <QWidget>

#include "MainWindowLayout.h"

namespace tredlix {

QFont DesignFont(qreal pointSize) {
  QFont font(QStringLiteral("MS UI Gothic"));
  font.setPointSizeF(pointSize);
  return font;
}

void RegisterDesignFontFallbacks() {
  QFont::insertSubstitutions(QStringLiteral("MS UI Gothic"),
                             {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"), QStringLiteral("Noto Sans CJK JP"),
                              QStringLiteral("Hiragino Sans"), QStringLiteral("IPAGothic")});
}

void PlaceAt(QWidget& control, int x, int y, int width, int height) {
  control.setGeometry(x, y - design::MenuBarHeight, width, height);
}

void MoveXTo(QWidget& control, int x) { control.move(x, control.y()); }

}  // namespace tredlix
