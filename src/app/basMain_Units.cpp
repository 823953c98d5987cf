#include "app/basMain_Units.h"

#include "clients/basCalculations.h"
#include "core/VarTypes.h"

#include <cmath>

namespace basMain {

QString WeightAsUserString(double pounds, UnitTypeEnum unit) {
  switch (unit) {
    case UnitTypeEnum::Imperial: return VarTypes::ToStringLocale(qint64(std::floor(pounds))) + QStringLiteral("lbs.");
    case UnitTypeEnum::Metric:
      return VarTypes::ToStringLocale(basCalculations::ConvPoundsToKg(pounds), 2) + QStringLiteral(" Kg");
  }
  return QString();
}

}  // namespace basMain
