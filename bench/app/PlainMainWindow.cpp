/*
 * Fills a bare QMainWindow from the generated form code, then sets in code what the form leaves
 * out; AppBench skips its plain measurement if a control's font or size then differs from the main
 * window's.
 */
#include "PlainMainWindow.h"

#include "ui_PlainMainWindow.h"

namespace tredlix {

std::unique_ptr<QMainWindow> MakePlainMainWindow() {
  auto window = std::make_unique<QMainWindow>();
  // Holds only pointers: the window owns the widgets, so they outlive this local.
  Ui::PlainMainWindow form;
  form.setupUi(window.get());

  // A form file holds whole point sizes only.
  QFont large = window->font();
  // Copied from the window's font, so only the size changes.
  large.setPointSizeF(11.25);
  QFont small = window->font();
  small.setPointSizeF(9.75);
  form.buttonFind->setFont(large);
  form.listboxTredlixes->setFont(small);
  for (QPushButton* button : {form.buttonSetPedal0Standard, form.buttonSetPedal1Standard, form.buttonSetPedal2Standard,
                              form.buttonSetPedal3Standard, form.buttonSetPedal4Standard}) {
    button->setFont(large);
  }
  for (QPushButton* button : {form.buttonSetPedal0Advanced, form.buttonSetPedal1Advanced, form.buttonSetPedal2Advanced,
                              form.buttonSetPedal3Advanced, form.buttonSetPedal4Advanced}) {
    button->setFont(small);
  }
  // Nor window flags: a fixed single border, without a maximise box.
  window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // Still hidden, since changing the flags of a visible window would hide it; the caller shows it.
  return window;
}

}  // namespace tredlix
