#include "app/PedalColumn.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include "app/Design.h"
#include "app/MainWindowLayout.h"
#include "app/MainWindowTexts.h"
#include "ui/DesignFont.h"

namespace tredlix {
namespace {

QString Named(const char* prefix, int pedalNo, const char* suffix) {
  return QString::fromLatin1(prefix) + QString::number(pedalNo) + QString::fromLatin1(suffix);
}

// The pressed colour goes into the palette role the widget paints its face with;
// an empty palette hands every role back to the style.
void Paint(QWidget& widget, QPalette::ColorRole role, bool pressed) {
  if (!pressed) {
    widget.setPalette(QPalette());
    return;
  }
  QPalette palette;
  palette.setColor(role, Qt::red);
  widget.setPalette(palette);
}

// Buttons: most platform styles ignore a button's palette, a style sheet they honour.
void PaintButton(QPushButton& button, bool pressed) {
  button.setStyleSheet(pressed ? QStringLiteral("background-color: red;") : QString());
}

}  // namespace

PedalColumn::PedalColumn(QWidget& parent, int pedalNo)
    : pedalNo_(pedalNo),
      label_(new QLabel(&parent)),
      contents_(new QPlainTextEdit(&parent)),
      standardButton_(new QPushButton(&parent)),
      advancedButton_(new QPushButton(&parent)) {
  label_->setObjectName(Named("labelPedal", pedalNo, "Name"));
  label_->setFont(DesignFont(12));
  label_->setFrameStyle(QFrame::Box | QFrame::Plain);
  label_->setAlignment(Qt::AlignCenter);
  label_->setAutoFillBackground(true);

  contents_->setObjectName(Named("textboxPedal", pedalNo, "Contents"));
  // The box inherits the window's design font; setting the same font on it again would make
  // each of its parts resolve the font once more.
  static_assert(DefaultPointSize == 9.0);
  contents_->setReadOnly(true);
  contents_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  contents_->setFocusPolicy(Qt::ClickFocus);

  standardButton_->setObjectName(Named("buttonSetPedal", pedalNo, "Standard"));
  standardButton_->setFont(DesignFont(11.25));
  advancedButton_->setObjectName(Named("buttonSetPedal", pedalNo, "Advanced"));
  advancedButton_->setFont(DesignFont(9.75));

  const int x = WindowLayout{}.ColumnX[pedalNo];
  PlaceAt(*label_, x, design::LabelY, 200, 25);
  PlaceAt(*contents_, x, design::ContentsY, 200, 100);
  PlaceAt(*standardButton_, x, design::StandardButtonY, 200, 35);
  PlaceAt(*advancedButton_, x + AdvancedButtonIndent, design::AdvancedButtonY, 190, 30);
}

QString PedalColumn::Name() const { return label_->text(); }

void PedalColumn::Reset() {
  SetEnabled(false);
  label_->setText(texts::PedalNamePlaceholder());
  // Clearing rebuilds the document's layout even when there is nothing to clear.
  if (!contents_->document()->isEmpty()) {
    contents_->clear();
  }
  standardButton_->setText(QString());
  advancedButton_->setText(QString());
  ShowPressed(false);
}

void PedalColumn::MoveTo(int x) {
  MoveXTo(*label_, x);
  MoveXTo(*contents_, x);
  MoveXTo(*standardButton_, x);
  MoveXTo(*advancedButton_, x + AdvancedButtonIndent);
}

void PedalColumn::SetVisible(bool visible) {
  label_->setVisible(visible);
  contents_->setVisible(visible);
  standardButton_->setVisible(visible);
  advancedButton_->setVisible(visible);
}

void PedalColumn::SetEnabled(bool enabled) {
  label_->setEnabled(enabled);
  contents_->setEnabled(enabled);
  standardButton_->setEnabled(enabled);
  advancedButton_->setEnabled(enabled);
}

void PedalColumn::ShowTexts(const texts::PedalTexts& pedalTexts) {
  label_->setText(pedalTexts.Label);
  standardButton_->setText(pedalTexts.StandardButton);
  advancedButton_->setText(pedalTexts.AdvancedButton);
}

void PedalColumn::ShowMissing() {
  label_->setText(texts::MissingPedal());
  standardButton_->setText(texts::MissingPedal());
  advancedButton_->setText(texts::MissingPedal());
}

void PedalColumn::SetContents(const QString& text) { contents_->setPlainText(text); }

void PedalColumn::ShowPressed(bool pressed) {
  // The poll repaints every 10 ms; only a change is worth a repaint.
  if (pressed == pressed_) {
    return;
  }
  pressed_ = pressed;
  Paint(*label_, QPalette::Window, pressed);
  Paint(*contents_, QPalette::Base, pressed);
  PaintButton(*standardButton_, pressed);
  PaintButton(*advancedButton_, pressed);
}

}  // namespace tredlix
