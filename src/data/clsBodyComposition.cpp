#include "data/clsBodyComposition.h"

#include <cmath>

#include "app/basMain.h"
#include "app/clsAppManager.h"
#include "clients/basCalculations.h"
#include "clients/clsUser.h"
#include "core/RuntimeException.h"
#include "core/VarTypes.h"
#include "framework/Database.h"

using basMain::GenderEnum;
using basMain::SiteMethodEnum;
using basMain::UnitTypeEnum;

void clsBodyComposition::CalcFat() { CalcFat(basMain::User().get(), basMain::AppManager()->UnitType()); }

bool clsBodyComposition::MeasuresBodyFat() const {
  return SiteMethod >= SiteMethodEnum::OneSite && SiteMethod <= SiteMethodEnum::PercentEntered;
}

double clsBodyComposition::BodyFatPercentFor(const clsUser* client, clsDatabase* db) const {
  if (!MeasuresBodyFat()) return 0;
  if (client == nullptr) throw NilObjectException();
  // What the method passes to the formula: weight, height, entered percentage, skinfold value.
  double weight = 0, height = 0, entered = 0, value = 0;
  switch (SiteMethod) {
    case SiteMethodEnum::OneSite: value = Supraillium; break;
    case SiteMethodEnum::ThreeSites:
      if (client->Gender == GenderEnum::Male) {
        value = basCalculations::SkinFoldSum(Chest, Abdomen, Thigh, 0, 0, 0, 0, 0, 0);
      } else if (client->Gender == GenderEnum::Female) {
        value = basCalculations::SkinFoldSum(Tricep, Supraillium, Thigh, 0, 0, 0, 0, 0, 0);
      }
      break;
    case SiteMethodEnum::FiveSites:
      weight = Weight;
      height = client->Height;
      value = basCalculations::SkinFoldSum(Tricep, Abdomen, IliacCrest, Subscapula, Thigh, 0, 0, 0, 0);
      break;
    case SiteMethodEnum::NineSites:
      weight = Weight;
      value = basCalculations::SkinFoldSum(Chest, Tricep, Abdomen, Kidney, Supraillium, Bicep, Subscapula, Thigh,
                                           MedialCalf);
      break;
    case SiteMethodEnum::PercentEntered: entered = BodyFatPct; break;
    case SiteMethodEnum::WeightOnly: break;
  }
  return db != nullptr ? basCalculations::BodyFatPercent(*db, SiteMethod, client->Gender, weight, client->BirthDate,
                                                         CompositionDate, height, entered, value)
                       : basCalculations::BodyFatPercent(SiteMethod, client->Gender, weight, client->BirthDate,
                                                         CompositionDate, height, entered, value);
}

void clsBodyComposition::CalcFat(const clsUser* client, UnitTypeEnum unit, clsDatabase* db) {
  const double percent = BodyFatPercentFor(client, db);
  FatPercent = TotalWeight = FatWeight = LeanWeight = 0;
  if (!(Weight > 0)) return;
  const auto inUnit = [unit](double pounds) {
    return unit == UnitTypeEnum::Metric ? basCalculations::ConvPoundsToKg(pounds) : pounds;
  };
  TotalWeight = inUnit(Weight);
  // Without a body-fat figure, fat and lean mass are unknown: they stay 0.
  if (!MeasuresBodyFat() || !(percent > 0)) return;
  FatPercent = percent;
  FatWeight = inUnit(basCalculations::FatWeight(Weight, percent));
  LeanWeight = inUnit(basCalculations::LeanWeight(Weight, percent));
}

void clsBodyComposition::ReadRecord(const RecordSet& rs) {
  const auto number = [&rs](const char* column) { return rs.Field(QString::fromLatin1(column)).DoubleValue(); };
  BodyCompositionID = qint32(rs.Field(QStringLiteral("BodyCompositionID")).IntegerValue());
  Abdomen = number("Abdomen");
  Bicep = number("Bicep");
  BodyFatPct = number("BodyFatPct");
  Chest = number("Chest");
  CompositionDate = rs.Field(QStringLiteral("CompositionDate")).DateValue();
  IliacCrest = number("IliacCrest");
  Kidney = number("Kidney");
  MedialCalf = number("MedialCalf");
  SiteMethod = SiteMethodEnum(rs.Field(QStringLiteral("SiteMethod")).IntegerValue());
  Subscapula = number("Subscapula");
  Supraillium = number("Supraillium");
  Thigh = number("Thigh");
  Tricep = number("Tricep");
  Weight = number("Weight");
}

void clsBodyComposition::LoadRecord(const RecordSet& rs) {
  ReadRecord(rs);
  CalcFat();
}

namespace {
UnitTypeEnum DisplayUnit() { return basMain::AppManager()->UnitType(); }
}  // namespace

QString clsBodyComposition::WeightAsUserString() const { return WeightAsUserString(DisplayUnit()); }

QString clsBodyComposition::WeightAsUserString(UnitTypeEnum unit) const {
  return basMain::WeightAsUserString(Weight, unit);
}

QString clsBodyComposition::FatWeightAsUserString() const { return FatWeightAsUserString(DisplayUnit()); }

QString clsBodyComposition::FatWeightAsUserString(UnitTypeEnum unit) const {
  return basMain::WeightAsUserString(basCalculations::FatWeight(Weight, FatPercent), unit);
}

QString clsBodyComposition::LeanWeightAsUserString() const { return LeanWeightAsUserString(DisplayUnit()); }

QString clsBodyComposition::LeanWeightAsUserString(UnitTypeEnum unit) const {
  return basMain::WeightAsUserString(basCalculations::LeanWeight(Weight, FatPercent), unit);
}

QString clsBodyComposition::BodyFatPctAsUserString() const {
  return VarTypes::ToStringLocale(qint64(std::floor(BodyFatPct))) + u'%';
}
