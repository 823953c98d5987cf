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
  const char* mShort;  // the food database's column, or none
  float clsRdaValues::*mField;
};

constexpr std::array<NamedValue, 21> kValues = {{
    {"VitaminA", "A", &clsRdaValues::VitaminA},
    {"VitaminD", "D", &clsRdaValues::VitaminD},
    {"VitaminE", "E", &clsRdaValues::VitaminE},
    {"VitaminC", "C", &clsRdaValues::VitaminC},
    {"Thiamin", "Thi", &clsRdaValues::Thiamin},
    {"Riboflavin", "Rib", &clsRdaValues::Riboflavin},
    {"Niacin", "Nia", &clsRdaValues::Niacin},
    {"VitaminB6", "B6", &clsRdaValues::VitaminB6},
    {"Folate", nullptr, &clsRdaValues::Folate},
    {"VitaminB12", "B12", &clsRdaValues::VitaminB12},
    {"Calcium", "Calc", &clsRdaValues::Calcium},
    {"Phosphorus", nullptr, &clsRdaValues::Phosphorus},
    {"Magnesium", "Mag", &clsRdaValues::Magnesium},
    {"Iron", nullptr, &clsRdaValues::Iron},
    {"Zinc", "Zn", &clsRdaValues::Zinc},
    {"Iodine", nullptr, &clsRdaValues::Iodine},
    {"Selenium", nullptr, &clsRdaValues::Selenium},
    {"Potassium", "Pot", &clsRdaValues::Potassium},
    {"Alcohol", nullptr, &clsRdaValues::Alcohol},
    {"Caffeine", nullptr, &clsRdaValues::Caffeine},
    {"Chromium", nullptr, &clsRdaValues::Chromium},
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
