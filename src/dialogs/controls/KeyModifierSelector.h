#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <memory>

#include "dialogs/controls/KeyList.h"
#include "dialogs/controls/ModifierBoxes.h"
#include "model/KeyOutputEncodings.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

namespace tredlix {

// One key with its modifiers: a key list with the chosen key's explanation, the choice
// of without / with / only modifiers, and the eight modifier boxes.
class KeyModifierSelector : public QObject {
  Q_OBJECT

 public:
  struct Design {
    QString Prefix;  // "KO_"
    QString Suffix;  // "" or "Pushing" / "Releasing"
    QWidget* ListParent = nullptr;
    QWidget* ModifierParent = nullptr;
    int FirstCode = 1;
    int LastCode = 231;
    QString SelectKeyCaption;  // empty: the list has no labels
    QPoint SelectKeyLabel;
    QRect List;
    QPoint ExplanationLabel;
    QRect Explanation;
    int RadioX = 0;
    std::array<int, 3> RadioRows{};  // without, with, only
    ModifierBoxes::Design Boxes;
  };

  explicit KeyModifierSelector(const Design& design);

  void Show(const KeySelection& selection);
  KeySelection Take() const;
  // Without modifiers, or at least one modifier box ticked; the list plays no part.
  bool Valid() const;

  KeyList& Keys() { return keys_; }

 signals:
  // A radio button or a modifier box changed; the enabled states already follow.
  void ValidityInputChanged();

 private:
  void ShowExplanation();
  void UpdateEnabledControls();
  KeySelectionForm Form() const;

  QListWidget* list_;
  KeyList keys_;
  QPlainTextEdit* explanation_;
  QLabel* selectKeyLabel_ = nullptr;
  QLabel* explanationLabel_ = nullptr;
  QRadioButton* without_;
  QRadioButton* with_;
  QRadioButton* only_;
  ModifierBoxes* boxes_;
};

}  // namespace tredlix
