#pragma once

#include "framework/gui/Canvas.h"
#include "reports/NamedColorKX.h"
#include "reports/clsReports.h"
#include "ui/baseWindow.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <memory>
#include <optional>

class Label;
class PopupMenu;
class QPainter;
class RuntimeException;
class ScrollBar;
class TextField;
class Timer;
class clsReport;
class clsUser;
class frmReportPreview;
class xPushButton;

// The preview's canvas: takes the keyboard focus, paints through its window
// and hands it the mouse wheel.
class frmReportPreviewCanvas : public Canvas {
  Q_OBJECT
public:
  explicit frmReportPreviewCanvas(frmReportPreview* owner, QWidget* parent = nullptr);

protected:
  void Event_Paint(QPainter& painter) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  frmReportPreview* mOwner;
};

// The report preview: one report document shown page by page at a zoom
// (200% to 25%, page width, whole page), two pages side by side or as
// thumbnails from the current page; printed, saved as PDF, and for a report
// with colour parts recoloured and rebuilt through the builder that made
// it. Any number may be open; each holds its report, its builder and what
// the builder made it from until it closes.
//
// Every redraw lays the report out again at 144 points per inch on a page
// picture made at the screen's device pixel ratio and brings it to the zoom
// in one scaled copy, Buffer, which the canvas paints from while scrolling.
// A layout or drawing failure is shown with its number and message and the
// canvas turns grey.
class frmReportPreview : public baseWindow {
  Q_OBJECT
public:
  // Opens the window on the report, without showing it: the report's caption
  // is the title ("Print Preview" without one) and its orientation the page
  // size. doPrint: the print dialog follows as soon as it is shown.
  // client: the one the report is about (nullptr: none); a rebuild is
  // hers, whoever is current by then, and the report the builder made for
  // this window, whatever it has made since.
  frmReportPreview(std::shared_ptr<clsReport> report, std::shared_ptr<clsReports> reportBuilder, bool doPrint,
                   std::shared_ptr<const clsUser> client);
  ~frmReportPreview() override;

  QString Name() const override { return QStringLiteral("frmReportPreview"); }

  // ---- view state ----
  std::shared_ptr<clsReport> Report;
  // What the canvas shows: the zoomed page (modes 1, 2, 5) or the canvas-
  // sized composed view (3, 4); none until the first redraw or after one
  // failed.
  std::optional<QImage> Buffer;
  qint64 PageNumber = 1;
  // True only while the scroll ranges change: the scroll handlers then
  // neither repaint nor scroll.
  bool SettingScrollBars = false;
  qint64 BufferInitialScale = 0;
  double BufferFinalScale = 0;
  bool DoPrint = false;
  qint64 ScaleMode = 1;
  double ScaleBy = 1.0;
  // The page in inches.
  double PageHeight = 11;
  double PageWidth = 8.5;
  std::shared_ptr<clsReports> ReportBuilder;
  // The client the report was built for: her record as last saved while
  // this window was open, so a rebuild shows what a new report would.
  std::shared_ptr<const clsUser> ReportClient;
  // Takes her new record when she is saved as the current client.
  void CurrentClientChanged(const std::shared_ptr<clsUser>& current) override;

  // ---- display ----
  void SetScale(qint64 mode, double factor);
  // The page brought into 1 .. page count, then redrawn.
  void SetPage(qint64 page);
  // Redraws the current mode at the current page.
  void ResetBuffer();
  void RefreshFromResize();
  void DrawNormal();
  void DrawTwoPages();
  void DrawThumbnails();
  void DrawReportPage(QImage& picture, qint64 page);
  void ResetScrollBars();
  void PaintNormal(QPainter& g);
  // A picture of width x height points at the screen's pixel ratio.
  QImage NewBuffer(qint64 width, qint64 height) const;

  // ---- the builder's side ----
  // Rebuilds the report through its builder with the colours now saved and
  // shows it at the same mode and page, for the client it was built for; a
  // failure is shown and the report shown before stays. Nothing without a
  // builder of exactly one report.
  void RecreateReport();
  QString GetReportType() const;
  QList<NamedColorKX> GetReportColors() const;
  bool AllowColorEditing() const;
  // -1 without a builder.
  qint64 ReportTypeCount() const;
  // The colours window opened from here, while it exists.
  Window* ReportColors() const { return mReportColors.data(); }
  void SetReportColors(Window* window) { mReportColors = window; }

  // ---- handlers ----
  void cvsPreview_Paint(QPainter& g);
  // Deltas in lines, down and right positive; True when the wheel was taken.
  bool cvsPreview_MouseWheel(qint64 x, qint64 y, qint64 deltaX, qint64 deltaY);
  void cboScales_Change();
  void cmdFirst_Action();
  void cmdPrevious_Action();
  void cmdNext_Action();
  void cmdLast_Action();
  void cmdClose_Action();
  void sbV_ValueChanged();
  void sbH_ValueChanged();
  void cnRefresh_Action();
  void cnPrint_Action();
  void cnPdf_Action();
  void cnEditColors_Action();
  // Home, End, Page Up and Page Down move the vertical scroll bar; always
  // False, so the key goes on.
  bool Event_KeyDown(const QString& key);

  // ---- controls ----
  frmReportPreviewCanvas* cvsPreview = nullptr;
  Label* lblScales = nullptr;
  PopupMenu* cboScales = nullptr;
  Label* lblOf = nullptr;
  xPushButton* cmdFirst = nullptr;
  xPushButton* cmdPrevious = nullptr;
  TextField* lblPageNumber = nullptr;
  Label* lblPage1 = nullptr;
  TextField* lblPages = nullptr;
  xPushButton* cmdNext = nullptr;
  xPushButton* cmdLast = nullptr;
  xPushButton* cmdClose = nullptr;
  ScrollBar* sbV = nullptr;
  ScrollBar* sbH = nullptr;
  Timer* cnRefresh = nullptr;
  xPushButton* cnPrint = nullptr;
  xPushButton* cnPdf = nullptr;
  xPushButton* cnEditColors = nullptr;

protected:
  void OnOpen() override;
  void OnClose() override;
  void OnResized() override;
  void OnRestore() override;
  void OnMaximize() override;
  // Opens over the window in front of it when no place is stored.
  void CenterOnScreen(bool thirds) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void CreateControls();
  // Lays the report out on a new page picture, shows the page count and
  // lowers the page number to it.
  QImage LayOutPages();
  // The canvas-sized picture of the two-page and thumbnail views, grey.
  QImage NewGreyView() const;
  void ShowDrawFailure(const RuntimeException& failure);

  QPointer<Window> mReportColors;
  // The report as the builder made it for this window.
  std::optional<clsReports::Request> mRequest;
  // The failure last shown, so a redraw that fails alike (every step of a
  // resize) does not show it again.
  QString mShownFailure;
};
