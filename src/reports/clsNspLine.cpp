#include "reports/clsNspLine.h"

#include "clients/clsRdaValues.h"
#include "core/RuntimeException.h"
#include "core/Universals.h"
#include "framework/Database.h"
#include "framework/Format.h"

#include <algorithm>

void clsNspLine::SetValue(double value) { mValue = std::max(0.0, value); }

void clsNspLine::SetGoal(double goal) { mGoal = std::max(0.0, goal); }

QString clsNspLine::WholeNumber(double value, bool withUnit) const {
  QString text = Format(value, QStringLiteral("0"));
  if (withUnit) text += u' ' + UnitOfMeasure;
  return text;
}

QString clsNspLine::ValueString(bool withUnit) const { return WholeNumber(mValue, withUnit); }

QString clsNspLine::GoalString(bool withUnit) const { return WholeNumber(mGoal, withUnit); }

double clsNspLine::ValueAsPercentOfGoal() const {
  return Universals::MinMax(0, Universals::SafeDiv(mValue, mGoal), 100);
}

qint64 clsNspLine::SortKey(qint64 key) const { return key == 1 ? SortMma : SortOriginal; }

void clsNspLine::LoadGoal(const clsRdaValues& values) {
  try {
    SetGoal(double(values.GetValueByName(DataField)));
  } catch (const RuntimeException&) {
    // Most lines have no reference value; their goals come from elsewhere.
  }
}

void clsNspLine::LoadValue(const RecordSet* records) {
  NotNil(records);
  const DatabaseField field = records->Field(DataField);
  if (!field) throw NilObjectException();
  SetValue(field.DoubleValue());
}
