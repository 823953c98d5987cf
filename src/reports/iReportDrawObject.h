#pragma once

#include <QtGlobal>

class AbstractGraphics;
class clsReport;

// A drawing that a report hosts in a band (clsReportDrawObject) or a window
// draws on its own canvas: charts.
class iReportDrawObject {
public:
  virtual ~iReportDrawObject() = default;

  // Draws into the rectangle of g, in drawing units. report is null when a
  // window draws the chart itself; the drawing then scales by 1.
  virtual void Draw(AbstractGraphics& g, clsReport* report, qint64 left, qint64 top, qint64 width, qint64 height) = 0;
};
