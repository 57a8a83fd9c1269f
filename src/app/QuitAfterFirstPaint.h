#pragma once

class QWidget;

namespace tredlix {

// For timing a start-up from outside: with this variable set to 1, the program ends as soon as
// its window has painted for the first time.
inline constexpr const char* QuitAfterFirstPaintVariable = "TREDLIX_QUIT_AFTER_FIRST_PAINT";

// Call before the window is shown; does nothing unless the variable asks for it.
void QuitAfterFirstPaintWhenAsked(QWidget& window);

}  // namespace tredlix
