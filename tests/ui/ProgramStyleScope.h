#pragma once

#include "framework/gui/ProgramStyle.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

// The program's style on the application for the scope, as the program
// starts with it; the style before it comes back after.
class ProgramStyleScope {
public:
  ProgramStyleScope() : mPrevious(QApplication::style()->name()) { QApplication::setStyle(new ProgramStyle); }
  ~ProgramStyleScope() { QApplication::setStyle(QStyleFactory::create(mPrevious)); }

private:
  QString mPrevious;
};
