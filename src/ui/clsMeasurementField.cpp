#include "ui/clsMeasurementField.h"
#include "core/DisplaySettings.h"

#include "core/ProgramEnums.h"
#include "core/Universals.h"

#include <cmath>

clsMeasurementField::clsMeasurementField(QWidget* parent) : clsValidNumberField(parent) {}

void clsMeasurementField::Event_Open() {
  mUnitType = DisplaySettings::Current().UnitType();
  emit Open();
}

double clsMeasurementField::GetValue() const { return GetDouble(); }

void clsMeasurementField::SetValue(double value) { mSetValueRounded(value); }

void clsMeasurementField::mSetValueRounded(double value) {
  if (!RoundValue) {
    setText(VarTypes::ToStringLocale(value));
    return;
  }
  // Assigned only when it differs, so an unchanged value raises no text change.
  const QString rounded = RoundTo(value, mRoundTo);
  if (rounded != text()) setText(rounded);
}

void clsMeasurementField::OnLostFocus() {
  if (RoundValue && !text().isEmpty()) mSetValueRounded(GetDouble());
  clsValidNumberField::OnLostFocus();
}

QString clsMeasurementField::RoundTo(double value, qint64 places) {
  places = qMax<qint64>(places, 0);
  const double scaled = std::round(value * std::pow(10.0, double(places)));
  // Beyond the digits of a 64-bit integer there is nothing left to round.
  if (!(std::fabs(scaled) < 9.0e18)) return VarTypes::ToStringLocale(value);
  const qint64 rounded = qint64(scaled);
  const QString digits = QString::number(rounded < 0 ? -rounded : rounded);
  QString fraction = digits.right(places);
  if (fraction.size() < places) fraction = QString(places - fraction.size(), u'0') + fraction;
  QString integer = digits.size() > places ? digits.left(digits.size() - places) : QString();
  if (rounded < 0) integer.prepend(u'-');
  while (fraction.endsWith(u'0')) fraction.chop(1);
  if (fraction.isEmpty()) return integer;
  return integer + Universals::UserDecimalChar() + fraction;
}
