#pragma once

#include <QFont>

class QWidget;

namespace tredlix {

// The windows are drawn for "MS UI Gothic"; Qt falls back to a near font where it is missing.
QFont DesignFont(qreal pointSize);

inline constexpr qreal DefaultPointSize = 9.0;

// Where "MS UI Gothic" is missing, a proportional Japanese Gothic comes closest to its
// widths; without it, Latin letters come from a wide sans font and texts get clipped.
void RegisterDesignFontFallbacks();

// Places a control of the main window's canvas at its design position. Design
// positions count from the top of the client area, menu bar included; the canvas
// starts below the menu bar.
void PlaceAt(QWidget& control, int x, int y, int width, int height);
void MoveXTo(QWidget& control, int x);

}  // namespace tredlix
