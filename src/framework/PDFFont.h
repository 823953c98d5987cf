#pragma once

#include <QString>
#include <array>

struct _HPDF_Dict_Rec;

// A standard font of a PDF document and its metrics, in thousandths of the
// font size. A handle: the document owns the font and its metrics.
class PDFFont {
public:
  // What measuring needs, read from the library once per font: the advance
  // of each WinAnsi byte and the vertical metrics.
  struct Metrics {
    std::array<qint32, 256> Widths{};
    double Ascent = 0;
    double Descent = 0;
    double BoxTop = 0;
    double BoxBottom = 0;
  };

  PDFFont() = default;
  PDFFont(_HPDF_Dict_Rec* font, QString name, const Metrics* metrics)
      : mFont(font), mMetrics(metrics), mName(std::move(name)) {}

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
  const Metrics& Measures() const;

  _HPDF_Dict_Rec* mFont = nullptr;
  const Metrics* mMetrics = nullptr;
  QString mName;
};
