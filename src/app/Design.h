#pragma once

class QWidget;

namespace tredlix {

// Places a control of the main window's canvas at its design position. Design
// positions count from the top of the client area, menu bar included; the canvas
// starts below the menu bar.
void PlaceAt(QWidget& control, int x, int y, int width, int height);
void MoveXTo(QWidget& control, int x);

}  // namespace tredlix
