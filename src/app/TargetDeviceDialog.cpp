/*
 * Builds a modal-style question with a list of entries and an OK and a Cancel button. The list's
 * current row is the only state: it enables OK while the dialog is open and is what Chosen returns
 * afterwards.
 */
#include "app/TargetDeviceDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AllPedalsTexts.h"
#include "dialogs/DialogControls.h"

namespace tredlix {

TargetDeviceDialog::TargetDeviceDialog(const QStringList& entries, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("formCopyTarget"));
  setWindowTitle(texts::TargetTitle());
  auto* layout = new QVBoxLayout(this);
  auto* question = new QLabel(texts::TargetQuestion(), this);
  question->setObjectName(QStringLiteral("labelCopyTarget"));
  question->setWordWrap(true);
  layout->addWidget(question);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("listTargetDevices"));
  list_->addItems(entries);
  layout->addWidget(list_);

  // Created without a parent; addLayout below hands it to the dialog's layout.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* ok = MakeDialogButton(*this, "buttonCopyTargetOk", QStringLiteral("OK"));
  QPushButton* cancel = MakeDialogButton(*this, "buttonCopyTargetCancel", texts::CancelButton());
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // The list starts without a current row, so OK starts disabled. The signal reports row -1 when
  // no row is current, which disables it again.
  ok->setEnabled(false);
  connect(list_, &QListWidget::currentRowChanged, ok, [ok](int row) { ok->setEnabled(row >= 0); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<int> TargetDeviceDialog::Chosen() const {
  // A row can still be current after Cancel, so the caller must check the dialog's result before
  // using this index.
  if (list_->currentRow() < 0) return std::nullopt;
  return list_->currentRow();
}

}  // namespace tredlix
