#pragma once

#include "ui/baseWindow.h"

class Label;
class MouseLabel;
class xPushButton;

// The about box: product name, version and architecture, and the legal
// notice. A click on the version line shows the build number and the
// regions of the region file and of the database in its place.
class frmAbout : public baseWindow {
  Q_OBJECT
public:
  frmAbout();

  QString Name() const override { return QStringLiteral("frmAbout"); }

  // The legal notice of the brand; empty for an unknown brand.
  static QString NoticeText();
  // The short version line and the line of support facts.
  static QString VersionLine();
  static QString SupportLine();

  bool lblVersion_MouseDown(int x, int y);
  void cmdClose_Action();

  MouseLabel* lblVersion = nullptr;
  xPushButton* cmdClose = nullptr;
  Label* lblNotice = nullptr;

protected:
  void OnOpen() override;
};
