#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

class QListWidget;

namespace tredlix {

// Asks which of the other foot switches listed a copy goes to; accepted with one chosen.
class TargetDeviceDialog : public QDialog {
 public:
  TargetDeviceDialog(const QStringList& entries, QWidget* parent);

  // The index of the chosen entry.
  std::optional<int> Chosen() const;

 private:
  QListWidget* list_;
};

}  // namespace tredlix
