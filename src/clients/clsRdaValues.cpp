#include "clients/clsRdaValues.h"

#include "app/basMain.h"
#include "clients/clsUser.h"
#include "clients/clsUserDietaryOverride.h"
#include "core/Universals.h"
#include "data/clsDatabase.h"

#include <array>

using basMain::AgeGroupEnum;

namespace {

struct NamedValue {
  const char* mName;   // the field's own name, also the RDAValues column
  const char* mShort;  // the food database's column, or none when it is mName
  const char* mUnit;
  float clsRdaValues::*mField;
};

constexpr std::array<NamedValue, 21> kValues = {{
    {"VitaminA", "A", "IU", &clsRdaValues::VitaminA},
    {"VitaminD", "D", "IU", &clsRdaValues::VitaminD},
    {"VitaminE", "E", "IU", &clsRdaValues::VitaminE},
    {"VitaminC", "C", "mg", &clsRdaValues::VitaminC},
    {"Thiamin", "Thi", "mg", &clsRdaValues::Thiamin},
    {"Riboflavin", "Rib", "mg", &clsRdaValues::Riboflavin},
    {"Niacin", "Nia", "mg", &clsRdaValues::Niacin},
    {"VitaminB6", "B6", "mg", &clsRdaValues::VitaminB6},
    {"Folate", nullptr, "mcg", &clsRdaValues::Folate},
    {"VitaminB12", "B12", "mcg", &clsRdaValues::VitaminB12},
    {"Calcium", "Calc", "mg", &clsRdaValues::Calcium},
    {"Phosphorus", nullptr, "mg", &clsRdaValues::Phosphorus},
    {"Magnesium", "Mag", "mg", &clsRdaValues::Magnesium},
    {"Iron", nullptr, "mg", &clsRdaValues::Iron},
    {"Zinc", "Zn", "mg", &clsRdaValues::Zinc},
    {"Iodine", nullptr, "mcg", &clsRdaValues::Iodine},
    {"Selenium", nullptr, "mcg", &clsRdaValues::Selenium},
    {"Potassium", "Pot", "mg", &clsRdaValues::Potassium},
    {"Alcohol", nullptr, "g", &clsRdaValues::Alcohol},
    {"Caffeine", nullptr, "mg", &clsRdaValues::Caffeine},
    {"Chromium", nullptr, "mcg", &clsRdaValues::Chromium},
}};

// The eighteen values of the database row, in the order they are read.
constexpr std::array<const char*, 18> kDatabaseColumns = {
    "Calcium", "Folate",   "Iodine",     "Iron",      "Magnesium", "Niacin",   "Phosphorus", "Riboflavin", "Selenium",
    "Thiamin", "VitaminA", "VitaminB12", "VitaminB6", "VitaminC",  "VitaminD", "VitaminE",   "Zinc",       "Potassium"};

const NamedValue* Find(const QString& name) {
  for (const NamedValue& value : kValues) {
    if (name.compare(QLatin1String(value.mName), Qt::CaseInsensitive) == 0) return &value;
    if (value.mShort != nullptr && name.compare(QLatin1String(value.mShort), Qt::CaseInsensitive) == 0) return &value;
  }
  return nullptr;
}

}  // namespace

clsRdaValues clsRdaValues::NewByAgeGroup(AgeGroupEnum group) {
  clsRdaValues values;
  values.Load(group);
  return values;
}

clsRdaValues clsRdaValues::NewByUser(const clsUser* user) {
  const std::shared_ptr<clsUser> current = user == nullptr ? basMain::User() : nullptr;
  if (user == nullptr) user = current.get();
  if (user == nullptr) throw NilObjectException();
  clsRdaValues values = NewByAgeGroup(user->AgeGroup());
  if (user->UserOverride) values.LoadDietaryOverride(user);
  return values;
}

QString clsRdaValues::FoodColumnOf(const QString& name) {
  const NamedValue* value = Find(name);
  if (value == nullptr) return QString();
  return QLatin1String(value->mShort != nullptr ? value->mShort : value->mName);
}

QString clsRdaValues::UnitOf(const QString& name) {
  const NamedValue* value = Find(name);
  return value == nullptr ? QString() : QLatin1String(value->mUnit);
}

QString clsRdaValues::AgeGroupString(AgeGroupEnum group) {
  switch (group) {
    case AgeGroupEnum::Infant: return QStringLiteral("Infant");
    case AgeGroupEnum::Child: return QStringLiteral("Child");
    case AgeGroupEnum::AdultMale: return QStringLiteral("AdultMale");
    case AgeGroupEnum::AdultFemale: return QStringLiteral("AdultFemale");
    case AgeGroupEnum::Lactating: return QStringLiteral("Lactating");
  }
  return QString();
}

bool clsRdaValues::LoadDietaryOverride(const clsUser* user) {
  if (user == nullptr || !user->UserOverride) return false;
  const auto dietaryOverride = user->GetDietaryOverride();
  if (!dietaryOverride) return false;
  LoadDietaryOverride(*dietaryOverride);
  return true;
}

void clsRdaValues::LoadDietaryOverride(const clsUserDietaryOverride& custom) {
  Calcium = custom.Calcium;
  Folate = custom.Folate;
  Iron = custom.Iron;
  Magnesium = custom.Magnesium;
  Niacin = custom.Niacin;
  Potassium = custom.Potassium;
  Riboflavin = custom.Riboflavin;
  Thiamin = custom.Thiamin;
  VitaminA = custom.VitaminA;
  VitaminB12 = custom.VitaminB12;
  VitaminB6 = custom.VitaminB6;
  VitaminC = custom.VitaminC;
  Zinc = custom.Zinc;
}

bool clsRdaValues::LoadDietaryOverride() { return LoadDietaryOverride(basMain::User().get()); }

float clsRdaValues::GetValueByName(const QString& name) const {
  const NamedValue* value = Find(name);
  if (value == nullptr) Universals::ThrowErrorKX({QStringLiteral("Missing value: ") + name});
  return this->*(value->mField);
}

void clsRdaValues::Load(AgeGroupEnum group) {
  LoadNonDatabaseValues(group);
  clsDatabase* db = basMain::ALDB();
  const std::shared_ptr<Database> connection = db->Connection();
  if (!connection) throw NilObjectException();
  // The group text is one of five fixed words, never outside input.
  const RecordSetRef rows =
      db->VerifySqlSelect(connection->SQLSelect(QStringLiteral("select * from RDAValues where AgeGroup like '") +
                                                AgeGroupString(group) + QStringLiteral("';")),
                          true);
  if (rows->Eof()) Universals::ThrowError(0, QStringLiteral("Record not found."));
  for (const char* column : kDatabaseColumns) {
    this->*(Find(QLatin1String(column))->mField) = float(rows->Field(column).DoubleValue());
  }
  rows->Close();
}

void clsRdaValues::LoadNonDatabaseValues(AgeGroupEnum group) {
  Caffeine = 400;
  switch (group) {
    case AgeGroupEnum::Infant:
      Alcohol = 0;
      Chromium = 0.2f;
      break;
    case AgeGroupEnum::Child:
      Alcohol = 0;
      Chromium = 25;
      break;
    case AgeGroupEnum::AdultMale:
      Alcohol = 14;
      Chromium = 35;
      break;
    case AgeGroupEnum::AdultFemale:
      Alcohol = 14;
      Chromium = 25;
      break;
    case AgeGroupEnum::Lactating:
      Alcohol = 0;
      Chromium = 45;
      break;
  }
}
