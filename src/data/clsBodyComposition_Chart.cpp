#include "core/DisplaySettings.h"
#include "data/clsBodyComposition.h"

#include "clients/basCalculations.h"
#include "clients/clsUser.h"
#include "data/GraphSeries.h"

namespace {

const char* const kSeriesNames[] = {"Body Weight", "Fat Mass", "Lean Mass", "Goal Weight"};
constexpr qint64 kSeriesCount = qint64(std::size(kSeriesNames));

// The client's goal weight on a date in pounds: while the goal is to keep
// the weight and no goal weight is set, the weight of the latest entry.
std::optional<double> GoalPounds(const clsUser* client, const NullableDate& date, clsDatabase& db) {
  if (client == nullptr) return std::nullopt;
  if (client->WeightGoals == basMain::GoalsEnum::Maintain && client->GoalWeight == 0) {
    return client->GetCurrentWeight(db);
  }
  return client->GoalWeightOn(date);
}

}  // namespace

std::optional<clsGraphPoint> clsBodyComposition::GetChartData(qint64 selector, const clsUser* client, clsDatabase& db) {
  const basMain::UnitTypeEnum unit = DisplaySettings::Current().UnitType();
  // The derived weights follow the unit of this moment; the entry keeps them.
  CalcFat(client, unit, db);
  std::optional<double> value;
  switch (selector) {
    case 0: value = TotalWeight; break;
    // Without a body fat figure fat and lean mass are unknown, not 0 and
    // not the whole weight: no point, so neither series jumps on such a day.
    case 1:
      if (HasFatFigures()) value = FatWeight;
      break;
    case 2:
      if (HasFatFigures()) value = LeanWeight;
      break;
    case 3:
      value = GoalPounds(client, CompositionDate, db);
      if (value && unit == basMain::UnitTypeEnum::Metric) {
        value = basCalculations::ConvPoundsToKg(*value);
      }
      break;
    default: break;
  }
  if (!value) return std::nullopt;
  clsGraphPoint point;
  point.PointDate = CompositionDate;
  point.PointValue = *value;
  return point;
}

QList<qint64> clsBodyComposition::GetChartSelectors() { return GraphSeries::Selectors(kSeriesCount); }

QStringList clsBodyComposition::GetChartSelectorNames() {
  QStringList names;
  for (const char* name : kSeriesNames) names.append(QString::fromLatin1(name));
  return names;
}
