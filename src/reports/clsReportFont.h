#pragma once

#include <QColor>
#include <QString>
#include <memory>

class AbstractGraphics;
class clsReportFont;
using clsReportFontRef = std::shared_ptr<clsReportFont>;

// The font of a piece of report text. Fonts are values: every item, cell
// and chart keeps its own clone of a font it is given and hands out clones,
// so a caller's later change never reaches the report. Nothing checks the
// values; an empty name or a size of 0 is kept as it is.
class clsReportFont {
public:
  // "System", size 0, black, no styles.
  clsReportFont() = default;
  clsReportFont(const QString& name, qint64 size, const QColor& foreColor, bool bold, bool italic, bool underline);

  QString Name = QStringLiteral("System");
  qint64 Size = 0;  // points before scaling
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  QColor ForeColor = Qt::black;

  // Sets family, size times scale, bold, italic and underline on the
  // surface, and the colour only with setColor (measuring leaves the
  // surface's colour alone). A missing surface raises the nil-object error.
  void Use(AbstractGraphics* g, qint64 scale, bool setColor) const;
  clsReportFontRef Clone() const;
};
