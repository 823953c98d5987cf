#pragma once

#include "reports/clsReportObject.h"

// The page break: a marker the pagination starts a new page with, unless it
// is the first item of the body. It draws nothing and takes no room.
class clsReportPageBreak : public clsReportObject {};
