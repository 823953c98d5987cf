#pragma once

#include "framework/Picture.h"

#include <QColor>
#include <QList>
#include <QString>
#include <memory>

// One series of a line chart: its points, line and marker. Charts share the
// series object: points added later show in every chart holding it.
class clsLineChartSeries {
public:
  QColor LineColor = Qt::black;
  // 0 none, 1 square, 2 triangle, 3 diamond, 4 circle, -1 PointSymbolImage.
  qint64 PointSymbol = 0;
  // Pen size of the lines and the key swatch, in surface units, not scaled.
  qint64 LineThickness = 0;
  // No key entry when empty.
  QString KeyLabel;
  PictureRef PointSymbolImage;

  void AddPoint(double x, double y);
  // The index of the last point: -1 for an empty series.
  qint64 GetPointCount() const { return qint64(mX.size()) - 1; }
  // False, with x and y untouched, for an index outside the points.
  bool GetPoint(qint64 index, double& x, double& y) const;
  void DeleteAllPoints();

private:
  QList<double> mX;
  QList<double> mY;
};

using clsLineChartSeriesRef = std::shared_ptr<clsLineChartSeries>;
