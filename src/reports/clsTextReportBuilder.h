#pragma once

#include "framework/NullableDate.h"
#include "reports/clsTextReport.h"

#include <QString>
#include <memory>

class clsDatabase;
class clsUser;

// The comma-separated exports of a client's planned meals for a span of
// days: 1 the grocery list, 2 the meal details, 3 the meal planner. Each
// build reads the report queries and returns the filled report, its header
// row first, with every row in memory; the caller writes it. The amounts are
// those of the meal planner report (MealItemFactors), so an export and the
// report it mirrors agree.
//
// Text fields that a spreadsheet would run as a formula (beginning with "=",
// "+", "-" or "@") are written after an apostrophe.
class clsTextReportBuilder {
public:
  clsTextReportBuilder() = delete;

  // The report of the client; none without one or for another type.
  // A period without planned items raises -1 "There is no data available for
  // the selected date range."; database failures pass through.
  static std::shared_ptr<clsTextReport> GetReport(clsDatabase& db, const clsUser* client, qint64 reportType,
                                                  const NullableDate& startDate, const NullableDate& endDate);
  static std::shared_ptr<clsTextReport> GroceryList(clsDatabase& db, qint32 userId, const NullableDate& startDate,
                                                    const NullableDate& endDate);
  static std::shared_ptr<clsTextReport> MealDetails(clsDatabase& db, qint32 userId, const NullableDate& startDate,
                                                    const NullableDate& endDate);
  static std::shared_ptr<clsTextReport> MealPlanner(clsDatabase& db, qint32 userId, const NullableDate& startDate,
                                                    const NullableDate& endDate);
  // A whole value as plain digits (1500), any other with up to two decimals
  // and grouping (1,500.5; 0.33).
  static QString ToString_IntOrDbl(double value);
  // The text as a spreadsheet shows it rather than runs it: one that starts
  // with "=", "+", "-", "@", a tab or a carriage return gets a leading "'".
  static QString SpreadsheetText(const QString& text);
};
