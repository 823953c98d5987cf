#pragma once

#include "framework/Picture.h"
#include "reports/clsReportObject.h"

#include <QString>

// A picture, in the flow of the body or floating on the page, stretched
// into Width x Height points (times ScalingFactor).
//
// Placement, in points from the print area: a negative Left counts from
// its right edge, a negative Top from its bottom edge. Otherwise a
// floating picture's Top counts from the print area's top, a picture in
// the flow from CurrentTop. A floating picture takes no room; one in the
// flow takes Height and moves CurrentTop past itself, so the next item
// starts below it.
//
// A size of 0 or less means the picture's own. A missing picture (an
// unknown name, no report logo yet) is not an error: it draws nothing, and
// in the flow takes its given height, or none. Loading by name is tried
// again at every drawing while the picture is missing.
class clsReportPicture : public clsReportObject {
public:
  // The picture at its own size.
  clsReportPicture(qint64 top, qint64 left, const PictureRef& picture, bool floating);
  // The named picture of the image store ("logo": the report logo) at its
  // own size.
  clsReportPicture(qint64 top, qint64 left, const QString& name, bool floating);
  // Height comes before width here; the document's AddPicture takes width
  // first.
  clsReportPicture(const QString& name, bool floating, qint64 top, qint64 left, qint64 height, qint64 width);
  clsReportPicture(const PictureRef& picture, bool floating, qint64 top, qint64 left, qint64 height, qint64 width);

  qint64 Top = 0;
  qint64 Left = 0;
  bool Floating = false;
  // Points; 0 or less: the picture's own.
  qint64 Height = -1;
  qint64 Width = -1;

  void Draw(clsReport& report, qint64 page) override;
  // 0 when floating; otherwise the height times ScalingFactor.
  qint64 GetReportHeight(clsReport& report) override;

  // Takes the picture and forgets the name; the size stays.
  void SetImage(const PictureRef& picture);
  // Loads the named picture; a size not given becomes the picture's own.
  void SetImage(const QString& name);
  PictureRef Image() const { return mImage; }
  QString ImageName() const { return mImageName; }

protected:
  void LoadImage();
  void PrepareImage();

private:
  // The size drawn, in points: the given one, else the picture's, else 0.
  qint64 DrawnWidth() const;
  qint64 DrawnHeight() const;

  QString mImageName;
  PictureRef mImage;
};
