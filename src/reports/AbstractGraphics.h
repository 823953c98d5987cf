#pragma once

#include <QString>

// The drawing surface of reports and charts, over a screen, picture or
// printer context or a PDF page. Only its text measurement is here so far;
// the report engine gives it its surfaces and drawing.
class AbstractGraphics {
public:
  virtual ~AbstractGraphics() = default;

  // The width of the text in the surface's current font, in its units.
  virtual double StringWidth(const QString& text) = 0;
};
