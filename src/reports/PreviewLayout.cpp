#include "reports/PreviewLayout.h"

#include "core/FolderItemExt.h"
#include "core/MessageStrings.h"
#include "reports/clsReport.h"

#include <algorithm>

namespace PreviewLayout {

namespace {

// Between thumbnails, and around a full grid of them.
constexpr qint64 kThumbnailGap = 10;

qint64 Trunc(double value) { return qint64(value); }

}  // namespace

QStringList ScaleEntries() {
  return QStringLiteral("Whole Page|Page Width|Two Pages|Thumbnails|200%|150%|100%|75%|50%|25%").split(u'|');
}

Zoom ZoomOfEntry(qint64 index) {
  switch (index) {
    case 0: return {ModeWholePage, 1.0};
    case 1: return {ModePageWidth, 1.0};
    case 2: return {ModeTwoPages, 1.0};
    case 3: return {ModeThumbnails, 1.0};
    case 4: return {ModeZoom, 2.0};
    case 5: return {ModeZoom, 1.5};
    case 7: return {ModeZoom, 0.75};
    case 8: return {ModeZoom, 0.5};
    case 9: return {ModeZoom, 0.25};
    default: return {ModeZoom, 1.0};
  }
}

QSize PagePictureSize(double pageWidth, double pageHeight, qint64 scale) {
  return QSize(int(Trunc(double(scale) * 72 * pageWidth)), int(Trunc(double(scale) * 72 * pageHeight)));
}

double FittedScale(qint64 mode, double scaleBy, const QSize& canvas, double pageWidth, double pageHeight) {
  if (mode == ModeWholePage) return double(canvas.height()) / (72 * pageHeight);
  if (mode == ModePageWidth) return double(canvas.width()) / (72 * pageWidth);
  return scaleBy;
}

QSize ZoomedSize(const QSize& pagePicture, double zoom, qint64 initialScale) {
  if (zoom == double(initialScale)) return pagePicture;
  const double ratio = zoom / double(initialScale);
  return QSize(int(Trunc(pagePicture.width() * ratio)), int(Trunc(pagePicture.height() * ratio)));
}

QSize ScrollMaxima(const QSize& picture, const QSize& canvas) {
  return QSize(canvas.width() < picture.width() ? picture.width() - canvas.width() : 0,
               canvas.height() < picture.height() ? picture.height() - canvas.height() : 0);
}

Placement NormalPlacement(const QSize& picture, const QSize& canvas, const QSize& maxima, const QPoint& scroll) {
  // One direction at a time: scrolled from the bar's value, or centred.
  const auto place = [](qint64 pictureLength, qint64 canvasLength, qint64 maximum, qint64 value, int& source,
                        int& destination, int& length) {
    if (maximum > 0) {
      source = int(value);
      destination = 0;
      length = int(std::min(canvasLength, pictureLength - value));
    } else {
      source = 0;
      length = int(pictureLength);
      destination = int(Trunc(double(canvasLength - pictureLength) / 2));
    }
  };
  Placement placement;
  int width = 0;
  int height = 0;
  place(picture.width(), canvas.width(), maxima.width(), scroll.x(), placement.Source.rx(), placement.Destination.rx(),
        width);
  place(picture.height(), canvas.height(), maxima.height(), scroll.y(), placement.Source.ry(),
        placement.Destination.ry(), height);
  placement.Size = QSize(width, height);
  return placement;
}

PagePair TwoPageLayout(const QSize& canvas, const QSize& pagePicture) {
  PagePair pair;
  pair.Width = Trunc(canvas.width() * 0.4);
  pair.Height = Trunc(pagePicture.height() * (double(pair.Width) / double(pagePicture.width())));
  pair.LeftX = Trunc(canvas.width() * 0.06);
  pair.RightX = pair.LeftX + pair.Width + pair.LeftX;
  pair.Top = pair.Height < canvas.height() ? Trunc(double(canvas.height() - pair.Height) / 2) : 0;
  return pair;
}

QSize ThumbnailSize(double pageWidth, double pageHeight) {
  return QSize(int(Trunc(pageWidth * 10)), int(Trunc(pageHeight * 10)));
}

void ComputeThumbnailLayout(const QSize& canvas, double pageWidth, double pageHeight, qint64 pageCount,
                            qint64 pageNumber, QList<qint64>& xs, QList<qint64>& ys) {
  const QSize thumbnail = ThumbnailSize(pageWidth, pageHeight);
  const qint64 e = thumbnail.width();
  const qint64 f = thumbnail.height();
  qint64 cols = Trunc(double(canvas.width() - kThumbnailGap) / double(e + kThumbnailGap));
  qint64 rows = Trunc(double(canvas.height() - kThumbnailGap) / double(f + kThumbnailGap));
  const qint64 capacity = cols * rows;
  if (capacity < 2) return;
  const qint64 count = std::min(capacity, pageCount + 1 - pageNumber);
  if (count < 1) return;
  bool shrunk = false;
  if (count < capacity) {
    while (rows * cols >= count) {
      --rows;
      --cols;
    }
    ++rows;
    ++cols;
    shrunk = true;
  }
  if ((rows - 1) * cols >= count) --rows;
  qint64 x0 = kThumbnailGap;
  qint64 y0 = kThumbnailGap;
  if (shrunk) {
    x0 = Trunc(double(canvas.width() - (e + kThumbnailGap) * cols + kThumbnailGap) / 2);
    y0 = Trunc(double(canvas.height() - (f + kThumbnailGap) * rows + kThumbnailGap) / 2);
  }
  qint64 column = 1;
  qint64 x = x0;
  qint64 y = y0;
  for (qint64 k = 0; k < count; ++k) {
    if (column > cols) {
      x = x0;
      y += f + kThumbnailGap;
      column = 1;
    }
    xs.append(x);
    ys.append(y);
    x += e + kThumbnailGap;
    ++column;
  }
}

qint64 ClampPage(qint64 page, qint64 pageCount) { return std::min(std::max<qint64>(1, page), pageCount); }

QString Title(const QString& caption) { return caption.isEmpty() ? QStringLiteral("Print Preview") : caption; }

QString SuggestedPdfName(const clsReport& report) {
  const QString title = FolderItemExt::CleanFileName(report.FileTitle());
  if (!title.isEmpty()) return title + QStringLiteral(".pdf");
  return MessageStrings::PrepareUiString(QStringLiteral("Alimora Report.pdf"));
}

FolderItem PdfTarget(const FolderItem& chosen) {
  const std::optional<FolderItem> withExtension = FolderItemExt::CoerceExtension(chosen, QStringLiteral(".pdf"));
  if (withExtension && !withExtension->Exists()) return *withExtension;
  return chosen;
}

}  // namespace PreviewLayout
