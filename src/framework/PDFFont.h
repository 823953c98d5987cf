#pragma once

#include <QString>

struct _HPDF_Dict_Rec;

// A standard font of a PDF document and its metrics, in thousandths of the
// font size. A handle: the document owns the font.
class PDFFont {
public:
  PDFFont() = default;
  PDFFont(_HPDF_Dict_Rec* font, QString name) : mFont(font), mName(std::move(name)) {}

  QString Name() const { return mName; }
  bool IsNull() const { return mFont == nullptr; }

  // The advance of the text as the document writes it (WinAnsi, unmappable
  // characters as "?").
  double TextWidth(const QString& text) const;
  // Above the baseline; Descent is below it and negative.
  double Ascent() const;
  double Descent() const;
  double BoxTop() const;
  double BoxBottom() const;

  _HPDF_Dict_Rec* Handle() const { return mFont; }

private:
  _HPDF_Dict_Rec* mFont = nullptr;
  QString mName;
};
