#pragma once

#include "framework/FolderItem.h"

class clsReport;

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

// The geometry of the report preview, as pure functions: the zoom entries,
// the sizes of the pictures a redraw makes, the scroll ranges, where the
// visible part of a page is painted, the two-page and thumbnail views, page
// clamping, and the window's title and PDF file rules.
//
// Sizes are points; page sizes are inches, and 100% shows a page at 72
// points per inch. Every real number made whole is truncated toward zero.
namespace PreviewLayout {

// The display modes.
enum Mode : qint64 { ModeZoom = 1, ModePageWidth = 2, ModeTwoPages = 3, ModeThumbnails = 4, ModeWholePage = 5 };

// Pages render at twice 72 points per inch and are scaled down from there.
constexpr qint64 kInitialScale = 2;
// Behind and around the pages.
constexpr unsigned kBackground = 0x808080;

// The zoom popup's entries: "Whole Page" ... "25%".
QStringList ScaleEntries();
// The mode and factor an entry selects; any other index, none selected
// included, is 100%.
struct Zoom {
  qint64 Mode = ModeZoom;
  double Factor = 1.0;
};
Zoom ZoomOfEntry(qint64 index);

// The picture one page renders into: scale x 72 x inches each way.
QSize PagePictureSize(double pageWidth, double pageHeight, qint64 scale = kInitialScale);
// The zoom of a redraw: page width fits the canvas width, whole page the
// canvas height (only the height: a page may come out wider than the
// canvas); every other mode keeps scaleBy.
double FittedScale(qint64 mode, double scaleBy, const QSize& canvas, double pageWidth, double pageHeight);
// The page picture brought to the zoom: the picture itself at a zoom equal
// to the rendering factor.
QSize ZoomedSize(const QSize& pagePicture, double zoom, qint64 initialScale = kInitialScale);
// The scroll bars' maxima (width: horizontal, height: vertical): what the
// picture exceeds the canvas by, else 0.
QSize ScrollMaxima(const QSize& picture, const QSize& canvas);

// Where the visible part of a zoomed page is painted: the part from Source
// of Size is copied to Destination on the canvas. A direction that scrolls
// starts at the scroll bar's value; one that does not centres the page.
struct Placement {
  QPoint Source;
  QPoint Destination;
  QSize Size;
};
Placement NormalPlacement(const QSize& picture, const QSize& canvas, const QSize& maxima, const QPoint& scroll);

// Two pages side by side, each 0.4 of the canvas wide, 0.06 of it in from
// the left and between them, centred in height unless taller than the
// canvas (then from the top, cut at the bottom).
struct PagePair {
  qint64 Width = 0;
  qint64 Height = 0;
  qint64 LeftX = 0;
  qint64 RightX = 0;
  qint64 Top = 0;
};
PagePair TwoPageLayout(const QSize& canvas, const QSize& pagePicture);

// A thumbnail: 10 points per inch of page.
QSize ThumbnailSize(double pageWidth, double pageHeight);
// Appends the top left corner of each thumbnail, in reading order, for the
// pages from pageNumber to pageCount that fit: a full grid from (10, 10)
// when they fill it, else the smallest grid that holds them, centred. None
// when the canvas has room for fewer than two.
void ComputeThumbnailLayout(const QSize& canvas, double pageWidth, double pageHeight, qint64 pageCount,
                            qint64 pageNumber, QList<qint64>& xs, QList<qint64>& ys);

// The page brought into 1 .. pageCount.
qint64 ClampPage(qint64 page, qint64 pageCount);

// The window's title: the report's caption, "Print Preview" without one.
QString Title(const QString& caption);
// The name the PDF save dialog proposes: the document's file title
// (clsReport::FileTitle) made fit for a file name, followed by ".pdf", else
// "Alimora Report.pdf" with the edition's product name.
QString SuggestedPdfName(const clsReport& report);
// The file a PDF goes to: the chosen name with ".pdf" added when it lacks
// it and no such file exists; otherwise the file exactly as chosen, so no
// file the save dialog did not confirm is replaced.
FolderItem PdfTarget(const FolderItem& chosen);

}  // namespace PreviewLayout
