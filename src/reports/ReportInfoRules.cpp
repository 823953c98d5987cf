#include "reports/ReportInfoRules.h"

#include "clients/clsUser.h"
#include "core/Universals_Dates.h"
#include "reports/ReportKinds.h"

namespace ReportInfoRules {

Layout LayoutOf(qint64 reportType) {
  static const ReportKinds kinds;
  const ReportKinds::Kind* kind = kinds.Find(reportType);
  if (kind == nullptr || kind->OptionsTitle.isEmpty()) return Layout{};
  return Layout{kind->OptionsTitle, kind->OptionsGraph, !kind->OptionsGraph, kind->OptionsHideMealDates};
}

QString Note(const QString& title, const clsUser* client) {
  if (client == nullptr) return QString();
  return title + u' ' + QStringLiteral("Report for") + u' ' + client->LastName + QStringLiteral(", ") +
         client->FirstName;
}

bool AreDatesValid(const NullableDate& start, const NullableDate& end) {
  return Universals::TrimTime(start).TotalSeconds() <= Universals::TrimTime(end).TotalSeconds();
}

}  // namespace ReportInfoRules
