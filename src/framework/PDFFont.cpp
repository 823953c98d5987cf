#include "framework/PDFFont.h"

#include "core/RuntimeException.h"
#include "framework/TextEncoding.h"

const PDFFont::Metrics& PDFFont::Measures() const { return *NotNil(mMetrics); }

double PDFFont::TextWidth(const QString& text) const {
  // The sum of the bytes' advances is what the library answers for the
  // encoded text, without encoding it first.
  const auto& widths = Measures().Widths;
  qint64 width = 0;
  TextEncoding::ForEachWindows1252Byte(text, [&](char byte) { width += widths[quint8(byte)]; });
  return double(width);
}

double PDFFont::Ascent() const { return Measures().Ascent; }

double PDFFont::Descent() const { return Measures().Descent; }

double PDFFont::BoxTop() const { return Measures().BoxTop; }

double PDFFont::BoxBottom() const { return Measures().BoxBottom; }
