#pragma once

#include "framework/NullableDate.h"
#include "framework/Picture.h"
#include "framework/PrinterSetup.h"
#include "reports/AbstractGraphics.h"
#include "reports/clsReportFont.h"
#include "reports/clsReportObject.h"

#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class clsReportRow;

// A report document: items in five sections, laid out on pages for one
// drawing surface and drawn page by page on screen pictures, the printer or
// a PDF document.
//
// Lengths are drawing units: points times ScalingFactor (1 for printing and
// PDF, the preview's own factor otherwise); margins alone are inches.
// Builders add items and may keep changing them until the document is
// prepared. Prepare lays the body out for a surface; DrawPage then draws any
// page with the report header on the first, the page header and footer on
// every page and the report footer at the bottom of the last.
class clsReport {
public:
  using Items = std::vector<clsReportObjectRef>;

  // Section codes of CurrentSection.
  enum Section : qint64 {
    SectionReportHeader = 0,
    SectionPageHeader,
    SectionBody,
    SectionPageFooter,
    SectionReportFooter
  };

  clsReport();
  ~clsReport();

  Items ReportHeader;
  Items PageHeader;
  Items Body;
  Items PageFooter;
  Items ReportFooter;
  // The print area of the last layout.
  qint64 PrintTop = 0;
  qint64 PrintLeft = 0;
  qint64 PrintHeight = 0;
  qint64 PrintWidth = 0;
  // For each page on which a new run of body items begins, and each page a
  // multi-page item continues onto, the body index of its first item.
  QMap<qint64, qint64> PageIndexes;
  qint64 PageCount = 0;
  // Where the next item draws while a page is drawn.
  qint64 CurrentTop = 0;
  // The surface being measured or drawn on; items use nothing else.
  AbstractGraphicsRef Page;
  double MarginTop = 0;
  double MarginLeft = 0;
  double MarginRight = 0;
  double MarginBottom = 0;
  qint64 CurrentSection = SectionReportHeader;
  // Shared, not copied: the building operations change it in place.
  clsReportFontRef DefaultFont;
  QColor DefaultBackColor = Qt::black;
  qint64 DefaultAlignment = 0;  // 0 left, 1 right, 2 centre
  qint64 ScalingFactor = 1;
  // Section heights of the last layout.
  qint64 hReportHeader = 0;
  qint64 hPageHeader = 0;
  qint64 hPageFooter = 0;
  qint64 hReportFooter = 0;
  // Printing asks for landscape paper; PDF pages default to the paper
  // turned.
  bool Landscape = false;
  // The row whose width caps row backgrounds and rules, when set.
  std::shared_ptr<clsReportRow> CapRowWidthOn;

  // The title, as the preview shows it and proposes it as the PDF's name;
  // stored with the edition's product name and support details in place.
  QString Caption() const { return mCaption; }
  void SetCaption(const QString& text);

  // The name a saved copy of the document is proposed under, without its
  // ending: the name given to it (an invoice's), else the client, the
  // reports it holds and the first day they cover ("Lopez Maria - Grocery
  // List 2024-01-01"), else its caption.
  QString FileTitle() const;
  void SetFileTitle(const QString& title) { mFileTitle = title; }
  // Notes a report appended to the document, of that client (empty for none)
  // from that day (today for one of no period), for FileTitle.
  void NoteFileReport(const QString& client, const QString& report, const NullableDate& day);

  // ---- sections ----
  void MakeReportHeader() { CurrentSection = SectionReportHeader; }
  void MakePageHeader() { CurrentSection = SectionPageHeader; }
  void MakePage() { CurrentSection = SectionBody; }
  void MakePageFooter() { CurrentSection = SectionPageFooter; }
  void MakeReportFooter() { CurrentSection = SectionReportFooter; }
  // Appends to the current section, unchecked; an item for a section code
  // outside 0 to 4 is dropped.
  void AddItem(clsReportObjectRef item);
  // Continues in the body when the body already holds items; otherwise the
  // current section stays.
  void NewReportSection();
  // The border wish of the body item after this one; False for the last
  // item and for an item not in the body.
  bool DoesNextItemUseBorder(const clsReportObject* item) const;

  // ---- building ----
  // Each operation makes one item and appends it through AddItem, so it
  // lands in the current section (or nowhere for a section code outside 0
  // to 4). Sizes and positions are points; the items scale them. Items keep
  // clones of the fonts they are given; the operations copy nothing else.
  //
  // A row of text cells by its column specification (see
  // clsReportRow::SetupCells), returned so that the caller can still change
  // its cells.
  std::shared_ptr<clsReportRow> AddRow(const clsReportFontRef& font, const QColor& backColor, const QString& columnSpec,
                                       const QString& texts, bool wrap);
  // AddRow framed by grid lines 1 point wide in gridColor, with text cells
  // padded by 2.
  std::shared_ptr<clsReportRow> AddGridRow(const clsReportFontRef& font, const QColor& backColor,
                                           const QColor& gridColor, const QString& columnSpec, const QString& texts,
                                           bool wrap);
  // count blank one-line rows ("<1", " "); nothing for a count below 1.
  void AddRowSpace(const clsReportFontRef& font, const QColor& backColor, qint64 count);
  // Text in a copy of font, or of DefaultFont when none is given; an empty
  // text becomes one blank. multiPage: a paragraph that flows over pages;
  // otherwise one unwrapped row in DefaultBackColor aligned by
  // DefaultAlignment ("<1", ">1", "^1"; another code gives an empty
  // specification, a column of width 0 that shows nothing), which is
  // returned (none for a paragraph). Without any font the nil-object error
  // is raised.
  std::shared_ptr<clsReportRow> SetParagraph(bool multiPage, const clsReportFontRef& font, const QString& text);
  // Change DefaultFont in place, and so every item later given it
  // uncopied; without a DefaultFont they raise the nil-object error.
  void SetFontSize(qint64 size);
  void SetFontBold(bool bold);
  void SetFontItalic(bool italic);
  void SetFontColor(const QColor& color);
  // DefaultAlignment, unchecked: 0 left, 1 right, 2 centre.
  void SetTextAlign(qint64 code);
  // A picture at its own size (clsReportPicture), by image store name
  // ("logo": the report logo) or given.
  void AddPicture(qint64 top, qint64 left, const QString& name, bool floating);
  void AddPicture(qint64 top, qint64 left, const PictureRef& picture, bool floating);
  // A picture of width x height points: width first here.
  void AddPicture(const QString& name, bool floating, qint64 top, qint64 left, qint64 width, qint64 height);
  void AddPicture(const PictureRef& picture, bool floating, qint64 top, qint64 left, qint64 width, qint64 height);
  // A rule 1 point of light grey (clsReportRowLine), or height points of
  // color.
  void AddLine();
  void AddLine(qint64 height, const QColor& color);
  void AddPageBreak();
  // A row of its own holding one full-width rectangle cell
  // (clsReportRowRect): margins and width are shares of the column.
  void AddRowRect(const QColor& fillColor, double leftMargin, double rightMargin, double rectWidth, qint64 height);
  // Free text (clsReportFloatingText) whose given place moves 18 points up
  // and 18 left; align is the floating text's own (1 centre, 2 right,
  // other left). Without a font the DefaultFont itself is handed over
  // (and cloned there), or none when there is none.
  void AddFloatingText(const QString& text, qint64 left, qint64 top, qint64 width, qint64 align,
                       const clsReportFontRef& font);
  // The width of row bands and rules: CapRowWidthOn's final width when it
  // is set (in any section or none), otherwise PrintWidth.
  qint64 CapRowWidth();

  // ---- layout and pages ----
  // Lays the body out on pages for the area of height x width at (left,
  // top) of the surface, less the margins, measuring every item once on g.
  // Raises -1 when an item does not fit on an otherwise empty page.
  void Prepare(const AbstractGraphicsRef& g, qint64 top, qint64 left, qint64 height, qint64 width);
  qint64 GetPageCount() const { return PageCount; }
  qint64 GetHeight(const Items& items);
  // The body items drawn on the page, in order; empty for a page without
  // body items.
  Items GetPageItems(qint64 page) const;
  // Draws one page of the last layout on g, which the caller has cleared.
  void DrawPage(const AbstractGraphicsRef& g, qint64 page);
  void DrawItems(const Items& items, qint64 page);
  // The body height of a full page, and what is left of it below CurrentTop.
  qint64 GetNetPageHeight() const { return PrintHeight - hPageHeader - hPageFooter; }
  qint64 GetNetRemainingPageHeight() const { return PrintHeight - CurrentTop - hPageFooter; }

  // ---- output ----
  // Prints the pages chosen in the system print dialog (showDialog), or all
  // pages on the current printer, with the set-up turned to the document's
  // orientation and, unless it names a paper, on the user's paper
  // (PaperSize), behind a progress window whose Cancel stops before the
  // next page. Failures are shown, never raised.
  void Print(bool showDialog, std::optional<PrinterSetup> setup = std::nullopt);
  // Writes the document as a PDF file of pages width x height points (the
  // user's paper, PaperSize, turned for a landscape document, where a size
  // is below 1),
  // behind a progress window. A Cancel or a failure leaves no file and an
  // existing file untouched; failures are shown, never raised. A folder or
  // an empty path writes nothing.
  void SavePDF(const QString& path, qint64 width = 0, qint64 height = 0);

private:
  Items* SectionItems(qint64 section);
  qint64 MarginUnits(double inches) const;
  [[noreturn]] static void ThrowPageTooSmall();
  // Places the multi-page body item i from the current page on; fill is the
  // height taken on the current page, before and after.
  void PlaceMultiPageItem(qint64 index, qint64& fill);

  QString mCaption;
  QString mFileTitle;
  QString mFileClient;
  QStringList mFileReports;
  NullableDate mFileDay;
};
