#pragma once

#include <QTableWidget>
#include <QVariant>

// The framework's list box: rows of text cells in columns, each row with an
// optional tag, and a selected row (-1 for none).
class Listbox : public QTableWidget {
  Q_OBJECT
public:
  explicit Listbox(QWidget* parent = nullptr);

  qint64 ColumnCount() const { return columnCount(); }
  void SetColumnCount(qint64 columns);

  qint64 ListCount() const { return rowCount(); }
  qint64 LastIndex() const { return rowCount() - 1; }
  // Adds a row at the end whose first cells hold the texts.
  void AddRow(const QStringList& cells = {});
  void RemoveRow(qint64 row);
  void DeleteAllRows();

  // A cell's text; the out-of-bounds failure outside the rows and columns.
  QString Cell(qint64 row, qint64 column) const;
  void SetCell(qint64 row, qint64 column, const QString& text);

  QVariant RowTag(qint64 row) const;
  void SetRowTag(qint64 row, const QVariant& tag);

  qint64 ListIndex() const;
  // An index outside the rows clears the selection.
  void SetListIndex(qint64 row);

private:
  void CheckCell(qint64 row, qint64 column) const;
  QTableWidgetItem* ItemAt(qint64 row, qint64 column);
};
