#include "ui/clsLabel_SumColumn.h"

#include "core/Universals.h"
#include "framework/Format.h"
#include "framework/gui/Listbox.h"

void clsLabel_SumColumn::RefreshData(const Listbox* list, qint64 column, const QString& pattern,
                                     const QString& emptyText, qint64, qint64) {
  SetText(emptyText);
  if (list == nullptr || column < 0 || column >= list->ColumnCount()) return;
  double sum = 0;
  for (qint64 row = 0; row < list->ListCount(); ++row) {
    const QString cell = list->Cell(row, column);
    if (Universals::IsLocaleNumber(cell)) sum += VarTypes::ToDoubleLocale(cell);
  }
  SetText(Format(sum, pattern));
}

double clsLabel_SumColumn::ValueDouble(double defaultValue) const {
  const QString text = Text();
  return Universals::IsLocaleNumber(text) ? VarTypes::ToDoubleLocale(text) : defaultValue;
}
