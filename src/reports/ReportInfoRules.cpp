#include "reports/ReportInfoRules.h"

#include "clients/clsUser.h"
#include "core/ProgramEnums.h"
#include "core/Universals_Dates.h"

namespace ReportInfoRules {

Layout LayoutOf(qint64 reportType) {
  using R = basMain::ReportTypeEnum;
  const auto report = [](const char* title, bool hideMealDates = false) {
    return Layout{QString::fromLatin1(title), false, true, hideMealDates};
  };
  switch (R(reportType)) {
    case R::CaloricBudget: return report("Caloric Budget Summary");
    case R::NutrientSummaryProfile: return report("Nutrient Analysis");
    case R::MealPlanner: return report("Meal Planner", true);
    case R::MealDetails: return report("Meal Details");
    case R::DietaryAnalysis: return report("Dietary Analysis");
    case R::BodyProfile: return report("Body Profiles");
    case R::BodyComposition: return Layout{QStringLiteral("Body Composition"), true, false, false};
    case R::BodyMeasurements: return Layout{QStringLiteral("Body Measurements"), true, false, false};
    case R::GroceryList: return report("Grocery List");
    case R::ClientProfile: return report("User Profile");
    case R::ClientNotes: return report("User Notes");
    case R::Exercise: return report("Exercise");
    default: return Layout{};
  }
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
