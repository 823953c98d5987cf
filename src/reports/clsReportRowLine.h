#pragma once

#include "reports/clsReportObject.h"

#include <QColor>

// A horizontal rule: a bar Height points thick from PrintLeft across the
// document's CapRowWidth, with Pad points of room below it.
class clsReportRowLine : public clsReportObject {
public:
  // 1 point of light grey.
  clsReportRowLine();
  // Light grey.
  explicit clsReportRowLine(qint64 height);
  clsReportRowLine(qint64 height, const QColor& color);

  // Points.
  qint64 Height = 1;
  QColor ForeColor = QColor(0xC8, 0xC8, 0xC8);
  // Room below the rule, in points.
  qint64 Pad = 0;

  // Leaves the page's colour at the rule's.
  void Draw(clsReport& report, qint64 page) override;
  // (Height + Pad) x ScalingFactor.
  qint64 GetReportHeight(clsReport& report) override;

protected:
  // Light grey, red, green and blue 200.
  void DefaultForeColor();
};
