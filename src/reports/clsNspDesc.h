#pragma once

#include "framework/NullableDate.h"
#include "reports/clsNspLine.h"

#include <QMap>
#include <QString>
#include <vector>

class clsDatabase;
class clsUser;

// The nutrient summary profile of one client: for each of the 35 nutrients
// of its built-in table, the daily goal beside the client's average daily
// intake over a range of dates, kept under the nutrient's Food column name.
// Order of use: LoadDefaultReport, then LoadGoals and LoadValues (in either
// order), then the readers. Nothing is written to the database.
class clsNspDesc {
public:
  // Drops every line and fills the profile from the built-in table: 35
  // lines with no goal and value 0. HasData keeps its value.
  void LoadDefaultReport();
  // Every line, in no particular order.
  std::vector<clsNspLineRef> List() const;
  // Every line in ascending SortKey(key): 0 the report's order, 1 energy
  // and fats first, then the rest by label.
  std::vector<clsNspLineRef> ListSorted(qint64 key) const;

  // Goals from the client's reference values (every vitamin and mineral the
  // table holds), calorie, macronutrient, fibre, sodium, alcohol and
  // caffeine targets, and fixed amounts (cholesterol 300 mg, mono and poly
  // fats 1 g per 100 kcal, saturated fat 10 % and trans fat 1 % of energy). Failures of the reference values or of a
  // target reach the caller, with the goals set before them kept.
  void LoadGoals(clsDatabase& db, const clsUser& client);
  // The client's average daily intake from the first day through the last,
  // over the days that hold meal items (see
  // clsDatabase::ReportNspIntake for how an item counts). A range without
  // meal items sets HasData false and leaves the values as they were.
  // Database failures are raised.
  void LoadValues(clsDatabase& db, const clsUser& client, const NullableDate& start, const NullableDate& end);

  // Turns the energy line ("Calories") into kilojoules for a kJ display:
  // its goal the client's target in kJ (clsUser::TotalKilojoules, kept by
  // LoadGoals), its intake x 4.184,
  // its label "Kilojoules". Call after LoadGoals and LoadValues.
  void ShowEnergyInKilojoules();

  // Lines are found by Food column name; an unknown name sets nothing and
  // reads 0 (GetLine: none).
  void SetGoal(const QString& dataField, std::optional<double> goal);
  void SetValue(const QString& dataField, double value);
  double GetGoal(const QString& dataField) const;
  double GetValue(const QString& dataField) const;
  clsNspLineRef GetLine(const QString& dataField) const;

  // The shares (0 .. 1) of the intake's energy from carbohydrate, protein
  // and fat; 0 each when the three give less than 1 kcal together.
  double PercentCarbs() const;
  double PercentProtein() const;
  double PercentFat() const;
  // Whether the last LoadValues found meal items; false before any.
  bool HasData() const { return mHasData; }
  // 4 kcal a gram of carbohydrate and protein, 9 of fat, of the intake.
  double GetCfpCalories() const;

  // The built-in table: one row a line, fields by tabs: label, unit, data
  // field, SortOriginal, SortMma.
  static const char* const kDefaultTable;

private:
  QMap<QString, clsNspLineRef> Lines;
  bool mHasData = false;
  qint64 mTargetKilojoules = 0;
};
