#pragma once

#include "framework/gui/Canvas.h"

class clsLineChart;

// A canvas that draws a line chart over its whole area on every paint; the
// chart lays itself out for the canvas's size, so a resize only repaints.
class ChartCanvas : public Canvas {
  Q_OBJECT
public:
  explicit ChartCanvas(QWidget* parent = nullptr);
  // The chart drawn; it must outlive the canvas or be replaced first.
  void SetChart(clsLineChart* chart) { mChart = chart; }

protected:
  void Event_Paint(QPainter& painter) override;

private:
  clsLineChart* mChart = nullptr;
};
