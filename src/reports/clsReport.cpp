#include "reports/clsReport.h"

#include "core/DateExt.h"
#include "core/MessageStrings.h"

clsReport::clsReport() = default;

clsReport::~clsReport() = default;

void clsReport::SetCaption(const QString& text) { mCaption = MessageStrings::PrepareUiString(text); }

void clsReport::NoteFileReport(const QString& client, const QString& report, const NullableDate& day) {
  if (mFileReports.isEmpty()) {
    mFileClient = client;
    mFileDay = day.IsNil() ? NullableDate::Now() : day;
  }
  if (!mFileReports.contains(report)) mFileReports << report;
}

QString clsReport::FileTitle() const {
  if (!mFileTitle.isEmpty()) return mFileTitle;
  if (mFileReports.isEmpty()) return mCaption;
  QString title = mFileClient.trimmed().isEmpty() ? QString() : mFileClient.trimmed() + QStringLiteral(" - ");
  return title + mFileReports.join(QStringLiteral(", ")) + u' ' +
         DateExt::FileSafeYearMonthDay(mFileDay, QStringLiteral("-"));
}

clsReport::Items* clsReport::SectionItems(qint64 section) {
  switch (section) {
    case SectionReportHeader: return &ReportHeader;
    case SectionPageHeader: return &PageHeader;
    case SectionBody: return &Body;
    case SectionPageFooter: return &PageFooter;
    case SectionReportFooter: return &ReportFooter;
    default: return nullptr;
  }
}

void clsReport::AddItem(clsReportObjectRef item) {
  if (Items* items = SectionItems(CurrentSection)) items->push_back(std::move(item));
}

void clsReport::NewReportSection() {
  if (!Body.empty()) MakePage();
}

bool clsReport::DoesNextItemUseBorder(const clsReportObject* item) const {
  for (std::size_t i = 0; i + 1 < Body.size(); ++i) {
    if (Body[i].get() == item) return Body[i + 1] && Body[i + 1]->UseBorder();
  }
  return false;
}
