#pragma once

#include <QProxyStyle>

// The platform's style, with the menu bar's and tool bar's extension icons
// read from Qt's own PNG pictures as PNG: Qt's way asks every image plugin
// about them first, loading each plugin at the program's start. A scroll
// bar's thumb is drawn darker than its track: Qt's Fusion style draws it
// lighter, so that a list shown from its first row reads as one scrolled to
// its end.
class ProgramStyle : public QProxyStyle {
public:
  ProgramStyle() = default;
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
};
