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

namespace {

const QString kInvalidUser = QStringLiteral("Invalid user ID in record: ");
const QString kNoNewId = QStringLiteral(
    "The import failed due to a database error. The importer could not obtain a valid ID for a new record.");

// The first user food of an empty database; user foods count down from it.
constexpr qint64 kFirstUserFoodId = -100000;

enum class Kind { Text, Integer, Real, Flag, Date, Weight };

struct FieldColumn {
  int mField;
  const char* mColumn;
  Kind mKind;
};

// USERS: the file's positions 1 to 44. Position 0 is the file's client
// identifier and 45 its transfer identifier.
constexpr FieldColumn kUserFields[] = {
    {1, "FirstName", Kind::Text},
    {2, "LastName", Kind::Text},
    {3, "Street", Kind::Text},
    {4, "City", Kind::Text},
    {5, "State", Kind::Text},
    {6, "PostalCode", Kind::Text},
    {7, "Country", Kind::Text},
    {8, "BirthDate", Kind::Date},
    {9, "Weight", Kind::Weight},
    {10, "Gender", Kind::Integer},
    {11, "Height", Kind::Real},
    {12, "Phone1Description", Kind::Text},
    {13, "Phone1Number", Kind::Text},
    {14, "Phone2Description", Kind::Text},
    {15, "Phone2Number", Kind::Text},
    {16, "Phone3Description", Kind::Text},
    {17, "Phone3Number", Kind::Text},
    {18, "Email1", Kind::Text},
    {19, "Email2", Kind::Text},
    {20, "WeightGoals", Kind::Integer},
    {21, "BodyType", Kind::Integer},
    {22, "Profession", Kind::Integer},
    {23, "ProteinRequirements", Kind::Integer},
    {24, "Notes", Kind::Text},
    {25, "BaseMetabolicRate", Kind::Real},
    {26, "ProteinRatio", Kind::Integer},
    {27, "CarbohydrateRatio", Kind::Integer},
    {28, "FatRatio", Kind::Integer},
    {29, "BodyFatPct", Kind::Real},
    {30, "Master", Kind::Flag},
    {31, "BodyFatPctGoal", Kind::Integer},
    {32, "GoalStartDate", Kind::Date},
    {33, "HeartDisease", Kind::Flag},
    {34, "LiverDisease", Kind::Flag},
    {35, "PancreaticDisease", Kind::Flag},
    {36, "Anemia", Kind::Flag},
    {37, "KidneyDisease", Kind::Flag},
    {38, "Lactation", Kind::Flag},
    {39, "Hypoglycemia", Kind::Flag},
    {40, "Diabetes", Kind::Flag},
    {41, "Hypertension", Kind::Flag},
    {42, "GoalWeight", Kind::Real},
    {43, "GoalDate", Kind::Date},
    {44, "UserOverride", Kind::Flag},
};

// FOODS: positions 0 to 31 of a current record; 32 is the supplied flag
// and 33 the transfer identifier.
constexpr FieldColumn kFoodFields[] = {
    {1, "CategoryID", Kind::Integer},
    {2, "Name", Kind::Text},
    {3, "Calories", Kind::Real},
    {4, "Fat", Kind::Real},
    {5, "Sodium", Kind::Real},
    {6, "Carbohydrates", Kind::Real},
    {7, "SaturatedFat", Kind::Real},
    {8, "Cholesterol", Kind::Real},
    {9, "Protein", Kind::Real},
    {10, "Fiber", Kind::Real},
    {11, "Sugars", Kind::Real},
    {12, "Pot", Kind::Real},
    {13, "A", Kind::Real},
    {14, "Thi", Kind::Real},
    {15, "Rib", Kind::Real},
    {16, "Nia", Kind::Real},
    {17, "B6", Kind::Real},
    {18, "B12", Kind::Real},
    {19, "Fol", Kind::Real},
    {20, "C", Kind::Real},
    {21, "Calc", Kind::Real},
    {22, "Iron", Kind::Real},
    {23, "Mag", Kind::Real},
    {24, "Zn", Kind::Real},
    {25, "Phosphorus", Kind::Real},
    {26, "Folate", Kind::Real},
    {27, "MonoFat", Kind::Real},
    {28, "PolyFat", Kind::Real},
    {29, "MaxIntakeMale", Kind::Integer},
    {30, "MaxIntakeFemale", Kind::Integer},
    {31, "ServingSize", Kind::Real},
    {32, "Master", Kind::Flag},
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

qint64 Integer(const QString& text) { return VarTypes::ToIntegerCode(text); }
double Real(const QString& text) { return VarTypes::ToDoubleCode(text); }
qint64 FlagValue(const QString& text) { return VarTypes::ToBoolean(text) ? 1 : 0; }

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
  ForEachRecord(QStringLiteral("USERS"), 46, [&](QStringList& fields) { Import_User(fields, nextUserId); });
}

void clsImporter_Ade5::Import_User(const QStringList& fields, qint64& nextUserId) {
  if (fields.at(45).isEmpty()) {
    RejectRecord(kInvalidRecord, fields);
    return;
  }
  const QString transferId = fields.at(45);
  const QVariant local = SelectValue(
      QStringLiteral("SELECT \"UserID\" FROM \"User\" WHERE \"TransferID\" = ? ORDER BY \"UserID\""), {transferId});
  QStringList columns;
  QVariantList values;
  for (const FieldColumn& field : kUserFields) {
    const QString& text = fields.at(field.mField);
    columns << QString::fromLatin1(field.mColumn);
    switch (field.mKind) {
      case Kind::Text: values << text; break;
      case Kind::Integer: values << Integer(text); break;
      case Kind::Real: values << Real(text); break;
      case Kind::Weight: values << std::round(Real(text) * 100.0) / 100.0; break;
      case Kind::Flag: values << FlagValue(text); break;
      case Kind::Date: values << FileDate(text); break;
    }
  }
  qint64 clientId = 0;
  if (local.isValid() && local.toLongLong() > 0) {
    // Columns the file does not carry keep their local values.
    clientId = local.toLongLong();
    AddSql(UpdateSql(QStringLiteral("User"), columns, QStringLiteral("UserID")), values + QVariantList{clientId});
  } else {
    clientId = nextUserId++;
    const double weight = values.at(8).toDouble();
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
           {clientId, NullableDate::Now().SQLDateTime(), weight, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
            qint64(5)});
  }
  TranslatedUserIds.insert(VarTypes::ToStringCode(Integer(fields.at(0))), clientId);
}

// ---- foods ----

void clsImporter_Ade5::Import_Foods() {
  qint64 nextFoodId = LowestId(QStringLiteral("Food"), QStringLiteral("FoodID"), kFirstUserFoodId);
  if (nextFoodId >= 0) Universals::ThrowError(-5, kNoNewId);
  ForEachRecord(QStringLiteral("FOODS"), 31, [&](QStringList& fields) { Import_Food(fields, nextFoodId); });
}

void clsImporter_Ade5::Import_Food(QStringList fields, qint64& nextFoodId) {
  // The older layout lacks phosphorus, folate and the two fats.
  if (fields.size() == 31 || (fields.size() == 32 && fields.constLast().isEmpty())) {
    for (int i = 0; i < 4; ++i) fields.insert(25, QStringLiteral("0"));
  }
  if (fields.size() < 34) {
    Universals::ThrowError(-9, QStringLiteral("The file is damaged: a food record has %1 values.").arg(fields.size()));
  }
  const qint64 fileId = Integer(fields.at(0));
  const QString transferId = fields.at(33);
  const bool supplied = VarTypes::ToBoolean(fields.at(32));
  QStringList columns;
  QVariantList values;
  for (const FieldColumn& field : kFoodFields) {
    columns << QString::fromLatin1(field.mColumn);
    const QString& text = fields.at(field.mField);
    values << (field.mKind == Kind::Text      ? QVariant(text)
               : field.mKind == Kind::Integer ? QVariant(Integer(text))
               : field.mKind == Kind::Flag    ? QVariant(FlagValue(text))
                                              : QVariant(Real(text)));
  }
  qint64 localId = 0;
  // A supplied food is taken as supplied only when this database supplies it.
  if (supplied && fileId > 0 &&
      SelectValue(QStringLiteral("SELECT 1 FROM \"Food\" WHERE \"FoodID\" = ? AND \"Master\" <> 0"), {fileId})
          .isValid()) {
    localId = fileId;
  } else {
    // "0" is what the writer puts for a supplied food without an identifier.
    QString key = transferId == QStringLiteral("0") ? QString() : transferId;
    if (key.isEmpty() && supplied && fileId > 0) key = StandInTransferId("food", fileId);
    const QVariant local =
        key.isEmpty() ? QVariant()
                      : SelectValue(QStringLiteral("SELECT \"FoodID\" FROM \"Food\" WHERE \"TransferID\" = ? AND "
                                                   "\"FoodID\" < 0 ORDER BY \"FoodID\" DESC"),
                                    {key});
    values[columns.indexOf(QStringLiteral("Master"))] = qint64(0);
    if (local.isValid()) {
      localId = local.toLongLong();
      AddSql(UpdateSql(QStringLiteral("Food"), columns, QStringLiteral("FoodID")), values + QVariantList{localId});
    } else {
      localId = nextFoodId--;
      columns << QStringLiteral("FoodID") << QStringLiteral("TransferID");
      values << localId << (key.isEmpty() ? QVariant() : QVariant(key));
      AddSql(InsertSql(QStringLiteral("Food"), columns), values);
    }
  }
  TranslatedFoodIds.insert(VarTypes::ToStringCode(fileId), localId);
}

void clsImporter_Ade5::Import_FoodMeasures() {
  QSet<qint64> cleared;
  ForEachRecord(QStringLiteral("FOODMEASURES"), 3, [&](QStringList& fields) {
    if (!TranslatedFoodIds.contains(fields.at(0))) {
      RejectRecord(kInvalidRecord, fields);
      return;
    }
    const qint64 foodId = TranslatedFoodIds.value(fields.at(0));
    qint64 measureId = Integer(fields.at(1));
    // Measure 10205 is retired in favour of 10328.
    if (measureId == 10205) measureId = 10328;
    const double grams = Real(fields.at(2));
    const qint64 gramWeight = std::isfinite(grams) ? qint64(std::trunc(grams)) : 0;
    if (foodId <= 0) {
      // A user food's measures are those of the file.
      if (!cleared.contains(foodId)) {
        cleared.insert(foodId);
        AddSql(QStringLiteral("DELETE FROM \"FoodMeasure\" WHERE \"FoodID\" = ?"), {foodId});
      }
      AddSql(InsertSql(QStringLiteral("FoodMeasure"),
                       {QStringLiteral("FoodID"), QStringLiteral("MeasureID"), QStringLiteral("GramWeight")}),
             {foodId, measureId, gramWeight});
    } else {
      AddSql(QStringLiteral("INSERT INTO \"FoodMeasure\" (\"FoodID\", \"MeasureID\", \"GramWeight\") SELECT ?1, ?2, ?3 "
                            "WHERE NOT EXISTS (SELECT 1 FROM \"FoodMeasure\" WHERE \"FoodID\" = ?1 AND "
                            "\"MeasureID\" = ?2)"),
             {foodId, measureId, gramWeight});
    }
  });
}

void clsImporter_Ade5::Import_Measures() {
  ForEachRecord(QStringLiteral("MEASURES"), 2, [&](QStringList& fields) {
    AddSql(QStringLiteral("INSERT INTO \"Measure\" (\"MeasureID\", \"Description\") SELECT ?1, ?2 WHERE NOT EXISTS "
                          "(SELECT 1 FROM \"Measure\" WHERE \"MeasureID\" = ?1)"),
           {Integer(fields.at(0)), fields.at(1)});
  });
}

// ---- per-client sections ----

void clsImporter_Ade5::Import_MealItems() {
  QSet<qint64> cleared;
  ForEachRecord(QStringLiteral("MEALITEMS"), 7, [&](QStringList& fields) {
    const qint64 clientId = LocalClient(fields.at(0));
    if (clientId < 0) {
      RejectRecord(kInvalidUser, fields);
      return;
    }
    const QVariant date = FileDate(fields.at(1));
    if (!TranslatedFoodIds.contains(fields.at(3)) || !date.isValid()) {
      RejectRecord(kInvalidRecord, fields);
      return;
    }
    const qint64 measureId = fields.size() >= 8 ? Integer(fields.at(7)) : 0;
    ReplaceClientRows(QStringLiteral("MealItem"), clientId, cleared);
    static const QString insert = InsertSql(
        QStringLiteral("MealItem"), {QStringLiteral("UserID"), QStringLiteral("MealDate"), QStringLiteral("MealCode"),
                                     QStringLiteral("FoodID"), QStringLiteral("GramWeight"), QStringLiteral("Measure"),
                                     QStringLiteral("NumberOfServings"), QStringLiteral("MeasureID")});
    AddSql(insert, {clientId, date, Integer(fields.at(2)), TranslatedFoodIds.value(fields.at(3)), Real(fields.at(4)),
                    fields.at(5), Real(fields.at(6)), measureId == 0 ? QVariant() : QVariant(measureId)});
  });
  mPlannedClients.unite(cleared);
}

void clsImporter_Ade5::AddBlankSuggestions() {
  // Every planned meal has a suggestion row, blank where none exists. The
  // suggestions have no index, so they are read once for many clients
  // rather than once per client.
  QList<qint64> clients = mPlannedClients.values();
  std::sort(clients.begin(), clients.end());
  constexpr qsizetype kChunk = 500;
  for (qsizetype start = 0; start < clients.size(); start += kChunk) {
    const QList<qint64> chunk = clients.mid(start, kChunk);
    QVariantList values;
    for (const qint64 clientId : chunk) values << clientId;
    AddSql(QStringLiteral("INSERT INTO \"MealSuggestion\" (\"UserID\", \"MealDate\", \"MealCode\") SELECT DISTINCT "
                          "\"UserID\", \"MealDate\", \"MealCode\" FROM \"MealItem\" WHERE \"UserID\" IN (%1) EXCEPT "
                          "SELECT \"UserID\", \"MealDate\", \"MealCode\" FROM \"MealSuggestion\"")
               .arg(QStringList(chunk.size(), QStringLiteral("?")).join(u',')),
           values);
  }
}

void clsImporter_Ade5::Import_UserExerciseEnergies() {
  QSet<qint64> cleared;
  ForEachRecord(QStringLiteral("USEREXERCISEENERGY"), 4, [&](QStringList& fields) {
    const qint64 clientId = LocalClient(fields.at(0));
    if (clientId < 0) {
      RejectRecord(kInvalidRecord, fields);
      return;
    }
    ReplaceClientRows(QStringLiteral("UserExerciseEnergyNeeds"), clientId, cleared);
    AddSql(InsertSql(QStringLiteral("UserExerciseEnergyNeeds"),
                     {QStringLiteral("UserID"), QStringLiteral("ExerciseEnergyID"), QStringLiteral("Duration"),
                      QStringLiteral("Frequency")}),
           {clientId, Integer(fields.at(1)), Real(fields.at(2)), Real(fields.at(3))});
  });
}

void clsImporter_Ade5::Import_CustomValues() {
  QSet<qint64> cleared;
  ForEachRecord(QStringLiteral("CUSTOMDIETARYVALUES"), 18, [&](QStringList& fields) {
    const qint64 clientId = LocalClient(fields.at(0));
    if (clientId < 0) {
      RejectRecord(kInvalidUser, fields);
      return;
    }
    QStringList columns{QStringLiteral("UserID")};
    QVariantList values{clientId};
    for (int i = 0; i < 17; ++i) {
      columns << QString::fromLatin1(kCustomColumns[i]);
      values << (i < 4 ? QVariant(Integer(fields.at(i + 1))) : QVariant(Real(fields.at(i + 1))));
    }
    // One row per client: a second record of the client replaces the first.
    cleared.remove(clientId);
    ReplaceClientRows(QStringLiteral("CustomDietaryValues"), clientId, cleared);
    AddSql(InsertSql(QStringLiteral("CustomDietaryValues"), columns), values);
  });
}

// ---- exercises, workouts and meal suggestions ----

void clsImporter_Ade5::Import_Exercises() {
  qint64 nextExerciseId = LowestId(QStringLiteral("Exercise"), QStringLiteral("ExerciseID"), -1);
  if (nextExerciseId >= 0) Universals::ThrowError(-5, kNoNewId);
  ForEachRecord(QStringLiteral("EXERCISES"), 4, [&](QStringList& fields) {
    const qint64 fileId = Integer(fields.at(0));
    const QString& name = fields.at(1);
    const qint64 type = Integer(fields.at(2));
    QString key = fields.at(3);
    QVariant local;
    if (fileId > 0 &&
        SelectValue(QStringLiteral("SELECT 1 FROM \"Exercise\" WHERE \"ExerciseID\" = ?"), {fileId}).isValid()) {
      local = fileId;
    } else {
      // A supplied exercise this database lacks becomes a user-made one, once.
      if (key.isEmpty() && fileId > 0) key = StandInTransferId("exercise", fileId);
      if (!key.isEmpty()) {
        local = SelectValue(QStringLiteral("SELECT \"ExerciseID\" FROM \"Exercise\" WHERE \"TransferID\" = ? AND "
                                           "\"ExerciseID\" < 0 ORDER BY \"ExerciseID\" DESC"),
                            {key});
      }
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
             {localId, name, type, key.isEmpty() ? QVariant() : QVariant(key)});
    }
    TranslatedExerciseIds.insert(VarTypes::ToStringCode(fileId), localId);
  });
}

void clsImporter_Ade5::Import_UserExercises() {
  QSet<qint64> cleared;
  ForEachRecord(QStringLiteral("USEREXERCISES"), 12, [&](QStringList& fields) {
    const qint64 clientId = LocalClient(fields.at(0));
    if (clientId < 0 || !TranslatedExerciseIds.contains(fields.at(1))) {
      RejectRecord(kInvalidRecord, fields);
      return;
    }
    QStringList columns{QStringLiteral("UserID"), QStringLiteral("ExerciseID"), QStringLiteral("ExerciseDate")};
    QVariantList values{clientId, TranslatedExerciseIds.value(fields.at(1)), FileDate(fields.at(2))};
    for (int i = 0; i < 9; ++i) {
      columns << QString::fromLatin1(kUserExerciseColumns[i]);
      const QString& text = fields.at(i + 3);
      const bool whole = i <= 2 || i == 8;
      values << (text.isEmpty() ? QVariant() : whole ? QVariant(Integer(text)) : QVariant(Real(text)));
    }
    ReplaceClientRows(QStringLiteral("UserExercise"), clientId, cleared);
    AddSql(InsertSql(QStringLiteral("UserExercise"), columns), values);
  });
}

void clsImporter_Ade5::Import_MealSuggestions() {
  QSet<qint64> cleared;
  ForEachRecord(TransferFormat::kEndOfFile, 3, [&](QStringList& fields) {
    if (fields.size() == 3) fields.append(QString());
    const qint64 clientId = LocalClient(fields.at(0));
    if (clientId < 0) {
      RejectRecord(kInvalidUser, fields);
      return;
    }
    // A suggestion without a date is dropped.
    const QVariant date = FileDate(fields.at(1));
    if (!date.isValid()) return;
    ReplaceClientRows(QStringLiteral("MealSuggestion"), clientId, cleared);
    AddSql(InsertSql(QStringLiteral("MealSuggestion"), {QStringLiteral("UserID"), QStringLiteral("MealDate"),
                                                        QStringLiteral("MealCode"), QStringLiteral("Suggestion")}),
           {clientId, date, Integer(fields.at(2)), fields.at(3)});
  });
}

// ---- recipes ----

void clsImporter_Ade5::Import_RecipeFoods() {
  // Names compare without regard to letter case.
  QSet<QString> taken;
  const auto names = mConnection.Prepare(QStringLiteral("SELECT DISTINCT \"RecipeName\" FROM \"RecipeFoods\""));
  const RecordSetRef rows = names->SQLSelect();
  if (mConnection.Error() || !rows) {
    Universals::ThrowError(-5,
                           QStringLiteral("The import failed due to a database error. ") + mConnection.ErrorMessage());
  }
  for (; !rows->Eof(); rows->MoveNext()) taken.insert(rows->IdxField(1).StringValue().toCaseFolded());
  const QVariant largest = SelectValue(QStringLiteral("SELECT max(\"RecipeID\") FROM \"RecipeFoods\""), {});
  qint64 nextRecipeId = std::max<qint64>(1, largest.toLongLong() + 1);
  ForEachRecord(QStringLiteral("RecipeFoods"), 7, [&](QStringList& fields) {
    const qint64 recipeId = nextRecipeId++;
    const qint64 fileId = Integer(fields.at(3));
    const QString& name = fields.at(4);
    if (taken.contains(name.toCaseFolded())) {
      mBlockedRecipes.insert(fileId, name);
      RejectRecord(QStringLiteral("Duplicate recipe record"), fields);
      return;
    }
    // A summary food the file does not carry would name an unrelated row here.
    if (!TranslatedFoodIds.contains(VarTypes::ToStringCode(Integer(fields.at(6))))) {
      RejectRecord(kInvalidRecord, fields);
      return;
    }
    taken.insert(name.toCaseFolded());
    TranslatedRecipeFoodIds.insert(VarTypes::ToStringCode(fileId), recipeId);
    AddSql(InsertSql(QStringLiteral("RecipeFoods"),
                     {QStringLiteral("RecipeID"), QStringLiteral("SummaryFoodID"), QStringLiteral("RecipeName"),
                      QStringLiteral("RecipeServings"), QStringLiteral("Preparation"), QStringLiteral("Allergens"),
                      QStringLiteral("Manufacturer")}),
           {recipeId, TranslatedFoodIds.value(VarTypes::ToStringCode(Integer(fields.at(6)))), name,
            Integer(fields.at(5)), StringExt::DecodeBase64KX(fields.at(2)), StringExt::DecodeBase64KX(fields.at(0)),
            StringExt::DecodeBase64KX(fields.at(1))});
  });
}

void clsImporter_Ade5::Import_RecipeItems() {
  const QVariant largest = SelectValue(QStringLiteral("SELECT max(\"RecipeItemID\") FROM \"RecipeItem\""), {});
  qint64 nextItemId = std::max<qint64>(1, largest.toLongLong() + 1);
  ForEachRecord(QStringLiteral("RecipeItems"), 6, [&](QStringList& fields) {
    const qint64 itemId = nextItemId++;
    const qint64 fileRecipe = Integer(fields.at(1));
    if (mBlockedRecipes.contains(fileRecipe)) {
      RejectRecord(QStringLiteral("Duplicate recipe record"), fields);
      return;
    }
    // An ingredient is never attached to a recipe or food the file did not bring.
    const QString recipeKey = VarTypes::ToStringCode(fileRecipe);
    const QString foodKey = VarTypes::ToStringCode(Integer(fields.at(2)));
    if (!TranslatedRecipeFoodIds.contains(recipeKey) || !TranslatedFoodIds.contains(foodKey)) {
      RejectRecord(kInvalidRecord, fields);
      return;
    }
    AddSql(InsertSql(QStringLiteral("RecipeItem"),
                     {QStringLiteral("RecipeItemID"), QStringLiteral("RecipeID"), QStringLiteral("FoodID"),
                      QStringLiteral("GramWeight"), QStringLiteral("Measure"), QStringLiteral("NumberOfServings")}),
           {itemId, TranslatedRecipeFoodIds.value(recipeKey), TranslatedFoodIds.value(foodKey), Real(fields.at(3)),
            fields.at(4), Real(fields.at(5))});
  });
}
