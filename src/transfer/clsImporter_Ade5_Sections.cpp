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

enum class Kind { Text, Note, Integer, Real, Flag, Date, Weight };

constexpr double kAny = clsImporter_Ade5::kNoBound;
// The heaviest weight the windows take, in pounds: 450 kg.
constexpr double kMaxPounds = 992.1;

struct FieldColumn {
  int mField;
  const char* mColumn;
  Kind mKind;
  // The numbers the windows take (0 stands for none entered).
  double mLow = -kAny;
  double mHigh = kAny;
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
    {9, "Weight", Kind::Weight, 0, kMaxPounds},
    {10, "Gender", Kind::Integer, 0, 1},
    // Decimal feet: 9 ft 11 in, or 300 cm, at most.
    {11, "Height", Kind::Real, 0, 10},
    {12, "Phone1Description", Kind::Text},
    {13, "Phone1Number", Kind::Text},
    {14, "Phone2Description", Kind::Text},
    {15, "Phone2Number", Kind::Text},
    {16, "Phone3Description", Kind::Text},
    {17, "Phone3Number", Kind::Text},
    {18, "Email1", Kind::Text},
    {19, "Email2", Kind::Text},
    {20, "WeightGoals", Kind::Integer, 0, 2},
    {21, "BodyType", Kind::Integer, 0, 2},
    {22, "Profession", Kind::Integer, 0, 3},
    {23, "ProteinRequirements", Kind::Integer, 0, 6},
    {24, "Notes", Kind::Note},
    {25, "BaseMetabolicRate", Kind::Real, 0, kAny},
    {26, "ProteinRatio", Kind::Integer, 0, 100},
    {27, "CarbohydrateRatio", Kind::Integer, 0, 100},
    {28, "FatRatio", Kind::Integer, 0, 100},
    {29, "BodyFatPct", Kind::Real, 0, 100},
    {30, "Master", Kind::Flag},
    // The measured resting metabolic rate.
    {31, "BodyFatPctGoal", Kind::Integer, 0, 5000},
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
    {42, "GoalWeight", Kind::Real, 0, kMaxPounds},
    {43, "GoalDate", Kind::Date},
    {44, "UserOverride", Kind::Flag},
};

// FOODS: positions 0 to 31 of a current record; 32 is the supplied flag
// and 33 the transfer identifier.
constexpr FieldColumn kFoodFields[] = {
    {1, "CategoryID", Kind::Integer},
    {2, "Name", Kind::Text},
    {3, "Calories", Kind::Real, 0, kAny},
    {4, "Fat", Kind::Real, 0, kAny},
    {5, "Sodium", Kind::Real, 0, kAny},
    {6, "Carbohydrates", Kind::Real, 0, kAny},
    {7, "SaturatedFat", Kind::Real, 0, kAny},
    {8, "Cholesterol", Kind::Real, 0, kAny},
    {9, "Protein", Kind::Real, 0, kAny},
    {10, "Fiber", Kind::Real, 0, kAny},
    {11, "Sugars", Kind::Real, 0, kAny},
    {12, "Pot", Kind::Real, 0, kAny},
    {13, "A", Kind::Real, 0, kAny},
    {14, "Thi", Kind::Real, 0, kAny},
    {15, "Rib", Kind::Real, 0, kAny},
    {16, "Nia", Kind::Real, 0, kAny},
    {17, "B6", Kind::Real, 0, kAny},
    {18, "B12", Kind::Real, 0, kAny},
    {19, "Fol", Kind::Real, 0, kAny},
    {20, "C", Kind::Real, 0, kAny},
    {21, "Calc", Kind::Real, 0, kAny},
    {22, "Iron", Kind::Real, 0, kAny},
    {23, "Mag", Kind::Real, 0, kAny},
    {24, "Zn", Kind::Real, 0, kAny},
    {25, "Phosphorus", Kind::Real, 0, kAny},
    {26, "Folate", Kind::Real, 0, kAny},
    {27, "MonoFat", Kind::Real, 0, kAny},
    {28, "PolyFat", Kind::Real, 0, kAny},
    {29, "MaxIntakeMale", Kind::Integer, 0, kAny},
    {30, "MaxIntakeFemale", Kind::Integer, 0, kAny},
    {31, "ServingSize", Kind::Real, 0, kAny},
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
qint64 FlagValue(const QString& text) { return VarTypes::ToBoolean(text) ? 1 : 0; }

// The columns of the table read from the record, each by its kind and
// bounds; a date by the file's order.
QVariantList ReadColumns(const clsImporter_Ade5& importer, const QStringList& fields, const FieldColumn* begin,
                         const FieldColumn* end, QStringList& columns,
                         const std::function<QVariant(const QString&)>& date) {
  QVariantList values;
  for (const FieldColumn* field = begin; field != end; ++field) {
    columns << QString::fromLatin1(field->mColumn);
    const qsizetype at = field->mField;
    switch (field->mKind) {
      case Kind::Text: values << importer.Text(fields, at, field->mColumn, clsImporter_Ade5::kLineTextLimit); break;
      case Kind::Note: values << importer.Text(fields, at, field->mColumn, clsImporter_Ade5::kNoteTextLimit); break;
      case Kind::Integer: values << importer.Whole(fields, at, field->mColumn, field->mLow, field->mHigh); break;
      case Kind::Real: values << importer.Number(fields, at, field->mColumn, field->mLow, field->mHigh); break;
      case Kind::Weight:
        values << std::round(importer.Number(fields, at, field->mColumn, field->mLow, field->mHigh) * 100.0) / 100.0;
        break;
      case Kind::Flag: values << FlagValue(fields.at(at)); break;
      case Kind::Date: values << date(fields.at(at)); break;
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
  ForEachRecord(QStringLiteral("USERS"), 46, [&](QStringList& fields) {
    CheckUnique(fileIds, VarTypes::ToStringCode(Integer(fields.at(0))), "client identifier");
    if (!fields.at(45).isEmpty()) CheckUnique(transferIds, fields.at(45), "transfer identifier");
    Import_User(fields, nextUserId);
  });
}

void clsImporter_Ade5::Import_User(const QStringList& fields, qint64& nextUserId) {
  if (fields.at(45).isEmpty()) {
    RejectRecord(kInvalidRecord + QStringLiteral("value 46 (transfer identifier) is empty"), fields);
    return;
  }
  const QString& transferId = Text(fields, 45, "TransferID", kLineTextLimit);
  QStringList columns;
  QVariantList values = ReadColumns(*this, fields, std::begin(kUserFields), std::end(kUserFields), columns,
                                    [this](const QString& text) { return FileDate(text); });
  const QVariant local = SelectValue(
      QStringLiteral("SELECT \"UserID\" FROM \"User\" WHERE \"TransferID\" = ? ORDER BY \"UserID\""), {transferId});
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
  // A second food of one identifier would take the first one's meal items.
  QHash<QString, qint64> fileIds;
  ForEachRecord(QStringLiteral("FOODS"), 31, [&](QStringList& fields) {
    CheckUnique(fileIds, VarTypes::ToStringCode(Integer(fields.at(0))), "food identifier");
    Import_Food(fields, nextFoodId);
  });
}

void clsImporter_Ade5::Import_Food(QStringList fields, qint64& nextFoodId) {
  // The older layout lacks phosphorus, folate and the two fats.
  if (fields.size() == 31 || (fields.size() == 32 && fields.constLast().isEmpty())) {
    for (int i = 0; i < 4; ++i) fields.insert(25, QStringLiteral("0"));
  }
  if (fields.size() < 34) Damaged(QStringLiteral("has %1 values where 31 or 34 are needed.").arg(fields.size()));
  const qint64 fileId = Integer(fields.at(0));
  const QString& transferId = Text(fields, 33, "TransferID", kLineTextLimit);
  const bool supplied = VarTypes::ToBoolean(fields.at(32));
  QStringList columns;
  QVariantList values = ReadColumns(*this, fields, std::begin(kFoodFields), std::end(kFoodFields), columns,
                                    [](const QString&) { return QVariant(); });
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
  // The gram weights of the user foods here, by food and measure, read once:
  // the file carries whole grams, so a weight that reads the same keeps its
  // own precision.
  QHash<QPair<qint64, qint64>, double> localGrams;
  bool loaded = false;
  ForEachRecord(QStringLiteral("FOODMEASURES"), 3, [&](QStringList& fields) {
    if (!TranslatedFoodIds.contains(fields.at(0))) {
      RejectRecord(kInvalidRecord + QStringLiteral("value 1 (food %1) names no food of the file").arg(fields.at(0)),
                   fields);
      return;
    }
    const qint64 foodId = TranslatedFoodIds.value(fields.at(0));
    qint64 measureId = Whole(fields, 1, "MeasureID", -kAny, kAny);
    // Measure 10205 is retired in favour of 10328.
    if (measureId == 10205) measureId = 10328;
    const qint64 gramWeight = qint64(std::trunc(Number(fields, 2, "GramWeight", 0, 1e9)));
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
  ForEachRecord(QStringLiteral("MEASURES"), 2, [&](QStringList& fields) {
    AddSql(QStringLiteral("INSERT INTO \"Measure\" (\"MeasureID\", \"Description\") SELECT ?1, ?2 WHERE NOT EXISTS "
                          "(SELECT 1 FROM \"Measure\" WHERE \"MeasureID\" = ?1)"),
           {Whole(fields, 0, "MeasureID", -kAny, kAny), Text(fields, 1, "Description", kLineTextLimit)});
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
    if (!TranslatedFoodIds.contains(fields.at(3))) {
      RejectRecord(kInvalidRecord + QStringLiteral("value 4 (food %1) names no food of the file").arg(fields.at(3)),
                   fields);
      return;
    }
    const QVariant date = FileDate(fields.at(1));
    if (!date.isValid()) {
      RejectRecord(kInvalidRecord + QStringLiteral("value 2 (meal date %1) is no date").arg(fields.at(1)), fields);
      return;
    }
    const qint64 measureId = fields.size() >= 8 ? Whole(fields, 7, "MeasureID", -kAny, kAny) : 0;
    const QVariantList values{clientId,
                              date,
                              Whole(fields, 2, "MealCode", 0, 5),
                              TranslatedFoodIds.value(fields.at(3)),
                              Number(fields, 4, "GramWeight", 0, kAny),
                              Text(fields, 5, "Measure", kLineTextLimit),
                              Number(fields, 6, "NumberOfServings", 0, kAny),
                              measureId == 0 ? QVariant() : QVariant(measureId)};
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
  ForEachRecord(QStringLiteral("USEREXERCISEENERGY"), 4, [&](QStringList& fields) {
    const qint64 clientId = LocalClient(fields.at(0));
    if (clientId < 0) {
      RejectRecord(kInvalidRecord + QStringLiteral("value 1 (client %1) names no client of the file").arg(fields.at(0)),
                   fields);
      return;
    }
    // The wizard takes 1 to 600 minutes, 1 to 7 times a week.
    const QVariantList values{clientId, Whole(fields, 1, "ExerciseEnergyID", -kAny, kAny),
                              Number(fields, 2, "Duration", 0, 600), Number(fields, 3, "Frequency", 0, 7)};
    ReplaceClientRows(QStringLiteral("UserExerciseEnergyNeeds"), clientId, cleared);
    AddSql(InsertSql(QStringLiteral("UserExerciseEnergyNeeds"),
                     {QStringLiteral("UserID"), QStringLiteral("ExerciseEnergyID"), QStringLiteral("Duration"),
                      QStringLiteral("Frequency")}),
           values);
  });
}

void clsImporter_Ade5::Import_CustomValues() {
  ForEachRecord(QStringLiteral("CUSTOMDIETARYVALUES"), 18, [&](QStringList& fields) {
    const qint64 clientId = LocalClient(fields.at(0));
    if (clientId < 0) {
      RejectRecord(kInvalidUser, fields);
      return;
    }
    QStringList columns{QStringLiteral("UserID")};
    QStringList updates;
    QVariantList values{clientId};
    for (int i = 0; i < 17; ++i) {
      const char* column = kCustomColumns[i];
      columns << QString::fromLatin1(column);
      updates << QStringLiteral("\"%1\" = excluded.\"%1\"").arg(QLatin1String(column));
      // Three shares in percent, then calories and the vitamins and minerals.
      values << (i < 3   ? QVariant(Whole(fields, i + 1, column, 0, 100))
                 : i < 4 ? QVariant(Whole(fields, i + 1, column, 0, kAny))
                         : QVariant(Number(fields, i + 1, column, 0, kAny)));
    }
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
  ForEachRecord(QStringLiteral("EXERCISES"), 4, [&](QStringList& fields) {
    const qint64 fileId = Integer(fields.at(0));
    CheckUnique(fileIds, VarTypes::ToStringCode(fileId), "exercise identifier");
    const QString& name = Text(fields, 1, "ExerciseName", kLineTextLimit);
    const qint64 type = Whole(fields, 2, "ExerciseType", 0, 1);
    QString key = Text(fields, 3, "TransferID", kLineTextLimit);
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
  // A client's workouts here by what the file carries of them: one the file
  // brings again keeps its identifier; new ones count on from the largest.
  QMultiHash<QString, QVariant> local;
  bool loaded = false;
  const QVariant largest = SelectValue(QStringLiteral("SELECT max(\"UserExerciseID\") FROM \"UserExercise\""), {});
  qint64 nextId = std::max<qint64>(1, largest.toLongLong() + 1);
  ForEachRecord(QStringLiteral("USEREXERCISES"), 12, [&](QStringList& fields) {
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
    QStringList columns{QStringLiteral("ExerciseDate"), QStringLiteral("ExerciseID")};
    QVariantList values{FileDate(fields.at(2)), TranslatedExerciseIds.value(fields.at(1))};
    for (int i = 0; i < 9; ++i) {
      const char* column = kUserExerciseColumns[i];
      columns << QString::fromLatin1(column);
      const qsizetype at = i + 3;
      const bool whole = i <= 2 || i == 8;
      // The exercise code is one of the seven body areas; the rest counts.
      values << (fields.at(at).isEmpty() ? QVariant()
                 : whole                 ? QVariant(Whole(fields, at, column, 0, i == 0 ? 6 : kAny))
                                         : QVariant(Number(fields, at, column, 0, kAny)));
    }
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
    const qint64 meal = Whole(fields, 2, "MealCode", 0, 5);
    const QString& text = Text(fields, 3, "Suggestion", kNoteTextLimit);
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
  ForEachRecord(QStringLiteral("RecipeFoods"), 7, [&](QStringList& fields) {
    const auto DecodedText = [&](const QStringList& values, qsizetype at, const char* name) {
      const QStringList decoded{StringExt::DecodeBase64KX(values.at(at))};
      if (decoded.constFirst().size() > kNoteTextLimit) {
        Damaged(QStringLiteral("has %1 characters in value %2 (%3), where at most %4 are taken.")
                    .arg(decoded.constFirst().size())
                    .arg(at + 1)
                    .arg(QLatin1String(name))
                    .arg(kNoteTextLimit));
      }
      return decoded.constFirst();
    };
    const qint64 recipeId = nextRecipeId++;
    const qint64 fileId = Integer(fields.at(3));
    CheckUnique(fileIds, VarTypes::ToStringCode(fileId), "recipe identifier");
    const QString& name = Text(fields, 4, "RecipeName", kLineTextLimit);
    if (taken.contains(name.toCaseFolded())) {
      mBlockedRecipes.insert(fileId, name);
      RejectRecord(QStringLiteral("Duplicate recipe record"), fields);
      return;
    }
    // A summary food the file does not carry would name an unrelated row here.
    if (!TranslatedFoodIds.contains(VarTypes::ToStringCode(Integer(fields.at(6))))) {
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
           {recipeId, TranslatedFoodIds.value(VarTypes::ToStringCode(Integer(fields.at(6)))), name,
            Whole(fields, 5, "RecipeServings", 0, kAny), DecodedText(fields, 2, "Preparation"),
            DecodedText(fields, 0, "Allergens"), DecodedText(fields, 1, "Manufacturer")});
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
           {itemId, TranslatedRecipeFoodIds.value(recipeKey), TranslatedFoodIds.value(foodKey),
            Number(fields, 3, "GramWeight", 0, kAny), Text(fields, 4, "Measure", kLineTextLimit),
            Number(fields, 5, "NumberOfServings", 0, kAny)});
  });
}
