#pragma once

#include "reports/NamedColorKX.h"

#include <QColor>
#include <QString>
#include <optional>

// The colours the user chose for the parts of the reports that have a
// colour scheme, each kept as one preference named after the scheme and the
// part ("Meal Planner_Section Header"). Only a colour counts as a saved
// colour: any other value under such a name reads as none.
namespace modReportColors {

// report + "_" + part, joined as they are.
QString PrefName(const QString& report, const QString& part);
// The saved colour of the part; none when there is none. Never raises.
std::optional<NamedColorKX> GetReportColor(const QString& report, const QString& part);
// The saved colour, else the default under the part's name.
NamedColorKX GetReportColor(const QString& report, const QString& part, const QColor& defaultColor);
// Saves the colour (red, green and blue; alpha is not kept), replacing what
// was saved. The preferences file follows when the store writes it.
void SetReportColor(const QString& report, const QString& part, const QColor& color);
// Saves the colour only when no colour is saved yet, so a default never
// replaces the user's choice.
void SetDefaultReportColor(const QString& report, const QString& part, const QColor& color);

}  // namespace modReportColors
