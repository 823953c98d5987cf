#include "framework/PDFFont.h"

#include "core/RuntimeException.h"
#include "framework/TextEncoding.h"

#include <hpdf.h>

double PDFFont::TextWidth(const QString& text) const {
  const QByteArray bytes = TextEncoding::ToWindows1252(text);
  if (bytes.isEmpty()) return 0;
  const HPDF_TextWidth width = HPDF_Font_TextWidth(NotNil(mFont), reinterpret_cast<const HPDF_BYTE*>(bytes.constData()),
                                                   HPDF_UINT(bytes.size()));
  return double(width.width);
}

double PDFFont::Ascent() const { return double(HPDF_Font_GetAscent(NotNil(mFont))); }

double PDFFont::Descent() const { return double(HPDF_Font_GetDescent(NotNil(mFont))); }

double PDFFont::BoxTop() const { return double(HPDF_Font_GetBBox(NotNil(mFont)).top); }

double PDFFont::BoxBottom() const { return double(HPDF_Font_GetBBox(NotNil(mFont)).bottom); }
