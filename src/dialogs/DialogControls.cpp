/*
 * Builds the child controls of the setting dialogs in code. Each control is created as a child of
 * the widget passed in, which deletes it, so callers only borrow the pointer. Radio buttons, check
 * boxes and plain labels are sized to their text once, at creation; list, group and explanation
 * boxes take a fixed rectangle; a dialog button is left for the caller to place.
 */
#include "dialogs/DialogControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "ui/DesignFont.h"

namespace tredlix {
namespace {

template <class Control>
Control* MakeAutoSized(QWidget& parent, const QString& name, const QString& text, QPoint at) {
  auto* control = new Control(text, &parent);
  control->setObjectName(name);
  PlaceControl(*control, at.x(), at.y());
  return control;
}

void Place(QWidget& control, const QString& name, QRect at) {
  control.setObjectName(name);
  control.setGeometry(at);
}

}  // namespace

QFont DialogFont() { return DesignFont(9.75); }

void PlaceControl(QWidget& control, int x, int y, int width, int height) { control.setGeometry(x, y, width, height); }

// The text is measured in the font the control has inherited by now, so the parent's font must be
// set before this call. A later change of font or text does not resize the control.
void PlaceControl(QWidget& control, int x, int y) {
  control.adjustSize();
  control.move(x, y);
}

QPushButton* MakeDialogButton(QWidget& parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, &parent);
  button->setObjectName(QString::fromLatin1(name));
  // A QPushButton inside a QDialog starts out as auto-default, which would let Enter press it.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QRadioButton* MakeRadioButton(QWidget& parent, const QString& name, const QString& text, QPoint at) {
  return MakeAutoSized<QRadioButton>(parent, name, text, at);
}

QCheckBox* MakeCheckBox(QWidget& parent, const QString& name, const QString& text, QPoint at) {
  return MakeAutoSized<QCheckBox>(parent, name, text, at);
}

QLabel* MakeLabel(QWidget& parent, const QString& name, const QString& text, QPoint at) {
  return MakeAutoSized<QLabel>(parent, name, text, at);
}

// The group belongs to the owner but does not own the buttons, which stay children of their own
// parents. QButtonGroup is exclusive by default.
QButtonGroup* MakeExclusive(QObject& owner, const std::vector<QAbstractButton*>& buttons) {
  auto* group = new QButtonGroup(&owner);
  for (QAbstractButton* button : buttons) {
    group->addButton(button);
  }
  return group;
}

QLabel* MakeCentredLabel(QWidget& parent, const QString& name, const QString& text, QRect at) {
  auto* label = new QLabel(text, &parent);
  label->setAlignment(Qt::AlignCenter);
  Place(*label, name, at);
  return label;
}

QGroupBox* MakeGroupBox(QWidget& parent, const QString& name, const QString& title, QRect at) {
  auto* group = new QGroupBox(title, &parent);
  Place(*group, name, at);
  return group;
}

QListWidget* MakeKeyListBox(QWidget& parent, const QString& name, QRect at) {
  auto* list = new QListWidget(&parent);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // A long entry is cut at the right edge, not scrolled.
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Otherwise Qt would shorten a long entry with an ellipsis.
  list->setTextElideMode(Qt::ElideNone);
  Place(*list, name, at);
  return list;
}

QPlainTextEdit* MakeExplanationBox(QWidget& parent, const QString& name, QRect at) {
  auto* box = new QPlainTextEdit(&parent);
  box->setReadOnly(true);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setFocusPolicy(Qt::ClickFocus);
  Place(*box, name, at);
  return box;
}

QSpinBox* MakeNumberField(QWidget& parent, const QString& name, int minimum, int maximum, QPoint at) {
  auto* field = new QSpinBox(&parent);
  field->setObjectName(name);
  field->setRange(minimum, maximum);
  // With tracking on, typing 25 would report 2 first and then 25.
  field->setKeyboardTracking(false);
  field->move(at);
  return field;
}

}  // namespace tredlix
