#pragma once

#include "maintenance/clsDatabaseCheck.h"

// The whole passes the start-up's meal checks leave on a big table (the
// first start after an upgrade, or after a backup from before the file
// recorded the meal days written to is restored): the copies of meal
// items and the notes of meals without items, run once the first window
// is shown, behind the same progress window.
class clsPostLaunchMealCheck : public clsDatabaseCheck {
public:
  ~clsPostLaunchMealCheck() override;
  void RunCheck() override;
};
