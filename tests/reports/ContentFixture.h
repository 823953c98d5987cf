#pragma once

#include "reports/clsReport.h"
#include "support/FixedMetricGraphics.h"

#include <memory>

// A document whose print area lies on the fixed-metric surface, ready for
// items and cells to be measured and drawn one by one: print area at
// (36, 36), 540 x 720 units, CurrentTop at its top. At size 10 a
// character is 6 units wide, the ascent 8 and TextHeight 12.
struct FixedDocument {
  explicit FixedDocument(qint64 scale = 1) : G(std::make_shared<FixedMetricGraphics>()) {
    Report.ScalingFactor = scale;
    Report.Page = G;
    Report.PrintLeft = 36;
    Report.PrintTop = 36;
    Report.PrintWidth = 540;
    Report.PrintHeight = 720;
    Report.CurrentTop = 36;
  }

  std::shared_ptr<FixedMetricGraphics> G;
  clsReport Report;
};

// A report font of the family and size, black, no styles.
inline clsReportFontRef Font(qint64 size, const QColor& color = Qt::black) {
  return std::make_shared<clsReportFont>(QStringLiteral("Helvetica"), size, color, false, false, false);
}
