#pragma once

#include "reports/clsLineChartSeries.h"
#include "reports/clsReportFont.h"
#include "reports/iReportDrawObject.h"

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class clsLineChart;
using clsLineChartRef = std::shared_ptr<clsLineChart>;

// A line chart of one or more series in a rectangle: a white background, a
// Y axis with its labels and title, an X axis with labels on two staggered
// rows and a title, a key right of the graph area and a polyline with
// markers per series. The caller sets the ranges, labels and titles; every
// Draw lays the chart out again for its rectangle and the report's
// ScalingFactor (1 without a report). Fixed lengths are points before
// scaling; line widths are never scaled.
class clsLineChart : public iReportDrawObject {
public:
  clsLineChart();

  QColor AxisColor = Qt::black;
  qint64 KeyWidth = 0;
  qint64 TitleHeight = 0;
  qint64 yLabelWidth = 0;
  double xMin = 0;
  double xMax = 0;
  double yMin = 0;
  double yMax = 0;
  QString xTitle;
  QString yTitle;

  // Clones in and out; setting none raises the nil-object error and keeps
  // the font the chart had.
  clsReportFontRef LabelFont() const;
  void SetLabelFont(const clsReportFontRef& font);
  clsReportFontRef TitleFont() const;
  void SetTitleFont(const clsReportFontRef& font);

  // A label per value; a value that has one gets the new text. Labels draw
  // in the order they were first added.
  void AddLabelX(double value, const QString& text);
  void AddLabelY(double value, const QString& text);
  void RemoveLabelX(double value);
  void RemoveLabelY(double value);
  void DeleteLabelsX();
  void DeleteLabelsY();
  void DeleteAllLabels();
  // The series object itself is kept, not a copy.
  void AddSeries(const clsLineChartSeriesRef& series);
  void DeleteAllSeries();
  const QList<clsLineChartSeriesRef>& Series() const { return mSeries; }
  const QList<QPair<double, QString>>& LabelsX() const { return mxAxis; }
  const QList<QPair<double, QString>>& LabelsY() const { return myAxis; }

  // An independent chart of the same configuration: its own fonts, labels
  // and series list, sharing the series objects. Without both fonts set it
  // raises the nil-object error.
  clsLineChartRef Clone() const;

  // Without series only the white rectangle is drawn.
  void Draw(AbstractGraphics& g, clsReport* report, qint64 left, qint64 top, qint64 width, qint64 height) override;

  // The column widths after scaling; 0 before the first draw.
  qint64 GetyLabelWidth() const { return yLabelWidth * mScalingFactor; }
  qint64 GetKeyWidth() const { return KeyWidth * mScalingFactor; }

  // The graph area of the last draw: left, top, width, height.
  qint64 GraphLeft() const { return mGraphLeft; }
  qint64 GraphTop() const { return mGraphTop; }
  qint64 GraphWidth() const { return mGraphWidth; }
  qint64 GraphHeight() const { return mGraphHeight; }

private:
  qint64 GetPointHeight() const { return 10 * mScalingFactor; }
  qint64 GetKeyLabelPad() const { return 12 * mScalingFactor; }
  qint64 GetKeyPad() const { return 36 * mScalingFactor; }
  qint64 GetTitlePad() const { return 12 * mScalingFactor; }
  qint64 GetxLabelLineLength() const { return 12 * mScalingFactor; }
  qint64 GetxLabelLinePad() const { return 4 * mScalingFactor; }
  qint64 GetyLabelLineLength() const { return 12 * mScalingFactor; }
  qint64 GetyLabelLinePad() const { return 4 * mScalingFactor; }
  qint64 GetTitleHeight() const { return TitleHeight * mScalingFactor; }

  void ComputeGraphArea(AbstractGraphics& g, clsReport* report);
  void ComputeAxisScales();
  void DrawYAxis(AbstractGraphics& g, clsReport* report);
  void DrawXAxis(AbstractGraphics& g, clsReport* report);
  void DrawKey(AbstractGraphics& g, clsReport* report);
  void DrawSeries(AbstractGraphics& g, const clsLineChartSeries& series, clsReport* report);
  void DrawPoint(AbstractGraphics& g, const clsLineChartSeries& series, qint64 x, qint64 y);
  void UseFont(const clsReportFontRef& font, AbstractGraphics& g, clsReport* report, bool withColour) const;
  qint64 xValueToGraph(double value) const;
  qint64 yValueToGraph(double value) const;

  QList<clsLineChartSeriesRef> mSeries;
  QList<QPair<double, QString>> mxAxis;
  QList<QPair<double, QString>> myAxis;
  clsReportFontRef mLabelFont;
  clsReportFontRef mTitleFont;
  qint64 mGraphHeight = 0;
  qint64 mGraphLeft = 0;
  qint64 mGraphTop = 0;
  qint64 mGraphWidth = 0;
  qint64 mLabelHeight = 0;
  double mxScale = 0;
  double myScale = 0;
  // The range the scales were computed from, widened when it was empty.
  double mxLow = 0;
  double myLow = 0;
  qint64 mScalingFactor = 0;
  qint64 mAbsTop = 0;
  qint64 mAbsLeft = 0;
  qint64 mAbsHeight = 0;
  qint64 mAbsWidth = 0;
};
