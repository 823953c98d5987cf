#pragma once

#include <QString>

class QWidget;

// Weights kept in pounds, read from and written to any text field or text
// area in the current display unit system (2.2 pounds to the kilogram), and
// the word for the current energy unit.
namespace modMeasurements {

// The typed weight in pounds; 0 when the text is not a number.
double GetPounds(const QWidget* field);
// The typed weight in kilograms; 0 when the text is not a number.
double GetKilograms(const QWidget* field);
// Writes the weight with at most one decimal in the display unit system.
void SetPounds(QWidget* field, double pounds);
// The text without a last character that is not a digit.
QString TrimRightDecimal(const QString& text);
// "Calories" or "Kilojoules" by the display energy unit.
QString msgCalories_Kilojoules();

}  // namespace modMeasurements
