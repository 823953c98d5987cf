#include "framework/Listbox.h"

#include "core/RuntimeException.h"

#include <QHeaderView>

namespace {
// Row tags live on the row's first cell.
constexpr int kRowTagRole = Qt::UserRole + 1;
}  // namespace

Listbox::Listbox(QWidget* parent) : QTableWidget(parent) {
  setColumnCount(1);
  horizontalHeader()->setVisible(false);
  horizontalHeader()->setStretchLastSection(true);
  verticalHeader()->setVisible(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(false);
}

void Listbox::SetColumnCount(qint64 columns) { setColumnCount(int(std::max<qint64>(columns, 1))); }

void Listbox::AddRow(const QStringList& cells) {
  const int row = rowCount();
  insertRow(row);
  for (int column = 0; column < cells.size() && column < columnCount(); ++column) {
    SetCell(row, column, cells[column]);
  }
}

void Listbox::RemoveRow(qint64 row) {
  CheckCell(row, 0);
  removeRow(int(row));
}

void Listbox::DeleteAllRows() { setRowCount(0); }

void Listbox::CheckCell(qint64 row, qint64 column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) throw OutOfBoundsException();
}

QTableWidgetItem* Listbox::ItemAt(qint64 row, qint64 column) {
  QTableWidgetItem* cell = item(int(row), int(column));
  if (cell == nullptr) {
    cell = new QTableWidgetItem;
    setItem(int(row), int(column), cell);
  }
  return cell;
}

QString Listbox::Cell(qint64 row, qint64 column) const {
  CheckCell(row, column);
  const QTableWidgetItem* cell = item(int(row), int(column));
  return cell != nullptr ? cell->text() : QString();
}

void Listbox::SetCell(qint64 row, qint64 column, const QString& text) {
  CheckCell(row, column);
  ItemAt(row, column)->setText(text);
}

QVariant Listbox::RowTag(qint64 row) const {
  CheckCell(row, 0);
  const QTableWidgetItem* cell = item(int(row), 0);
  return cell != nullptr ? cell->data(kRowTagRole) : QVariant();
}

void Listbox::SetRowTag(qint64 row, const QVariant& tag) {
  CheckCell(row, 0);
  ItemAt(row, 0)->setData(kRowTagRole, tag);
}

qint64 Listbox::ListIndex() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void Listbox::SetListIndex(qint64 row) {
  if (row < 0 || row >= rowCount()) {
    clearSelection();
    return;
  }
  selectRow(int(row));
}
