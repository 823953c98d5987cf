#pragma once

#include "maintenance/clsDatabaseCheck.h"

// The health check of every start-up: 33 checks and one-time patches in a
// fixed order (a patch may read what one before it stored). A whole pass of
// the meal checks over a big table is left to clsPostLaunchMealCheck, once
// the first window is shown.
class clsPostLaunchCheck : public clsDatabaseCheck {
public:
  ~clsPostLaunchCheck() override;
  void RunCheck() override;
  bool DefersWholeMealPasses() const override { return true; }
};
