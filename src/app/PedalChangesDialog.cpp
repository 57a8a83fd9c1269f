/*
 * Asks the user to confirm a write by showing a table with one row per changed pedal, optional
 * notes below it and two buttons. The constructor builds everything and takes over the texts, so
 * rows and notes are not needed afterwards. The buttons accept or reject the dialog, and the
 * caller learns the answer from its result.
 */
#include "app/PedalChangesDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/AllPedalsTexts.h"
#include "dialogs/DialogControls.h"
#include "ui/TextConversion.h"

namespace tredlix {
namespace {

// The table owns the item once setItem has taken it. With ItemIsEnabled as the sole flag, a cell
// looks normal but can be neither selected nor edited. Top alignment lets the texts of a row start
// level when their line counts differ.
QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(ToDisplayText(text));
  item->setFlags(Qt::ItemIsEnabled);
  item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
  return item;
}

}  // namespace

PedalChangesDialog::PedalChangesDialog(const std::vector<PedalChangeRow>& rows, const QString& notes, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("formPedalChanges"));
  setWindowTitle(texts::ChangesTitle());
  auto* layout = new QVBoxLayout(this);

  auto* question = new QLabel(texts::ChangesQuestion(), this);
  question->setObjectName(QStringLiteral("labelPedalChanges"));
  layout->addWidget(question);

  // An empty list gives a table with just its headers.
  auto* table = new QTableWidget(static_cast<int>(rows.size()), 3, this);
  table->setObjectName(QStringLiteral("tablePedalChanges"));
  table->setHorizontalHeaderLabels({texts::PedalColumn(), texts::NowColumn(), texts::AfterColumn()});
  table->verticalHeader()->hide();
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  // A description's lines are its own; wrapped by a narrow column they would make rows far too tall.
  table->setWordWrap(false);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const PedalChangeRow& change = rows[static_cast<std::size_t>(row)];
    table->setItem(row, 0, Cell(change.PedalName));
    table->setItem(row, 1, Cell(change.Now));
    table->setItem(row, 2, Cell(change.After));
  }
  // The name column is as wide as its contents; the two descriptions share the remaining width.
  table->resizeColumnToContents(0);
  table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  // Row heights depend on the texts, so this comes after the cells are filled.
  table->resizeRowsToContents();
  layout->addWidget(table, 1);

  auto* notesLabel = new QLabel(ToDisplayText(notes), this);
  notesLabel->setObjectName(QStringLiteral("labelPedalChangeNotes"));
  notesLabel->setWordWrap(true);
  // A hidden label takes no room in the layout.
  notesLabel->setVisible(!notes.isEmpty());
  layout->addWidget(notesLabel);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* write = MakeDialogButton(*this, "buttonWriteChanges", texts::WriteButton());
  QPushButton* cancel = MakeDialogButton(*this, "buttonCancelChanges", texts::CancelButton());
  buttons->addWidget(write);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(write, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(820, 520);
}

}  // namespace tredlix
