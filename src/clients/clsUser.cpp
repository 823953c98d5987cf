#include "clients/clsUser.h"

#include <QLocale>
#include <cmath>

#include "clients/basCalculations.h"
#include "clients/basMain_Units.h"
#include "core/Universals.h"

using namespace basMain;

void clsUser::Weight(double pounds) { mWeight = Universals::Round(pounds, 2); }

bool clsUser::MedicalConditions() const {
  return HeartDisease || LiverDisease || PancreaticDisease || KidneyDisease || Lactation || Diabetes || Hypertension ||
         !HealthOther.isEmpty();
}

QStringList clsUser::GetMedicalConditionStrings(bool withOther) const {
  QStringList conditions;
  if (Anemia) conditions << QStringLiteral("Anemia");
  if (Diabetes) conditions << QStringLiteral("Diabetes");
  if (HeartDisease) conditions << QStringLiteral("Heart Disease");
  if (Hypertension) conditions << QStringLiteral("Hypertension");
  if (Hypoglycemia) conditions << QStringLiteral("Hypoglycemia");
  if (KidneyDisease) conditions << QStringLiteral("Kidney Disease");
  if (LiverDisease) conditions << QStringLiteral("Liver Disease");
  if (PancreaticDisease) conditions << QStringLiteral("Pancreatic Disease");
  if (Lactation) conditions << QStringLiteral("Prenatal/Postnatal");
  if (withOther && !HealthOther.isEmpty()) conditions << HealthOther;
  return conditions;
}

// At least one and at most two decimals, no grouping, in the locale form.
QString clsUser::WeightString() const {
  QString text = VarTypes::ToStringLocale(Weight(), 2);
  const QString point = QLocale().decimalPoint();
  if (!text.contains(point)) text += point + u'0';
  return text;
}

QString clsUser::NameFirstLast() const { return FirstName + u' ' + LastName; }

QString clsUser::AgeString() const {
  if (BirthDate.IsNil()) return QStringLiteral("0");
  return QString::number(basCalculations::Age(BirthDate));
}

QString clsUser::GenderString() const {
  switch (Gender) {
    case GenderEnum::Male: return QStringLiteral("Male");
    case GenderEnum::Female: return QStringLiteral("Female");
  }
  return QString();
}

double clsUser::HeightMeters() const { return basCalculations::ConvFloatFeetToCentimeters(Height) / 100; }

std::optional<qint64> clsUser::StoredClientID() const {
  if (UserID <= 0) return std::nullopt;
  return UserID;
}

QString clsUser::ProteinRequirementsAsString() const {
  switch (ProteinRequirements) {
    case ProteinTypeEnum::SedentaryAdult: return QStringLiteral("Sedentary Adult");
    case ProteinTypeEnum::ExercisingAdult: return QStringLiteral("Exercising Adult");
    case ProteinTypeEnum::CompetitiveAthlete: return QStringLiteral("Competitive Athlete");
    case ProteinTypeEnum::TeenageAthlete: return QStringLiteral("Teenage Athlete");
    case ProteinTypeEnum::AdultBuildingMuscle: return QStringLiteral("Adult Building Muscle");
    case ProteinTypeEnum::AthleteRestrictingCalories: return QStringLiteral("Athlete Restricting Calories");
    case ProteinTypeEnum::Child: return QStringLiteral("Child");
  }
  return QString();
}

QString clsUser::WeightAsUserString() const { return basMain::WeightAsUserString(Weight()); }

QString clsUser::WeightAsUserString(UnitTypeEnum unit) const { return basMain::WeightAsUserString(Weight(), unit); }

double clsUser::WeightAsKg() const { return basCalculations::ConvPoundsToKg(Weight()); }

namespace {
// The height in whole inches and a fraction, with the error of the binary
// representation taken off: 5 ft 7 in stored as 5.58333... is 67 inches,
// not 66.99999999999999.
double HeightInTotalInches(double heightFeet) { return Universals::Round(heightFeet * 12, 6); }
}  // namespace

qint64 clsUser::HeightFeet() const { return qint64(std::floor(HeightInTotalInches(Height) / 12)); }

qint64 clsUser::HeightInches() const {
  return qint64(std::floor(HeightInTotalInches(Height) - double(HeightFeet()) * 12));
}

QString clsUser::HeightFeetLocale() const { return VarTypes::ToStringLocale(HeightFeet()); }

QString clsUser::HeightInchesLocale() const { return QString::number(HeightInches()); }
