#pragma once

#include <QFont>

namespace tredlix {

// The windows are drawn for "MS UI Gothic"; Qt falls back to a near font where it is missing.
QFont DesignFont(qreal pointSize);

inline constexpr qreal DefaultPointSize = 9.0;

// Where "MS UI Gothic" is missing, a proportional Japanese Gothic comes closest to its
// widths; without it, Latin letters come from a wide sans font and texts get clipped.
// Also makes the design font the application's, so that message boxes and pop-up menus,
// which have no design window as parent, use it too.
void InstallDesignFont();

}  // namespace tredlix
