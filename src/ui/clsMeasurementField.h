#pragma once

#include "core/ProgramEnums.h"
#include "framework/gui/Control.h"
#include "ui/clsValidNumberField.h"

// A number field that remembers the display unit system it opened in,
// writes numbers rounded to a number of places, and rounds what the user
// typed when the user leaves it. Windows read and write stored units only.
class clsMeasurementField : public clsValidNumberField, public iControlOpen {
  Q_OBJECT
public:
  explicit clsMeasurementField(QWidget* parent = nullptr);

  // Whether written values are rounded to RoundTo() places, or written in full.
  bool RoundValue = false;
  qint64 RoundTo() const { return mRoundTo; }
  void SetRoundTo(qint64 places) { mRoundTo = places; }

  // The shown number, in the field's unit.
  virtual double GetValue() const;
  virtual void SetValue(double value);
  // The unit system the text is written in.
  basMain::UnitTypeEnum UnitType() const { return mUnitType; }
  // Follows a change of the display unit system; nothing to follow here.
  virtual void AdjustUnits() {}

  // The value rounded to the places, in the user's decimal form, without
  // trailing zeros and without a zero integer part: 72.46, .5, -.05; a value
  // that rounds to zero gives empty text, or "0" with no places.
  static QString RoundTo(double value, qint64 places);

  void Event_Open() override;

signals:
  void Open();

protected:
  void mSetValueRounded(double value);
  void OnLostFocus() override;

  // The unit system the text is written in, taken from the display settings
  // when the field opens.
  basMain::UnitTypeEnum mUnitType = basMain::UnitTypeEnum::Imperial;

private:
  qint64 mRoundTo = 2;
};
