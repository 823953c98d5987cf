#pragma once

#include "data/NutrientSum.h"
#include "framework/gui/Label.h"

class Listbox;

// A label that shows the formatted sum of one column of a list.
class clsLabel_SumColumn : public Label {
  Q_OBJECT
public:
  using Label::Label;

  // Sums every cell of the column that is a number in the locale form, and
  // shows the sum with the number pattern; a missing list or a column
  // outside the list shows the empty text. The row arguments do not narrow
  // the sum: every row counts. A cell that reads NutrientText::kUnknown is
  // a value its row lacks: the sum is then marked incomplete, or reads
  // kUnknown when every row lacks it.
  virtual void RefreshData(const Listbox* list, qint64 column, const QString& pattern, const QString& emptyText,
                           qint64 firstRow, qint64 lastRow);
  // The shown number, or the default when the text is not a number.
  virtual double ValueDouble(double defaultValue) const;
  // The last sum with the rows it was taken over and those that lacked it.
  const NutrientSum& Sum() const { return mSum; }

private:
  NutrientSum mSum;
};
