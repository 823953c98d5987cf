#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The reference data that the one-time patches and repairs bring into older
// databases, exactly as earlier releases shipped it: databases patched by
// other installations carry these very rows.
namespace UpkeepTables {

// A measure identifier that must carry a description; a different measure
// found there moves to the new identifier.
struct MeasureMove {
  qint64 OldId = 0;
  QString Description;
  qint64 NewId = 0;
};
const std::vector<MeasureMove>& MeasureMoves();

// Measures every database needs below 10000, added where missing.
const std::vector<MeasureMove>& MissingMeasures();

// One column of RDAValues with its value for each age group of
// RdaAgeGroups(), in that order.
struct RdaColumn {
  QString Column;
  std::array<double, 5> Values;
};
const QStringList& RdaAgeGroups();
// The label Daily Values by age group that the 2019 patch wrote over the
// reference intakes of RDAValues: a row that still holds them is one that
// patch replaced.
const std::vector<RdaColumn>& RdaValues();
// The reference intakes the template's RDAValues hold (seed
// core_rda_values.sql), which such a row gets back.
const std::vector<RdaColumn>& ReferenceIntakes();

// One row of the label's reference amounts (table LabelDailyValue, seed
// label_daily_values.sql): a Food column, its daily value and unit.
struct LabelDailyValue {
  QString Nutrient;
  double Amount = 0;
  QString Unit;
};
// The macronutrients' daily values, then the vitamins and minerals of the
// adults' column of RdaValues(), under their Food column names.
const std::vector<LabelDailyValue>& LabelDailyValues();

// The supplied handouts; Handout names a file of the library's Handouts folder.
struct HandoutRow {
  qint64 ID = 0;
  QString Name;
  QString Heading;
  QString Handout;
};
const std::vector<HandoutRow>& Handouts();

// Superseded supplied recipe foods and the foods that replace them, by name.
struct FoodRename {
  QString OldName;
  QString NewName;
};
const std::vector<FoodRename>& OldMainFoods();

// The tables whose first primary-key column is checked at every start.
struct TableKey {
  QString Table;
  QString Column;
};
const std::vector<TableKey>& PrimaryKeys();

}  // namespace UpkeepTables
