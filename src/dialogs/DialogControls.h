#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace tredlix {

// Design positions are pixels relative to the parent control.
void PlaceControl(QWidget& control, int x, int y, int width, int height);
// A control of automatic size: as large as its text needs.
void PlaceControl(QWidget& control, int x, int y);

// A dialog button that Enter never presses: Enter in a field must not write to the device.
QPushButton* MakeDialogButton(QWidget& parent, const char* name, const QString& text);

}  // namespace tredlix
