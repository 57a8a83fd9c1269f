/*
 * Builds the design font at a given size and makes it the application's, with substitutes
 * registered first.
 */
#include "ui/DesignFont.h"

#include <QApplication>

namespace tredlix {

QFont DesignFont(qreal pointSize) {
  QFont font(QStringLiteral("MS UI Gothic"));
  font.setPointSizeF(pointSize);
  return font;
}

void InstallDesignFont() {
  // Qt tries these in the order given, so the closest match belongs first.
  QFont::insertSubstitutions(
      QStringLiteral("MS UI Gothic"),
      {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"), QStringLiteral("Noto Sans CJK JP"),
       QStringLiteral("Hiragino Sans"), QStringLiteral("IPAGothic")});
  QApplication::setFont(DesignFont(DefaultPointSize));
}

}  // namespace tredlix
