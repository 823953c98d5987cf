#pragma once

#include <QProxyStyle>

// The platform's style, with the menu bar's and tool bar's extension icons
// read from Qt's own PNG pictures as PNG: Qt's way asks every image plugin
// about them first, loading each plugin at the program's start.
class ProgramStyle : public QProxyStyle {
public:
  ProgramStyle() = default;
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};
