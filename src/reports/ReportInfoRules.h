#pragma once

#include "framework/NullableDate.h"

#include <QString>

class clsUser;

// What the report options dialog shows for a report kind and the check of
// its period, kept apart from the window so they are testable without one.
namespace ReportInfoRules {

// The dialog's look for one kind: the title of its note and which of its
// choices it offers.
struct Layout {
  // Empty for a kind the dialog has no title for.
  QString Title;
  bool ShowGraph = true;
  // Print and Preview go together.
  bool ShowPrintPreview = true;
  bool ShowHideMealDates = false;
};

// The dialog's look as the table of report kinds gives it (ReportKinds): the
// graphs (body composition, body measurements) offer Graph alone, every
// report Print and Preview; only the meal planner offers to hide the meal
// dates. A kind without a dialog title keeps every button.
Layout LayoutOf(qint64 reportType);

// "Meal Planner Report for Doe, Jane"; empty without a client.
QString Note(const QString& title, const clsUser* client);

// Whether the end day is the start day or later; the time of day never
// counts. Nil dates raise the nil-object error.
bool AreDatesValid(const NullableDate& start, const NullableDate& end);

}  // namespace ReportInfoRules
