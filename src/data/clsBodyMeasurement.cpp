#include "data/clsBodyMeasurement.h"
#include "core/DisplaySettings.h"

#include "clients/basCalculations.h"
#include "data/GraphSeries.h"

namespace {

// Series in selector order: the name and the field it reads.
struct GirthSeries {
  const char* mName;
  double clsBodyMeasurement::*mField;
};

const GirthSeries kSeries[] = {
    {"Bicep", &clsBodyMeasurement::Bicep},        {"Calf", &clsBodyMeasurement::Calf},
    {"Chest", &clsBodyMeasurement::Chest},        {"Forearm", &clsBodyMeasurement::Forearm},
    {"Hips", &clsBodyMeasurement::Hips},          {"Lower Thigh", &clsBodyMeasurement::LowerThigh},
    {"Shoulders", &clsBodyMeasurement::Shoulder}, {"Upper Thigh", &clsBodyMeasurement::UpperThigh},
    {"Waist", &clsBodyMeasurement::Waist},
};
constexpr qint64 kSeriesCount = qint64(std::size(kSeries));

}  // namespace

std::optional<clsGraphPoint> clsBodyMeasurement::GetChartData(qint64 selector) const {
  if (selector < 0 || selector >= kSeriesCount) return std::nullopt;
  if (IsMissing(this->*kSeries[selector].mField)) return std::nullopt;
  const bool metric = DisplaySettings::Current().UnitType() == basMain::UnitTypeEnum::Metric;
  const double factor = metric ? basCalculations::ConvInchesToCentimeters(1) : 1.0;
  clsGraphPoint point;
  point.PointDate = MeasurementDate;
  point.PointValue = this->*kSeries[selector].mField * factor;
  return point;
}

QList<qint64> clsBodyMeasurement::GetChartSelectors() { return GraphSeries::Selectors(kSeriesCount); }

QStringList clsBodyMeasurement::GetChartSelectorNames() {
  QStringList names;
  for (const GirthSeries& series : kSeries) names.append(QString::fromLatin1(series.mName));
  return names;
}
