#pragma once

#include "ui/baseWindow.h"

// The meal templates window: an empty document window, kept where the user
// last left it.
class frmMealTemplates : public baseWindow {
  Q_OBJECT
public:
  frmMealTemplates();
  ~frmMealTemplates() override;

  QString Name() const override { return QStringLiteral("frmMealTemplates"); }
};
