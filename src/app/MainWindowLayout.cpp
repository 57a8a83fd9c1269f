#include "app/MainWindowLayout.h"

namespace tredlix {
namespace {

// d0 moves the message area, the find button and the device list; d2 the columns of
// pedals 0, 1 and 2. The columns of pedals 3 and 4 never move.
WindowLayout Shifted(int outerWidth, int columnsShown, int d0, int d2) {
  WindowLayout layout;
  layout.OuterWidth = outerWidth;
  layout.ColumnsShown = columnsShown;
  layout.MessageX += d0;
  layout.FinderX += d0;
  for (int pedal = 0; pedal < 3; ++pedal) {
    layout.ColumnX[pedal] += d2;
  }
  return layout;
}

}  // namespace

WindowLayout LayoutForPedalCount(int numberOfPedals) {
  switch (numberOfPedals) {
    case 4:
      return Shifted(921, 4, 112, 225);
    case 5:
      return Shifted(1146, 5, 225, 225);
    default:
      return Shifted(696, 3, 0, 0);
  }
}

}  // namespace tredlix
