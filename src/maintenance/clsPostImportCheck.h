#pragma once

#include "maintenance/clsDatabaseCheck.h"

// The shorter health check after a transfer-file import: the 8 checks that
// imported foods, meals and recipes can need. Notes whose meal is gone are
// left to the next start, which the record of meal days tells where to
// look.
class clsPostImportCheck : public clsDatabaseCheck {
public:
  ~clsPostImportCheck() override;
  void RunCheck() override;
  bool SettlesNoteDays() const override { return true; }
};
