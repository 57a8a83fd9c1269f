#pragma once

#include <QDialog>
#include <QString>
#include <vector>

namespace tredlix {

// One pedal whose setting a write would change: its description now and after.
struct PedalChangeRow {
  QString PedalName;
  QString Now;
  QString After;
};

// Shows what a write of several pedals would change before anything is written; accepted, the
// user has asked to write.
class PedalChangesDialog : public QDialog {
 public:
  PedalChangesDialog(const std::vector<PedalChangeRow>& rows, const QString& notes, QWidget* parent);
};

}  // namespace tredlix
