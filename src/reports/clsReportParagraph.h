#pragma once

#include "reports/clsReportFont.h"
#include "reports/clsReportObject.h"

#include <QMap>
#include <QString>
#include <QStringList>

// Running text that flows over pages: word-wrapped to the document's
// PrintWidth, one TextHeight per line, every line left-aligned at
// PrintLeft. The pagination splits it with PreparePages; each page then
// draws the lines that fell on it (none on a start page that took no
// line). CR, LF and CR LF in the text are hard line breaks; a blank line
// takes its full height. Lines are counted and drawn with the same word
// wrap, so the room reserved is the room drawn.
//
// Set Text and TextFont after creating it; without a font of its own it
// measures and draws in the font the page has.
class clsReportParagraph : public clsReportObject {
public:
  QString Text;

  // A new clone of the paragraph's font; none when it has none.
  clsReportFontRef TextFont() const;
  // Keeps a clone; none clears the font.
  void SetTextFont(const clsReportFontRef& font);

  // Draws the page's lines from CurrentTop on and moves CurrentTop past
  // them; a page without lines (or a paragraph never split) draws nothing
  // and leaves CurrentTop alone.
  void Draw(clsReport& report, qint64 page) override;
  // The whole paragraph's height on an unlimited page; touches no split.
  qint64 GetReportHeight(clsReport& report) override;
  bool IsMultiPageObject() override;
  // Splits the text into lines and the lines over pages from startPage:
  // the start page takes trunc(remaining / line height) lines when more
  // than one line height is free there, else none; every further page
  // trunc(pageHeight / line height), and at least one, so a line taller
  // than a page still takes a page of its own and the split ends. Returns
  // the pages from startPage to the last with a line, startPage included,
  // and sets remaining to pageHeight less the lines on that last page.
  qint64 PreparePages(clsReport& report, qint64 startPage, qint64 pageHeight, qint64& remaining) override;
  // The lines drawn on the page, in order; empty for a page without lines.
  QStringList GetPageItems(qint64 page) const;

protected:
  void UseFont(clsReport& report, bool withColour);

private:
  clsReportFontRef mTextFont;
  // The lines of the last split.
  QStringList mLines;
  // For each page with lines, the index of its first line.
  QMap<qint64, qint64> mPageIndexes;
};
