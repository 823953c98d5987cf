#include "ui/clsDoublePopup.h"

#include "core/Universals.h"

namespace {
bool HoldsDouble(const QVariant& tag) { return tag.typeId() == QMetaType::Double; }
}  // namespace

void clsDoublePopup::AddRowKX(double value) { PopupMenu::AddRow(VarTypes::ToStringLocale(value), value); }

void clsDoublePopup::AddRowKX(double value, const QString& text) { PopupMenu::AddRow(text, value); }

void clsDoublePopup::SelectedKX(double value) {
  for (qint64 row = 0; row < ListCount(); ++row) {
    const QVariant tag = RowTag(row);
    if (HoldsDouble(tag) && tag.toDouble() == value) {
      SetListIndex(row);
      return;
    }
  }
  Universals::ThrowErrorKX({"Value not found in clsDoublePopup."});
}

double clsDoublePopup::SelectedKX() const {
  const qint64 index = ListIndex();
  if (index < 0 || index >= ListCount()) Universals::ThrowErrorKX({"No selection in clsDoublePopup."});
  const QVariant tag = RowTag(index);
  if (!HoldsDouble(tag)) Universals::ThrowErrorKX({"No selected value in clsDoublePopup."});
  return tag.toDouble();
}
