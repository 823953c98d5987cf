#pragma once

#include "reports/clsReportFont.h"
#include "reports/clsReportObject.h"

#include <QString>

// One line of text at a free place on the page: Left and Top in points
// from the surface's origin (not the print area), Top the top of the line.
// Its alignment codes are its own: 1 centres and 2 right-aligns the text
// in a box Width points wide, anything else leaves it at Left. It takes no
// room in the flow and leaves CurrentTop alone; an empty text draws
// nothing. Without a font of its own it draws in the page's font and
// colour.
class clsReportFloatingText : public clsReportObject {
public:
  // A clone of the font is kept; none leaves the text without one.
  clsReportFloatingText(const QString& text, qint64 left, qint64 top, qint64 width, qint64 align,
                        const clsReportFontRef& font);

  QString Text;
  qint64 Left = 0;
  qint64 Top = 0;
  // Points.
  qint64 Width = -1;
  qint64 Align = 0;  // 1 centre, 2 right, other left

  // A new clone of the font; none when it has none.
  clsReportFontRef TextFont() const;
  // Keeps a clone; none clears the font.
  void SetTextFont(const clsReportFontRef& font);

  void Draw(clsReport& report, qint64 page) override;

protected:
  void UseFont(clsReport& report, bool withColour);

private:
  clsReportFontRef mTextFont;
};
