#pragma once

#include "ui/TextField_NoFocus.h"

// A nutrient amount shown either as the amount (display mode 1) or as the
// percentage of PercentBase (display mode 2).
class clsNutrientField : public TextField_NoFocus {
  Q_OBJECT
public:
  explicit clsNutrientField(QWidget* parent = nullptr);

  // The amount that counts as 100 percent; a change does not re-write the text.
  double PercentBase = 100;

  qint64 DisplayMode() const { return mDisplayMode; }
  // Re-writes the shown number in the new mode; other modes are ignored.
  void SetDisplayMode(qint64 mode);

  // The amount; 0 when the text is not a number. While the text is the one
  // SetValue wrote, the amount given there, unrounded.
  double Value() const;
  void SetValue(double amount);

  double FromPercent(double percentage) const;
  // 0 when PercentBase is 0.
  double ToPercent(double amount) const;
  // Of the shown number.
  double FromPercent() const;
  double ToPercent() const;

private:
  qint64 mDisplayMode = 1;
};
