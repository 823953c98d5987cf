#pragma once

#include "ui/baseWindow.h"

class Label;
class MouseLabel;
class QTabWidget;
class xPushButton;

// How to reach technical support: the brand's telephone number, its e-mail
// address (a click writes a new message) and, for the product's own brand,
// the tutorials page (a click opens it). Modal; one per request.
class frmTechSupport : public baseWindow {
  Q_OBJECT
public:
  frmTechSupport();

  QString Name() const override { return QStringLiteral("frmTechSupport"); }

  // The tutorials page, without and with its scheme.
  static QString TutorialsAddress();
  static QString TutorialsUrl() { return QStringLiteral("http://") + TutorialsAddress(); }

  void cnEmail_MouseUp();
  void cnTutorials_MouseUp();
  void cmdClose_Action();

  QTabWidget* TabPanel1 = nullptr;
  Label* cnPhone = nullptr;
  MouseLabel* cnEmail = nullptr;
  MouseLabel* cnTutorials = nullptr;
  xPushButton* cmdClose = nullptr;

protected:
  void OnOpen() override;
};
