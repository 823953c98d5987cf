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

// The reference daily values: one column of RDAValues with its value for
// each age group of RdaAgeGroups(), in that order.
struct RdaColumn {
  QString Column;
  std::array<double, 5> Values;
};
const QStringList& RdaAgeGroups();
const std::vector<RdaColumn>& RdaValues();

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
