#include "nutrition/gui/frmMealTemplates.h"

#include <QColor>

frmMealTemplates::frmMealTemplates() : baseWindow(FrameDocument) {
  SetTitle(QStringLiteral("Untitled"));
  SetResizeable(false);
  SetBounds(Left(), Top(), 300, 300);
  SetBackColor(QColor(247, 247, 247));
}

frmMealTemplates::~frmMealTemplates() = default;
