#pragma once

#include "framework/PDFFont.h"
#include "framework/PDFPage.h"
#include "framework/TextMeasure.h"
#include "reports/AbstractGraphics.h"

#include <QHash>
#include <QImage>
#include <map>
#include <memory>
#include <optional>

class PDFDocument;
struct _HPDF_Dict_Rec;

// The drawing surface that writes the pages of a PDF document, in points
// from the top left of the page. Text is set in the TrueType typeface its
// family maps to (Typefaces: Helvetica is Liberation Sans, any family that
// maps to nothing too), embedded in the file, and measured, cut and wrapped
// as the screen and the printer measure it (TextMeasure over a picture), so
// a report has the same lines and pages on every output. Font, colour and
// pen settings only store state; each drawing operation writes to the page
// those of them the page does not hold already.
class PDFGraphics : public AbstractGraphics {
public:
  // A document whose first page, of the size in points, is current.
  PDFGraphics(qint64 width, qint64 height);
  ~PDFGraphics() override;

  // Writes the document with every page drawn so far; False, writing
  // nothing, when the path is a folder. An existing file is replaced only
  // once the new one is complete. A failure raises a RuntimeException.
  bool SavePDF(const QString& path);
  // The name of the embedded font for the family and the bold and italic
  // settings ("LiberationSans-Bold"); raises when its file is missing.
  QString FontNameWithStyle();
  qint64 PageCount() const;

  void ClearRect(qint64 x, qint64 y, qint64 width, qint64 height) override;
  void DrawLine(qint64 x1, qint64 y1, qint64 x2, qint64 y2) override;
  void DrawOval(qint64 x, qint64 y, qint64 width, qint64 height) override;
  void DrawRect(qint64 x, qint64 y, qint64 width, qint64 height) override;
  void DrawRoundRect(qint64 x, qint64 y, qint64 width, qint64 height, qint64 arcWidth, qint64 arcHeight) override;
  void FillOval(qint64 x, qint64 y, qint64 width, qint64 height) override;
  void FillRect(qint64 x, qint64 y, qint64 width, qint64 height) override;
  void FillRoundRect(qint64 x, qint64 y, qint64 width, qint64 height, qint64 arcWidth, qint64 arcHeight) override;
  // The outline runs from the first point to the last and is not closed;
  // fewer than two points draw nothing.
  void DrawPolygon(const QList<qint64>& points) override;
  void FillPolygon(const QList<qint64>& points) override;
  void DrawPolygon(const QList<double>& points) override;
  void DrawPolygon(const QList<float>& points) override;
  void FillPolygon(const QList<double>& points) override;
  void FillPolygon(const QList<float>& points) override;

  void DrawPicture(const PictureRef& picture, qint64 x, qint64 y, qint64 width, qint64 height, qint64 sourceX,
                   qint64 sourceY, qint64 sourceWidth, qint64 sourceHeight) override;

  // Condensed text too wide for wrapWidth is cut with "…" as the screen
  // cuts it; blanks it starts with are kept.
  void DrawString(const QString& text, qint64 x, qint64 y, qint64 wrapWidth, bool condense) override;
  // Lines break at words as the screen breaks them, each aligned in the
  // width, one line height apart, and stop at the bottom of the page.
  void DrawTextAligned(const QString& text, qint64 x, qint64 top, qint64 width, qint64 align) override;
  QString FittedText(const QString& text, qint64 width) override;
  // The measures of the screen and the printer: truncated to whole points.
  qint64 StringHeight(const QString& text, qint64 wrapWidth) override;
  double StringWidth(const QString& text) override;
  qint64 TextAscent() override;
  qint64 TextHeight() override;

  void NextPage() override;
  qint64 Width() override;
  qint64 Height() override;

  QColor ForeColor() override;
  void SetForeColor(const QColor& color) override;
  QString TextFont() override;
  void SetTextFont(const QString& name) override;
  qint64 TextSize() override;
  void SetTextSize(qint64 size) override;
  bool Bold() override;
  void SetBold(bool bold) override;
  bool Italic() override;
  void SetItalic(bool italic) override;
  bool Underline() override;
  void SetUnderline(bool underline) override;
  qint64 PenWidth() override;
  void SetPenWidth(qint64 width) override;
  qint64 PenHeight() override;
  void SetPenHeight(qint64 height) override;
  void SetTextUnit(qint64 unit) override;

private:
  PDFPage& CurrentPage();
  // The font of the family and style, looked up again only once one of
  // them has changed.
  const PDFFont& CurrentFont();
  // A font state's measures, with what a report asks of them again and
  // again (the same texts, the line metrics) kept.
  struct MeasuredFont {
    MeasuredFont(const QFont& font, const QPaintDevice* device);
    double Width(const QString& text);
    TextMeasure Measure;
    double Ascent;
    double LineHeight;
    QHash<QString, double> Widths;
  };
  // The measures of the current font state; each state's are made once per
  // document and looked up again when the state comes back.
  MeasuredFont& Measured();
  const TextMeasure& Measure() { return Measured().Measure; }
  // The page's fill colour, its font and size, its stroke settings: each
  // written only when the page holds another.
  void PageUseFill(const QColor& color);
  void PageRefreshFont();
  void PageRefreshStroke();
  // One line with its baseline at y, unwrapped, underlined when the font
  // is.
  void DrawStringLine(const QString& text, qint64 x, qint64 y);
  // Text word-wrapped to the width and aligned in it, the first baseline at
  // y.
  void DrawTextBox(const QString& text, qint64 x, qint64 y, qint64 width, qint64 align);
  void Polygon(const QList<float>& points, bool fill);
  // The size text is set in: the text size, or 12 points for a size of 0
  // or less.
  double FontSize() const;

  // What the current page's graphics state holds; nothing is known of a
  // new page. Nothing is drawn inside a saved state that it would outlive.
  struct PageState {
    std::optional<QRgb> Fill;
    std::optional<QRgb> Stroke;
    std::optional<qint64> LineWidth;
    bool LineStyle = false;  // butt caps and mitred joins
    _HPDF_Dict_Rec* Font = nullptr;
    double FontSize = 0;
  };

  std::unique_ptr<PDFDocument> Document;
  std::optional<PDFPage> Page;
  PageState mPageState;
  std::optional<PDFFont> mFont;
  // The picture text is measured on, as the screen measures it.
  QImage mBuffer{1, 1, QImage::Format_RGB32};
  std::map<QString, MeasuredFont> mMeasures;
  MeasuredFont* mMeasured = nullptr;
  qint64 PageHeight = 0;
  qint64 PageWidth = 0;
  bool mFontBold = false;
  bool mFontItalic = false;
  QColor mForeColor = Qt::black;
  qint64 mLineWidth = 1;
  QString mFontName;
  qint64 mFontSize = 12;
  bool mFontUnderline = false;
};
