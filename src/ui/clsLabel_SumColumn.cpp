#include "ui/clsLabel_SumColumn.h"

#include "core/Universals.h"
#include "framework/Format.h"
#include "framework/gui/Listbox.h"

void clsLabel_SumColumn::RefreshData(const Listbox* list, qint64 column, const QString& pattern,
                                     const QString& emptyText, qint64, qint64) {
  SetText(emptyText);
  mSum = NutrientSum();
  if (list == nullptr || column < 0 || column >= list->ColumnCount()) return;
  for (qint64 row = 0; row < list->ListCount(); ++row) {
    const QString cell = list->Cell(row, column);
    if (Universals::IsLocaleNumber(cell)) {
      mSum.Add(VarTypes::ToDoubleLocale(cell));
    } else if (cell == NutrientText::kUnknown) {
      mSum.Add(std::nullopt);
    }
  }
  if (mSum.Unknown()) {
    SetText(NutrientText::kUnknown);
    return;
  }
  SetText(Format(mSum.Known, pattern) + (mSum.Incomplete() ? NutrientText::kIncompleteMark : QString()));
}

double clsLabel_SumColumn::ValueDouble(double defaultValue) const {
  QString text = Text();
  if (text.endsWith(NutrientText::kIncompleteMark)) text.chop(NutrientText::kIncompleteMark.size());
  return Universals::IsLocaleNumber(text) ? VarTypes::ToDoubleLocale(text) : defaultValue;
}
