/*
 * Creates the main window's widgets and changes what they show; it decides nothing about devices.
 * The Make functions build each widget once on a common canvas, and ApplyLayout later shifts them
 * sideways and shows the columns that a pedal count needs. ShowWithoutDevice is the state to start
 * from, and ShowPedalTexts then fills in columns and menu for a device. Window sizes are held as
 * outer sizes, and ApplyOuterSize turns them into client sizes once the frame is known.
 */
#include "app/MainWindowView.h"

#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

#include "app/Design.h"
#include "app/MainWindowLayout.h"
#include "app/MainWindowTexts.h"
#include "ui/DesignFont.h"
#include "ui/TextConversion.h"
#include "ui/UiPrompts.h"

namespace tredlix {
namespace {

// Changing window flags hides a window that is already visible, so this belongs to construction,
// before the first show. The window takes ownership of the canvas through setCentralWidget.
QWidget* MakeCanvas(QMainWindow& window) {
  window.setObjectName(QStringLiteral("formMain"));
  window.setWindowTitle(MessageCaption());
  window.setFont(DesignFont(DefaultPointSize));
  // Fixed single border: no maximise box, and the size is fixed below.
  window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  window.menuBar()->setFixedHeight(design::MenuBarHeight);
  auto* canvas = new QWidget(&window);
  window.setCentralWidget(canvas);
  return canvas;
}

QTextEdit* MakeMessage(QWidget& canvas) {
  auto* message = new QTextEdit(&canvas);
  message->setObjectName(QStringLiteral("richtextboxMessage"));
  message->setFrameShape(QFrame::NoFrame);
  // A click gives it focus, so text can be selected and copied, but the Tab key passes it by.
  message->setFocusPolicy(Qt::ClickFocus);
  message->setReadOnly(true);
  QPalette palette = message->palette();
  // A text box normally has its own background colour; taking the window's makes the message look
  // like part of the window.
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  message->setPalette(palette);
  PlaceAt(*message, 240, design::MessageY, 400, 115);
  return message;
}

QPushButton* MakeFindButton(QWidget& canvas) {
  auto* button = new QPushButton(&canvas);
  button->setObjectName(QStringLiteral("buttonFind"));
  button->setFont(DesignFont(11.25));
  PlaceAt(*button, 665, design::FindButtonY, 225, 35);
  return button;
}

QListWidget* MakeDeviceList(QWidget& canvas) {
  auto* list = new QListWidget(&canvas);
  list->setObjectName(QStringLiteral("listboxTredlixes"));
  list->setFont(DesignFont(9.75));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // A long entry is cut at the right edge, neither scrolled nor shortened with dots.
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setTextElideMode(Qt::ElideNone);
  PlaceAt(*list, 665, design::DeviceListY, 225, 95);
  return list;
}

}  // namespace

// The canvas has to be initialised before the widgets placed on it, and the message before its
// palette is copied. messagePalette_ thus holds the adapted background, to which SetMessageAlert
// returns.
MainWindowView::MainWindowView(QMainWindow& window)
    : window_(window),
      canvas_(MakeCanvas(window)),
      message_(MakeMessage(*canvas_)),
      findButton_(MakeFindButton(*canvas_)),
      deviceList_(MakeDeviceList(*canvas_)),
      columns_{{{*canvas_, 0}, {*canvas_, 1}, {*canvas_, 2}, {*canvas_, 3}, {*canvas_, 4}}},
      menu_(*window.menuBar()),
      messagePalette_(message_->palette()) {
  SetTabOrder();
}

// Tab goes from the find button to the device list, then through the standard buttons of all
// columns, and after those through the advanced buttons. Each call links a widget to the one
// before it, so the calls must follow that order.
void MainWindowView::SetTabOrder() {
  QWidget* previous = findButton_;
  const auto chain = [&previous](QWidget* next) {
    QWidget::setTabOrder(previous, next);
    previous = next;
  };
  chain(deviceList_);
  for (auto& column : columns_) {
    chain(&column.StandardButton());
  }
  for (auto& column : columns_) {
    chain(&column.AdvancedButton());
  }
}

void MainWindowView::ShowWithoutDevice() {
  for (auto& column : columns_) {
    column.Reset();
  }
  deviceList_->setEnabled(false);
  // A count of 0 has no layout of its own and falls to the three-column one, 696 wide.
  ApplyLayout(LayoutForPedalCount(0));
  menu_.Reset();
}

void MainWindowView::ApplyLayout(const WindowLayout& layout) {
  SetOuterSize({layout.OuterWidth, design::OuterHeight});
  MoveXTo(*message_, layout.MessageX);
  MoveXTo(*findButton_, layout.FinderX);
  MoveXTo(*deviceList_, layout.FinderX);
  for (auto& column : columns_) {
    column.MoveTo(layout.ColumnX[column.PedalNo()]);
    column.SetVisible(column.PedalNo() < layout.ColumnsShown);
  }
}

// numberOfPedals may not exceed MaxPedals, or the menu's at() throws. With 1 pedal, column 0 gets
// its texts and columns 1 and 2 are marked missing; with 4, the layout shows 4 columns and none is
// marked.
void MainWindowView::ShowPedalTexts(int numberOfPedals) {
  for (int pedal = 0; pedal < numberOfPedals; ++pedal) {
    const texts::PedalTexts pedalTexts = texts::ForPedal(pedal, numberOfPedals);
    Column(pedal).ShowTexts(pedalTexts);
    menu_.ShowPedalTexts(pedal, pedalTexts);
  }
  // The three-column layout keeps the columns of pedals 1 and 2 where the device lacks them.
  for (int pedal = numberOfPedals; pedal < LayoutForPedalCount(numberOfPedals).ColumnsShown; ++pedal) {
    Column(pedal).ShowMissing();
  }
  menu_.EnablePedalItems(numberOfPedals);
}

void MainWindowView::BringToFront() {
  window_.raise();
  window_.activateWindow();
}

void MainWindowView::SetMessage(const QString& text) { message_->setPlainText(ToDisplayText(text)); }

// Starts from the saved palette each time, so switching the alert off restores the normal text
// colour without having to remember it.
void MainWindowView::SetMessageAlert(bool alert) {
  QPalette palette = messagePalette_;
  if (alert) {
    palette.setColor(QPalette::Text, Qt::red);
  }
  message_->setPalette(palette);
}

// Bit n stands for pedal n: the value 5 (binary 101) shows pedals 0 and 2 as pressed and the
// others as released.
void MainWindowView::ShowPressedPedals(std::uint8_t pressed) {
  for (auto& column : columns_) {
    column.ShowPressed(((pressed >> column.PedalNo()) & 1) != 0);
  }
}

void MainWindowView::SetOuterSize(QSize outer) {
  outerSize_ = outer;
  ApplyOuterSize();
}

// May be called again at any time, since it works from the stored outer size. An outer size of 696
// by 472 with a frame of 2 by 30 gives a client size of 694 by 442.
void MainWindowView::ApplyOuterSize() {
  // Before the window is shown, and without a window manager, there is no frame.
  const QSize frame = window_.frameGeometry().size() - window_.size();
  const QSize client = outerSize_ - frame;
  // Move events lead here too, so the size is set only when it differs; repeating it on each move
  // would be needless work and could cause further events.
  if (window_.minimumSize() != client || window_.maximumSize() != client) {
    window_.setFixedSize(client);
  }
}

void MainWindowView::DescribePedal(int pedalNo, const PedalSetting& setting) {
  Column(pedalNo).SetContents(ToDisplayText(texts::PedalDescription(setting)));
}

}  // namespace tredlix
