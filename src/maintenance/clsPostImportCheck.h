#pragma once

#include "maintenance/clsDatabaseCheck.h"

// The shorter health check after a transfer-file import: the 8 checks that
// imported foods, meals and recipes can need.
class clsPostImportCheck : public clsDatabaseCheck {
public:
  ~clsPostImportCheck() override;
  void RunCheck() override;
};
