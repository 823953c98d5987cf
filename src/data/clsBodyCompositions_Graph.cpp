#include "data/clsBodyCompositions.h"

#include "data/GraphSeries.h"

QStringList clsBodyCompositions::graphGetChartSelectorNames() { return clsBodyComposition::GetChartSelectorNames(); }

QList<qint64> clsBodyCompositions::graphGetChartSelectors() { return clsBodyComposition::GetChartSelectors(); }

QList<clsGraphPoint> clsBodyCompositions::graphGetData(qint64 selector, const NullableDate& startDate,
                                                       const NullableDate& endDate) {
  return GraphSeries::Data(*this, selector, startDate, endDate);
}

void clsBodyCompositions::graphGetDateRange(NullableDate& startDate, NullableDate& endDate) {
  GraphSeries::DateRange(*this, startDate, endDate);
}

QString clsBodyCompositions::graphGetXLabel(basMain::UnitTypeEnum) { return QStringLiteral("Composition Date"); }

QString clsBodyCompositions::graphGetYLabel(basMain::UnitTypeEnum unit) {
  switch (unit) {
    case basMain::UnitTypeEnum::Imperial: return QStringLiteral("lbs.");
    case basMain::UnitTypeEnum::Metric: return QStringLiteral("Kg");
  }
  return QString();
}

void clsBodyCompositions::graphGetValueRange(double& minValue, double& maxValue) {
  GraphSeries::ValueRange(*this, graphGetChartSelectors(), minValue, maxValue);
}

QString clsBodyCompositions::graphGetChartTitle() { return QStringLiteral("Body Composition Graph"); }
