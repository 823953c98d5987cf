#include "reports/clsReportDrawObject.h"

#include "reports/clsReport.h"

clsReportDrawObject::clsReportDrawObject(qint64 width, qint64 height) : Width(width), Height(height) {}

void clsReportDrawObject::AddColumn(const iReportDrawObjectRef& drawing, double fraction) {
  mDrawObjects.push_back(drawing);
  Columns.append(fraction);
}

qint64 clsReportDrawObject::GetReportHeight(clsReport& report) {
  if (Width > 0 && report.PrintWidth < Width * report.ScalingFactor) return 0;
  if (mDrawObjects.empty()) return 0;
  return Height * report.ScalingFactor;
}

void clsReportDrawObject::Draw(clsReport& report, qint64 /*page*/) {
  qint64 left = report.PrintLeft;
  const qint64 top = report.CurrentTop;
  const qint64 total = Width < 1 ? report.PrintWidth : Width * report.ScalingFactor;
  const qint64 bandHeight = Height * report.ScalingFactor;
  if (report.PrintWidth < total) return;
  if (total < report.PrintWidth) left = qint64(double(left) + double(report.PrintWidth - total) / 2.0);
  if (mDrawObjects.empty()) return;
  for (size_t i = 0; i < mDrawObjects.size(); ++i) {
    const qint64 w = qint64(double(total) * Columns.value(qsizetype(i)));
    if (mDrawObjects[i] && w >= 1 && report.Page) {
      mDrawObjects[i]->Draw(*report.Page, &report, left, top, w, bandHeight);
    }
    if (w > 0) left += w;
  }
  report.CurrentTop += bandHeight;
}
