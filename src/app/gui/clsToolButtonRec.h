#pragma once

#include "framework/Picture.h"

#include <QString>

// One button of the toolbar's master list.
class clsToolButtonRec {
public:
  QString Name;
  PictureRef Icon;
  QString HelpTag;
  bool IsSeparator = false;
  bool Enabled = true;
  bool Visible = true;
};
