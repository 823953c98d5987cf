#include "reports/clsLineChartSeries.h"

void clsLineChartSeries::AddPoint(double x, double y) {
  mX.append(x);
  mY.append(y);
}

bool clsLineChartSeries::GetPoint(qint64 index, double& x, double& y) const {
  if (index < 0 || index >= mX.size()) return false;
  x = mX[qsizetype(index)];
  y = mY[qsizetype(index)];
  return true;
}

void clsLineChartSeries::DeleteAllPoints() {
  mX.clear();
  mY.clear();
}
