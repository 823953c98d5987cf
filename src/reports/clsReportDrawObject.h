#pragma once

#include "reports/clsReportObject.h"
#include "reports/iReportDrawObject.h"

#include <QList>
#include <memory>
#include <vector>

using iReportDrawObjectRef = std::shared_ptr<iReportDrawObject>;

// A band of fixed height in the body holding drawings side by side, each in
// a column taking a share of the band's width. A band of fixed width is
// centred in the print area; one wider than the print area, or one without
// drawings, draws nothing and takes no room.
class clsReportDrawObject : public clsReportObject {
public:
  // Width and height in points; a width below 1 spans the whole print area.
  clsReportDrawObject(qint64 width, qint64 height);

  qint64 Width = 0;
  qint64 Height = 0;
  // For each drawing, at the same index, its share of the band's width.
  QList<double> Columns;

  // Appends a drawing (none leaves its column empty) with its share; shares
  // are kept as given, so shares above 1 in all run past the band's edge.
  void AddColumn(const iReportDrawObjectRef& drawing, double fraction);
  const std::vector<iReportDrawObjectRef>& DrawObjects() const { return mDrawObjects; }

  void Draw(clsReport& report, qint64 page) override;
  qint64 GetReportHeight(clsReport& report) override;

private:
  std::vector<iReportDrawObjectRef> mDrawObjects;
};
