// The sections of a client transfer file: each record becomes statements
// with bound values, queued for the file's one transaction.
#include "core/RuntimeException.h"
#include "core/StringExt.h"
#include "core/Universals.h"
#include "core/VarTypes.h"
#include "framework/NullableDate.h"
#include "framework/SQLiteDatabase.h"
#include "transfer/TransferFormat.h"
#include "transfer/clsImporter_Ade5.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QString kInvalidUser = QStringLiteral("Invalid user ID in record: ");
const QString kNoNewId = QStringLiteral(
    "The import failed due to a database error. The importer could not obtain a valid ID for a new record.");

// The first user food of an empty database; user foods count down from it.
constexpr qint64 kFirstUserFoodId = -100000;

using ValueRanges::Imported;

// A value of the file and the column it fills; the column's entry in
// ValueRanges::ImportedColumns tells how it is read.
struct FieldColumn {
  int mField;
  const char* mColumn;
};

// USERS: the file's positions 1 to 44. Position 0 is the file's client
// identifier and 45 its transfer identifier.
constexpr FieldColumn kUserFields[] = {
    {1, "FirstName"},
    {2, "LastName"},
    {3, "Street"},
    {4, "City"},
    {5, "State"},
    {6, "PostalCode"},
    {7, "Country"},
    {8, "BirthDate"},
    {9, "Weight"},
    {10, "Gender"},
    {11, "Height"},
    {12, "Phone1Description"},
    {13, "Phone1Number"},
    {14, "Phone2Description"},
    {15, "Phone2Number"},
    {16, "Phone3Description"},
    {17, "Phone3Number"},
    {18, "Email1"},
    {19, "Email2"},
    {20, "WeightGoals"},
    {21, "BodyType"},
    {22, "Profession"},
    {23, "ProteinRequirements"},
    {24, "Notes"},
    {25, "BaseMetabolicRate"},
    {26, "ProteinRatio"},
    {27, "CarbohydrateRatio"},
    {28, "FatRatio"},
    {29, "BodyFatPct"},
    {30, "Master"},
    {31, "BodyFatPctGoal"},
    {32, "GoalStartDate"},
    {33, "HeartDisease"},
    {34, "LiverDisease"},
    {35, "PancreaticDisease"},
    {36, "Anemia"},
    {37, "KidneyDisease"},
    {38, "Lactation"},
    {39, "Hypoglycemia"},
    {40, "Diabetes"},
    {41, "Hypertension"},
    {42, "GoalWeight"},
    {43, "GoalDate"},
    {44, "UserOverride"},
};

// FOODS: positions 1 to 32 of a current record; 0 is the file's food
// identifier and 33 the transfer identifier.
constexpr FieldColumn kFoodFields[] = {
    {1, "CategoryID"},
    {2, "Name"},
    {3, "Calories"},
    {4, "Fat"},
    {5, "Sodium"},
    {6, "Carbohydrates"},
    {7, "SaturatedFat"},
    {8, "Cholesterol"},
    {9, "Protein"},
    {10, "Fiber"},
    {11, "Sugars"},
    {12, "Pot"},
    {13, "A"},
    {14, "Thi"},
    {15, "Rib"},
    {16, "Nia"},
    {17, "B6"},
    {18, "B12"},
    {19, "Fol"},
    {20, "C"},
    {21, "Calc"},
    {22, "Iron"},
    {23, "Mag"},
    {24, "Zn"},
    {25, "Phosphorus"},
    {26, "Folate"},
    {27, "MonoFat"},
    {28, "PolyFat"},
    {29, "MaxIntakeMale"},
    {30, "MaxIntakeFemale"},
    {31, "ServingSize"},
    {32, "Master"},
};

constexpr const char* kCustomColumns[] = {
    "ProteinRatio", "FatRatio",   "CarbohydrateRatio", "TotalCalories", "VitaminA",
    "VitaminC",     "Thiamin",    "Riboflavin",        "Niacin",        "VitaminB6",
    "Folate",       "VitaminB12", "Calcium",           "Potassium",     "Magnesium",
    "Iron",         "Zinc"};

constexpr const char* kUserExerciseColumns[] = {"ExerciseCode", "Sets",     "Reps",  "Weight",   "Goal",
                                                "Time",         "Distance", "Speed", "HeartRate"};

QString InsertSql(const QString& table, const QStringList& columns) {
  QStringList names;
  for (const QString& column : columns) names << u'"' + column + u'"';
  return QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
      .arg(table, names.join(QStringLiteral(", ")), QStringList(columns.size(), QStringLiteral("?")).join(u','));
}

QString UpdateSql(const QString& table, const QStringList& columns, const QString& key) {
  QStringList sets;
  for (const QString& column : columns) sets << u'"' + column + QStringLiteral("\" = ?");
  return QStringLiteral("UPDATE \"%1\" SET %2 WHERE \"%3\" = ?").arg(table, sets.join(QStringLiteral(", ")), key);
}

qint64 FlagValue(const QString& text) { return VarTypes::ToBoolean(text) ? 1 : 0; }

// The entries of the fields' columns in the table of ranges, looked up once.
template <size_t N>
std::vector<const ValueRanges::Column*> EntriesOf(const char* table, const FieldColumn (&fields)[N]) {
  std::vector<const ValueRanges::Column*> entries;
  for (const FieldColumn& field : fields) entries.push_back(&Imported(table, field.mColumn));
  return entries;
}

// The columns of the table read from the record, each as its entry says; a
// date by the call.
template <size_t N>
QVariantList ReadColumns(const clsImporter_Ade5& importer, const QStringList& fields, const FieldColumn (&read)[N],
                         const std::vector<const ValueRanges::Column*>& entries, QStringList& columns,
                         const std::function<QVariant(qsizetype at, const char* column)>& date) {
  QVariantList values;
  for (size_t i = 0; i < N; ++i) {
    const FieldColumn* field = &read[i];
    columns << QString::fromLatin1(field->mColumn);
    const ValueRanges::Column& column = *entries[i];
    const qsizetype at = field->mField;
    switch (column.Of) {
      case ValueRanges::Kind::Text:
      case ValueRanges::Kind::Note: values << importer.Text(fields, at, column); break;
      case ValueRanges::Kind::Number:
      case ValueRanges::Kind::Identifier: values << importer.Value(fields, at, column); break;
      case ValueRanges::Kind::Flag: values << FlagValue(fields.at(at)); break;
      case ValueRanges::Kind::Date: values << date(at, field->mColumn); break;
    }
  }
  return values;
}

// The text a replaced row is matched by: its day, then each value as a
// number or text, "-" for none.
QString MatchKey(const QVariantList& values) {
  QStringList parts{values.constFirst().toString().left(10)};
  for (qsizetype i = 1; i < values.size(); ++i) {
    const QVariant& value = values.at(i);
    parts << (value.isNull()                         ? QStringLiteral("-")
              : value.typeId() == QMetaType::QString ? value.toString()
                                                     : QString::number(value.toDouble(), 'g', 17));
  }
  return parts.join(u'\t');
}

// A row's values as the record set holds them, NULL as none.
QVariantList RowValues(const RecordSetRef& row, qint64 count) {
  QVariantList values;
  for (qint64 i = 1; i <= count; ++i) values << (row->IdxField(i).IsNull() ? QVariant() : row->IdxField(i).Value());
  return values;
}

// The transfer identifier of the user row that stands in for a supplied row
// this database lacks, so that the next import finds that row again.
QString StandInTransferId(const char* kind, qint64 suppliedId) {
  return QStringLiteral("supplied-%1-%2").arg(QLatin1String(kind)).arg(suppliedId);
}

}  // namespace

qint64 clsImporter_Ade5::LocalClient(const QString& field) const { return TranslatedUserIds.value(field, -1); }

void clsImporter_Ade5::ReplaceClientRows(const QString& table, qint64 clientId, QSet<qint64>& cleared) {
  if (cleared.contains(clientId)) return;
  cleared.insert(clientId);
  AddSql(QStringLiteral("DELETE FROM \"%1\" WHERE \"UserID\" = ?").arg(table), {clientId});
}

// ---- clients ----

void clsImporter_Ade5::Import_Users() {
  const QVariant largest = SelectValue(QStringLiteral("SELECT max(\"UserID\") FROM \"User\""), {});
  qint64 nextUserId = std::max<qint64>(1, largest.toLongLong() + 1);
  // A second record of one client would take the first one's place.
  QHash<QString, qint64> fileIds;
  QHash<QString, qint64> transferIds;
  ForEachRecord(QStringLiteral("USERS"), [&](QStringList& fields) {
    CheckUnique(fileIds, VarTypes::ToStringCode(Whole(fields, 0, Imported("User", "UserID"))), "client identifier");
    if (!fields.at(45).isEmpty()) CheckUnique(transferIds, fields.at(45), "transfer identifier");
    Import_User(fields, nextUserId);
  });
}

void clsImporter_Ade5::Import_User(const QStringList& fields, qint64& nextUserId) {
  const QString& transferId = Text(fields, 45, Imported("User", "TransferID"));
  QStringList columns;
  static const std::vector<const ValueRanges::Column*> entries = EntriesOf("User", kUserFields);
  QVariantList values = ReadColumns(*this, fields, kUserFields, entries, columns,
                                    [&](qsizetype at, const char* column) { return FileDate(fields, at, column); });
  if (transferId.isEmpty()) {
    RejectRecord(kInvalidRecord + QStringLiteral("value 46 (transfer identifier) is empty"), fields);
    return;
  }
  // A weight is kept to two decimals, as the client record keeps it.
  QVariant& weight = values[columns.indexOf(QStringLiteral("Weight"))];
  if (weight.isValid()) weight = std::round(weight.toDouble() * 100.0) / 100.0;
  const QVariant local = SelectValue(
      QStringLiteral("SELECT \"UserID\" FROM \"User\" WHERE \"TransferID\" = ? ORDER BY \"UserID\""), {transferId});
  qint64 clientId = 0;
  if (local.isValid() && local.toLongLong() > 0) {
    // Columns the file does not carry keep their local values.
    clientId = local.toLongLong();
    AddSql(UpdateSql(QStringLiteral("User"), columns, QStringLiteral("UserID")), values + QVariantList{clientId});
  } else {
    clientId = nextUserId++;
    const double startWeight = weight.toDouble();
    columns << QStringLiteral("UserID") << QStringLiteral("TransferID") << QStringLiteral("GoalRate")
            << QStringLiteral("Team") << QStringLiteral("Contest") << QStringLiteral("WebUpload")
            << QStringLiteral("MealHistory") << QStringLiteral("CPTCodes") << QStringLiteral("HealthOther");
    values << clientId << transferId << 1.0 << 0 << 0 << 0 << QString() << QString() << QString();
    AddSql(InsertSql(QStringLiteral("User"), columns), values);
    // A new client starts with a weight-only composition of today.
    AddSql(InsertSql(QStringLiteral("BodyComposition"),
                     {QStringLiteral("UserID"), QStringLiteral("CompositionDate"), QStringLiteral("Weight"),
                      QStringLiteral("Tricep"), QStringLiteral("Chest"), QStringLiteral("Abdomen"),
                      QStringLiteral("Supraillium"), QStringLiteral("Thigh"), QStringLiteral("IliacCrest"),
                      QStringLiteral("Subscapula"), QStringLiteral("Kidney"), QStringLiteral("Bicep"),
                      QStringLiteral("MedialCalf"), QStringLiteral("BodyFatPct"), QStringLiteral("SiteMethod")}),
           {clientId, NullableDate::Now().SQLDateTime(), startWeight, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
            0.0, qint64(5)});
  }
  TranslatedUserIds.insert(VarTypes::ToStringCode(Whole(fields, 0, Imported("User", "UserID"))), clientId);
}

// ---- foods ----

void clsImporter_Ade5::Import_Foods() {
  qint64 nextFoodId = LowestId(QStringLiteral("Food"), QStringLiteral("FoodID"), kFirstUserFoodId);
  if (nextFoodId >= 0) Universals::ThrowError(-5, kNoNewId);
  // A second food of one identifier would take the first one's meal items.
  QHash<QString, qint64> fileIds;
  QHash<QString, qint64> keys;
  ForEachRecord(QStringLiteral("FOODS"), [&](QStringList& fields) {
    CheckUnique(fileIds, VarTypes::ToStringCode(Whole(fields, 0, Imported("Food", "FoodID"))), "food identifier");
    Import_Food(fields, nextFoodId, keys);
  });
}

void clsImporter_Ade5::Import_Food(QStringList fields, qint64& nextFoodId, QHash<QString, qint64>& keys) {
  const QStringList written = fields;
  // The older layout lacks phosphorus, folate and the two fats.
  if (fields.size() < 34) {
    for (int i = 0; i < 4; ++i) fields.insert(25, QStringLiteral("0"));
  }
  const qint64 fileId = Whole(fields, 0, Imported("Food", "FoodID"));
  const QString& transferId = Text(fields, 33, Imported("Food", "TransferID"));
  const bool supplied = VarTypes::ToBoolean(fields.at(32));
  QStringList columns;
  static const std::vector<const ValueRanges::Column*> entries = EntriesOf("Food", kFoodFields);
  QVariantList values =
      ReadColumns(*this, fields, kFoodFields, entries, columns, [](qsizetype, const char*) { return QVariant(); });
  qint64 localId = 0;
  // A supplied food is taken as supplied only when this database supplies it.
  if (supplied && fileId > 0 &&
      SelectValue(QStringLiteral("SELECT 1 FROM \"Food\" WHERE \"FoodID\" = ? AND \"Master\" <> 0"), {fileId})
          .isValid()) {
    localId = fileId;
  } else {
    // "0" is what the writer puts for a supplied food without an identifier.
    QString key = transferId == QStringLiteral("0") ? QString() : transferId;
    // A supplied food is the same in every database: its identifier finds
    // its stand-in again. Any other food is found only by its transfer
    // identifier, which the writer gives every food made by a user; without
    // one it would arrive anew at every import.
    if (key.isEmpty() && supplied && fileId > 0) key = StandInTransferId("food", fileId);
    if (key.isEmpty()) {
      RejectRecord(kInvalidRecord + QStringLiteral("value 34 (TransferID) is \"%1\", and a food outside the supplied "
                                                   "range (value 1 is %2) is found again only by it")
                                        .arg(transferId)
                                        .arg(fileId),
                   written);
      return;
    }
    CheckUnique(keys, key, "transfer identifier");
    const QVariant local =
        SelectValue(QStringLiteral("SELECT \"FoodID\" FROM \"Food\" WHERE \"TransferID\" = ? AND \"FoodID\" < 0 "
                                   "ORDER BY \"FoodID\" DESC"),
                    {key});
    values[columns.indexOf(QStringLiteral("Master"))] = qint64(0);
    if (local.isValid()) {
      localId = local.toLongLong();
      AddSql(UpdateSql(QStringLiteral("Food"), columns, QStringLiteral("FoodID")), values + QVariantList{localId});
    } else {
      localId = nextFoodId--;
      columns << QStringLiteral("FoodID") << QStringLiteral("TransferID");
      values << localId << key;
      AddSql(InsertSql(QStringLiteral("Food"), columns), values);
    }
  }
  TranslatedFoodIds.insert(VarTypes::ToStringCode(fileId), localId);
}

void clsImporter_Ade5::Import_FoodMeasures() {
  QSet<qint64> cleared;
  // The gram weights of the user foods here, by food and measure, read once:
  // the file carries whole grams, so a weight that reads the same keeps its
  // own precision.
  QHash<QPair<qint64, qint64>, double> localGrams;
  bool loaded = false;
  const ValueRanges::Column& measureIds = Imported("FoodMeasure", "MeasureID");
  const ValueRanges::Column& grams = Imported("FoodMeasure", "GramWeight");
  ForEachRecord(QStringLiteral("FOODMEASURES"), [&](QStringList& fields) {
    qint64 measureId = Whole(fields, 1, measureIds);
    // Measure 10205 is retired in favour of 10328.
    if (measureId == 10205) measureId = 10328;
    const qint64 gramWeight = qint64(std::trunc(Number(fields, 2, grams)));
    if (!TranslatedFoodIds.contains(fields.at(0))) {
      RejectRecord(kInvalidRecord + QStringLiteral("value 1 (food %1) names no food of the file").arg(fields.at(0)),
                   fields);
      return;
    }
    const qint64 foodId = TranslatedFoodIds.value(fields.at(0));
    if (foodId <= 0) {
      // A user food's measures are those of the file.
      if (!loaded) {
        loaded = true;
        SelectRows(QStringLiteral("SELECT \"FoodID\", \"MeasureID\", \"GramWeight\" FROM \"FoodMeasure\" WHERE "
                                  "\"FoodID\" <= 0"),
                   {}, [&](const RecordSetRef& row) {
                     localGrams.insert({row->IdxField(1).IntegerValue(), row->IdxField(2).IntegerValue()},
                                       row->IdxField(3).DoubleValue());
                   });
      }
      if (!cleared.contains(foodId)) {
        cleared.insert(foodId);
        AddSql(QStringLiteral("DELETE FROM \"FoodMeasure\" WHERE \"FoodID\" = ?"), {foodId});
      }
      const auto local = localGrams.constFind({foodId, measureId});
      const QVariant grams = local != localGrams.constEnd() && TransferFormat::WholeGrams(local.value()) == gramWeight
                                 ? QVariant(local.value())
                                 : QVariant(gramWeight);
      AddSql(InsertSql(QStringLiteral("FoodMeasure"),
                       {QStringLiteral("FoodID"), QStringLiteral("MeasureID"), QStringLiteral("GramWeight")}),
             {foodId, measureId, grams});
    } else {
      AddSql(QStringLiteral("INSERT INTO \"FoodMeasure\" (\"FoodID\", \"MeasureID\", \"GramWeight\") SELECT ?1, ?2, ?3 "
                            "WHERE NOT EXISTS (SELECT 1 FROM \"FoodMeasure\" WHERE \"FoodID\" = ?1 AND "
                            "\"MeasureID\" = ?2)"),
             {foodId, measureId, gramWeight});
    }
  });
}

void clsImporter_Ade5::Import_Measures() {
  ForEachRecord(QStringLiteral("MEASURES"), [&](QStringList& fields) {
    AddSql(QStringLiteral("INSERT INTO \"Measure\" (\"MeasureID\", \"Description\") SELECT ?1, ?2 WHERE NOT EXISTS "
                          "(SELECT 1 FROM \"Measure\" WHERE \"MeasureID\" = ?1)"),
           {Whole(fields, 0, Imported("Measure", "MeasureID")), Text(fields, 1, Imported("Measure", "Description"))});
  });
}

// ---- per-client sections ----

void clsImporter_Ade5::Import_MealItems() {
  QSet<qint64> cleared;
  // The section with the most records by far: its columns are found once.
  const ValueRanges::Column& mealCode = Imported("MealItem", "MealCode");
  const ValueRanges::Column& grams = Imported("MealItem", "GramWeight");
  const ValueRanges::Column& measure = Imported("MealItem", "Measure");
  const ValueRanges::Column& servings = Imported("MealItem", "NumberOfServings");
  const ValueRanges::Column& measureIds = Imported("MealItem", "MeasureID");
  ForEachRecord(QStringLiteral("MEALITEMS"), [&](QStringList& fields) {
    // Every value is read before the names are looked up: a damaged value
    // refuses the file even in a record that names nothing.
    const QVariant date = FileDate(fields, 1, "MealDate");
    const QVariant measureId = fields.size() >= 8 ? Value(fields, 7, measureIds) : QVariant();
    QVariantList values{QVariant(),
                        date,
                        Whole(fields, 2, mealCode),
                        QVariant(),
                        Number(fields, 4, grams),
                        Text(fields, 5, measure),
                        Number(fields, 6, servings),
                        measureId.toLongLong() == 0 ? QVariant() : measureId};
    const qint64 clientId = LocalClient(fields.at(0));
    if (clientId < 0) {
      RejectRecord(kInvalidUser, fields);
      return;
    }
    if (!TranslatedFoodIds.contains(fields.at(3))) {
      RejectRecord(kInvalidRecord + QStringLiteral("value 4 (food %1) names no food of the file").arg(fields.at(3)),
                   fields);
      return;
    }
    if (!date.isValid()) {
      RejectRecord(kInvalidRecord + QStringLiteral("value 2 (meal date %1) is no date").arg(fields.at(1)), fields);
      return;
    }
    values[0] = clientId;
    values[3] = TranslatedFoodIds.value(fields.at(3));
    ReplaceClientRows(QStringLiteral("MealItem"), clientId, cleared);
    static const QString insert = InsertSql(
        QStringLiteral("MealItem"), {QStringLiteral("UserID"), QStringLiteral("MealDate"), QStringLiteral("MealCode"),
                                     QStringLiteral("FoodID"), QStringLiteral("GramWeight"), QStringLiteral("Measure"),
                                     QStringLiteral("NumberOfServings"), QStringLiteral("MeasureID")});
    AddSql(insert, values);
  });
  mPlannedClients.unite(cleared);
}

void clsImporter_Ade5::AddBlankSuggestions() {
  // Every planned meal has a suggestion row, blank where none exists. The
  // suggestions have no index, so they are read once for many clients
  // rather than once per client.
  ForEachClientChunk(mPlannedClients, [this](const QString& marks, const QVariantList& values) {
    AddSql(QStringLiteral("INSERT INTO \"MealSuggestion\" (\"UserID\", \"MealDate\", \"MealCode\") SELECT DISTINCT "
                          "\"UserID\", \"MealDate\", \"MealCode\" FROM \"MealItem\" WHERE \"UserID\" IN (%1) EXCEPT "
                          "SELECT \"UserID\", \"MealDate\", \"MealCode\" FROM \"MealSuggestion\"")
               .arg(marks),
           values);
  });
}

void clsImporter_Ade5::Import_UserExerciseEnergies() {
  QSet<qint64> cleared;
  ForEachRecord(QStringLiteral("USEREXERCISEENERGY"), [&](QStringList& fields) {
    const char* const table = "UserExerciseEnergyNeeds";
    const QVariantList read{Whole(fields, 1, Imported(table, "ExerciseEnergyID")),
                            Value(fields, 2, Imported(table, "Duration")),
                            Value(fields, 3, Imported(table, "Frequency"))};
    const qint64 clientId = LocalClient(fields.at(0));
    if (clientId < 0) {
      RejectRecord(kInvalidRecord + QStringLiteral("value 1 (client %1) names no client of the file").arg(fields.at(0)),
                   fields);
      return;
    }
    const QVariantList values = QVariantList{clientId} + read;
    ReplaceClientRows(QStringLiteral("UserExerciseEnergyNeeds"), clientId, cleared);
    AddSql(InsertSql(QStringLiteral("UserExerciseEnergyNeeds"),
                     {QStringLiteral("UserID"), QStringLiteral("ExerciseEnergyID"), QStringLiteral("Duration"),
                      QStringLiteral("Frequency")}),
           values);
  });
}

void clsImporter_Ade5::Import_CustomValues() {
  std::vector<const ValueRanges::Column*> entries;
  for (const char* column : kCustomColumns) entries.push_back(&Imported("CustomDietaryValues", column));
  ForEachRecord(QStringLiteral("CUSTOMDIETARYVALUES"), [&](QStringList& fields) {
    QStringList columns{QStringLiteral("UserID")};
    QStringList updates;
    QVariantList values{QVariant()};
    for (int i = 0; i < 17; ++i) {
      const char* column = kCustomColumns[i];
      columns << QString::fromLatin1(column);
      updates << QStringLiteral("\"%1\" = excluded.\"%1\"").arg(QLatin1String(column));
      values << Value(fields, i + 1, *entries[size_t(i)]);
    }
    const qint64 clientId = LocalClient(fields.at(0));
    if (clientId < 0) {
      RejectRecord(kInvalidUser, fields);
      return;
    }
    values[0] = clientId;
    // One row per client, a second record of the client replacing the
    // first; vitamins D and E, which the file does not carry, stay.
    AddSql(InsertSql(QStringLiteral("CustomDietaryValues"), columns) +
               QStringLiteral(" ON CONFLICT (\"UserID\") DO UPDATE SET ") + updates.join(QStringLiteral(", ")),
           values);
  });
}

// ---- exercises, workouts and meal suggestions ----

void clsImporter_Ade5::Import_Exercises() {
  qint64 nextExerciseId = LowestId(QStringLiteral("Exercise"), QStringLiteral("ExerciseID"), -1);
  if (nextExerciseId >= 0) Universals::ThrowError(-5, kNoNewId);
  // A second exercise of one identifier would take the first one's workouts.
  QHash<QString, qint64> fileIds;
  // Two exercises found by one transfer identifier would be one exercise here.
  QHash<QString, qint64> keys;
  ForEachRecord(QStringLiteral("EXERCISES"), [&](QStringList& fields) {
    const qint64 fileId = Whole(fields, 0, Imported("Exercise", "ExerciseID"));
    CheckUnique(fileIds, VarTypes::ToStringCode(fileId), "exercise identifier");
    const QString& name = Text(fields, 1, Imported("Exercise", "ExerciseName"));
    const QVariant type = Value(fields, 2, Imported("Exercise", "ExerciseType"));
    QString key = Text(fields, 3, Imported("Exercise", "TransferID"));
    QVariant local;
    if (fileId > 0 &&
        SelectValue(QStringLiteral("SELECT 1 FROM \"Exercise\" WHERE \"ExerciseID\" = ?"), {fileId}).isValid()) {
      local = fileId;
    } else {
      // A supplied exercise this database lacks becomes a user-made one, once;
      // a user-made one is found again only by its transfer identifier.
      if (key.isEmpty() && fileId > 0) key = StandInTransferId("exercise", fileId);
      if (key.isEmpty()) {
        RejectRecord(kInvalidRecord + QStringLiteral("value 4 (TransferID) is empty, and an exercise outside the "
                                                     "supplied range (value 1 is %1) is found again only by it")
                                          .arg(fileId),
                     fields);
        return;
      }
      CheckUnique(keys, key, "transfer identifier");
      local = SelectValue(QStringLiteral("SELECT \"ExerciseID\" FROM \"Exercise\" WHERE \"TransferID\" = ? AND "
                                         "\"ExerciseID\" < 0 ORDER BY \"ExerciseID\" DESC"),
                          {key});
    }
    qint64 localId = 0;
    if (local.isValid()) {
      localId = local.toLongLong();
      if (localId < 0) {
        AddSql(UpdateSql(QStringLiteral("Exercise"), {QStringLiteral("ExerciseName"), QStringLiteral("ExerciseType")},
                         QStringLiteral("ExerciseID")),
               {name, type, localId});
      }
    } else {
      localId = nextExerciseId--;
      AddSql(InsertSql(QStringLiteral("Exercise"), {QStringLiteral("ExerciseID"), QStringLiteral("ExerciseName"),
                                                    QStringLiteral("ExerciseType"), QStringLiteral("TransferID")}),
             {localId, name, type, key});
    }
    TranslatedExerciseIds.insert(VarTypes::ToStringCode(fileId), localId);
  });
}

void clsImporter_Ade5::Import_UserExercises() {
  QSet<qint64> cleared;
  // A client's workouts here by what the file carries of them: one the file
  // brings again keeps its identifier; new ones count on from the largest.
  QMultiHash<QString, QVariant> local;
  bool loaded = false;
  const QVariant largest = SelectValue(QStringLiteral("SELECT max(\"UserExerciseID\") FROM \"UserExercise\""), {});
  qint64 nextId = std::max<qint64>(1, largest.toLongLong() + 1);
  std::vector<const ValueRanges::Column*> entries;
  for (const char* column : kUserExerciseColumns) entries.push_back(&Imported("UserExercise", column));
  ForEachRecord(QStringLiteral("USEREXERCISES"), [&](QStringList& fields) {
    QStringList columns{QStringLiteral("ExerciseDate"), QStringLiteral("ExerciseID")};
    QVariantList values{FileDate(fields, 2, "ExerciseDate"), QVariant()};
    for (int i = 0; i < 9; ++i) {
      columns << QString::fromLatin1(kUserExerciseColumns[i]);
      values << Value(fields, i + 3, *entries[size_t(i)]);
    }
    const qint64 clientId = LocalClient(fields.at(0));
    if (clientId < 0) {
      RejectRecord(kInvalidRecord + QStringLiteral("value 1 (client %1) names no client of the file").arg(fields.at(0)),
                   fields);
      return;
    }
    if (!TranslatedExerciseIds.contains(fields.at(1))) {
      RejectRecord(
          kInvalidRecord + QStringLiteral("value 2 (exercise %1) names no exercise of the file").arg(fields.at(1)),
          fields);
      return;
    }
    values[1] = TranslatedExerciseIds.value(fields.at(1));
    if (!loaded) {
      loaded = true;
      SelectClientRows(QStringLiteral("SELECT \"UserID\", \"") + columns.join(QStringLiteral("\", \"")) +
                           QStringLiteral("\", \"UserExerciseID\" FROM \"UserExercise\" WHERE \"UserID\" IN (%1)"),
                       [&](const RecordSetRef& row) {
                         QVariantList stored = RowValues(row, columns.size() + 1);
                         const QString owner = stored.takeFirst().toString();
                         local.insert(owner + u'\t' + MatchKey(stored), row->IdxField(columns.size() + 2).Value());
                       });
    }
    const auto found = local.find(QString::number(clientId) + u'\t' + MatchKey(values));
    qint64 rowId = 0;
    if (found != local.end()) {
      rowId = found.value().toLongLong();
      local.erase(found);
    } else {
      rowId = nextId++;
    }
    ReplaceClientRows(QStringLiteral("UserExercise"), clientId, cleared);
    columns << QStringLiteral("UserID") << QStringLiteral("UserExerciseID");
    values << clientId << rowId;
    AddSql(InsertSql(QStringLiteral("UserExercise"), columns), values);
  });
}

void clsImporter_Ade5::Import_MealSuggestions() {
  QSet<qint64> cleared;
  // A client's suggestions here by date, meal and the text the file carries
  // of them: the writer cuts a text to one line of 50 characters, so one
  // that reads the same keeps its whole text and its identifier.
  QMultiHash<QString, QVariantList> local;
  bool loaded = false;
  const ValueRanges::Column& mealCode = Imported("MealSuggestion", "MealCode");
  const ValueRanges::Column& suggestion = Imported("MealSuggestion", "Suggestion");
  ForEachRecord(TransferFormat::kEndOfFile, [&](QStringList& fields) {
    if (fields.size() == 3) fields.append(QString());
    const QVariant date = FileDate(fields, 1, "MealDate");
    const qint64 meal = Whole(fields, 2, mealCode);
    const QString& text = Text(fields, 3, suggestion);
    const qint64 clientId = LocalClient(fields.at(0));
    if (clientId < 0) {
      RejectRecord(kInvalidUser, fields);
      return;
    }
    // A suggestion the writer wrote without a date is dropped.
    if (!date.isValid()) return;
    if (!loaded) {
      loaded = true;
      SelectClientRows(
          QStringLiteral("SELECT \"UserID\", \"MealDate\", \"MealCode\", \"Suggestion\", \"MealSuggestionID\" "
                         "FROM \"MealSuggestion\" WHERE \"UserID\" IN (%1) AND \"Suggestion\" IS NOT NULL"),
          [&](const RecordSetRef& row) {
            const QString stored = row->IdxField(4).StringValue();
            local.insert(row->IdxField(1).StringValue() + u'\t' +
                             MatchKey({row->IdxField(2).StringValue(), row->IdxField(3).IntegerValue(),
                                       TransferFormat::SuggestionText(stored)}),
                         {stored, row->IdxField(5).Value()});
          });
    }
    QVariantList kept{text, QVariant()};
    const auto found = local.find(QString::number(clientId) + u'\t' + MatchKey({date, meal, text}));
    if (found != local.end()) {
      kept = found.value();
      local.erase(found);
    }
    ReplaceClientRows(QStringLiteral("MealSuggestion"), clientId, cleared);
    AddSql(InsertSql(QStringLiteral("MealSuggestion"),
                     {QStringLiteral("UserID"), QStringLiteral("MealDate"), QStringLiteral("MealCode"),
                      QStringLiteral("Suggestion"), QStringLiteral("MealSuggestionID")}),
           {clientId, date, meal, kept.at(0), kept.at(1)});
  });
}

// ---- recipes ----

void clsImporter_Ade5::Import_RecipeFoods() {
  // Names compare without regard to letter case.
  QSet<QString> taken;
  SelectRows(QStringLiteral("SELECT DISTINCT \"RecipeName\" FROM \"RecipeFoods\""), {},
             [&](const RecordSetRef& row) { taken.insert(row->IdxField(1).StringValue().toCaseFolded()); });
  const QVariant largest = SelectValue(QStringLiteral("SELECT max(\"RecipeID\") FROM \"RecipeFoods\""), {});
  qint64 nextRecipeId = std::max<qint64>(1, largest.toLongLong() + 1);
  QHash<QString, qint64> fileIds;
  ForEachRecord(QStringLiteral("RecipeFoods"), [&](QStringList& fields) {
    // The texts travel in Base64; their length is that of the decoded text.
    const auto DecodedText = [&](const QStringList& values, qsizetype at, const char* name) {
      QStringList decoded = values;
      decoded[at] = StringExt::DecodeBase64KX(values.at(at));
      return QString(Text(decoded, at, Imported("RecipeFoods", name)));
    };
    const qint64 recipeId = nextRecipeId++;
    const qint64 fileId = Whole(fields, 3, Imported("RecipeFoods", "RecipeID"));
    CheckUnique(fileIds, VarTypes::ToStringCode(fileId), "recipe identifier");
    const QString& name = Text(fields, 4, Imported("RecipeFoods", "RecipeName"));
    const QString summaryKey = VarTypes::ToStringCode(Whole(fields, 6, Imported("RecipeFoods", "SummaryFoodID")));
    const qint64 servings = Whole(fields, 5, Imported("RecipeFoods", "RecipeServings"));
    const QVariantList texts{DecodedText(fields, 2, "Preparation"), DecodedText(fields, 0, "Allergens"),
                             DecodedText(fields, 1, "Manufacturer")};
    if (taken.contains(name.toCaseFolded())) {
      mBlockedRecipes.insert(fileId, name);
      RejectRecord(QStringLiteral("Duplicate recipe record"), fields);
      return;
    }
    // A summary food the file does not carry would name an unrelated row here.
    if (!TranslatedFoodIds.contains(summaryKey)) {
      RejectRecord(
          kInvalidRecord + QStringLiteral("value 7 (summary food %1) names no food of the file").arg(fields.at(6)),
          fields);
      return;
    }
    taken.insert(name.toCaseFolded());
    TranslatedRecipeFoodIds.insert(VarTypes::ToStringCode(fileId), recipeId);
    AddSql(InsertSql(QStringLiteral("RecipeFoods"),
                     {QStringLiteral("RecipeID"), QStringLiteral("SummaryFoodID"), QStringLiteral("RecipeName"),
                      QStringLiteral("RecipeServings"), QStringLiteral("Preparation"), QStringLiteral("Allergens"),
                      QStringLiteral("Manufacturer")}),
           QVariantList{recipeId, TranslatedFoodIds.value(summaryKey), name, servings} + texts);
  });
}

void clsImporter_Ade5::Import_RecipeItems() {
  const QVariant largest = SelectValue(QStringLiteral("SELECT max(\"RecipeItemID\") FROM \"RecipeItem\""), {});
  qint64 nextItemId = std::max<qint64>(1, largest.toLongLong() + 1);
  ForEachRecord(QStringLiteral("RecipeItems"), [&](QStringList& fields) {
    const qint64 itemId = nextItemId++;
    const qint64 fileRecipe = Whole(fields, 1, Imported("RecipeItem", "RecipeID"));
    const QString foodKey = VarTypes::ToStringCode(Whole(fields, 2, Imported("RecipeItem", "FoodID")));
    const QVariantList amounts{Number(fields, 3, Imported("RecipeItem", "GramWeight")),
                               Text(fields, 4, Imported("RecipeItem", "Measure")),
                               Number(fields, 5, Imported("RecipeItem", "NumberOfServings"))};
    if (mBlockedRecipes.contains(fileRecipe)) {
      RejectRecord(QStringLiteral("Duplicate recipe record"), fields);
      return;
    }
    // An ingredient is never attached to a recipe or food the file did not bring.
    const QString recipeKey = VarTypes::ToStringCode(fileRecipe);
    if (!TranslatedRecipeFoodIds.contains(recipeKey)) {
      RejectRecord(kInvalidRecord + QStringLiteral("value 2 (recipe %1) names no recipe of the file").arg(fields.at(1)),
                   fields);
      return;
    }
    if (!TranslatedFoodIds.contains(foodKey)) {
      RejectRecord(kInvalidRecord + QStringLiteral("value 3 (food %1) names no food of the file").arg(fields.at(2)),
                   fields);
      return;
    }
    AddSql(InsertSql(QStringLiteral("RecipeItem"),
                     {QStringLiteral("RecipeItemID"), QStringLiteral("RecipeID"), QStringLiteral("FoodID"),
                      QStringLiteral("GramWeight"), QStringLiteral("Measure"), QStringLiteral("NumberOfServings")}),
           QVariantList{itemId, TranslatedRecipeFoodIds.value(recipeKey), TranslatedFoodIds.value(foodKey)} + amounts);
  });
}
