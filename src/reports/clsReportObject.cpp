#include "reports/clsReportObject.h"

clsReportObject::~clsReportObject() = default;

void clsReportObject::Draw(clsReport&, qint64) {}

qint64 clsReportObject::GetReportHeight(clsReport&) { return 0; }

bool clsReportObject::IsMultiPageObject() { return false; }

void clsReportObject::ResetPages() {}

qint64 clsReportObject::PreparePages(clsReport&, qint64, qint64, qint64&) { return 0; }

bool clsReportObject::UseBorder() { return false; }
