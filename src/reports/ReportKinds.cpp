#include "reports/ReportKinds.h"

#include "core/ProgramEnums.h"
#include "core/RuntimeException.h"

namespace {

using R = basMain::ReportTypeEnum;

QStringList MealPlanParts() {
  return {QStringLiteral("Header"),     QStringLiteral("Client Name"),    QStringLiteral("Date Range"),
          QStringLiteral("Day Number"), QStringLiteral("Section Header"), QStringLiteral("Section Line")};
}

QStringList GroceryListParts() {
  return {QStringLiteral("Header"), QStringLiteral("Client Name"), QStringLiteral("Date Range"),
          QStringLiteral("Section Header")};
}

}  // namespace

ReportKinds::ReportKinds() {
  const auto add = [this](R kind, const char* title, const char* name, bool showsOptions,
                          const QString& scheme = QString(), const QStringList& parts = {}) {
    const qint64 number = qint64(kind);
    mKinds[number] =
        Kind{number, QString::fromLatin1(title), QString::fromLatin1(name), showsOptions, scheme, parts, {}};
  };
  // The reports without a period need no options.
  add(R::CaloricBudget, "The Calorie Tracking report", "Calorie Tracking", true);
  add(R::NutrientSummaryProfile, "The Nutrient Summary Profile", "Nutrient Summary Profile", true);
  add(R::MealPlanner, "The Meal Planner report", "Meal Planner", true, QStringLiteral("Meal Planner"), MealPlanParts());
  add(R::MealDetails, "The Meal Details report", "Meal Details", true);
  add(R::DietaryAnalysis, "The Dietary Analysis report", "Dietary Analysis", true, QStringLiteral("Dietary Analysis"),
      MealPlanParts());
  add(R::BodyProfile, "The Body Profile report", "Body Profile", true);
  add(R::BodyComposition, "The Body Composition report", "Body Composition", true);
  add(R::BodyMeasurements, "The Body Measurements report", "Body Measurements", true);
  add(R::GroceryList, "The Grocery List", "Grocery List", true, QStringLiteral("Grocery List"), GroceryListParts());
  add(R::ClientProfile, "The User Profile report", "User Profile", false);
  add(R::ClientNotes, "The User Notes report", "User Notes", false);
  add(R::Exercise, "The Exercise report", "Exercise", true);
  add(R::ClientHealthSummary, "The Client Health Summary", "Client Health Summary", false);
  add(R::FAMHistory, "The Fitness Assessment History report", "Fitness Assessment History", true);
  add(R::FAMComparison, "The Fitness Assessment Comparison report", "Fitness Assessment Comparison", true);
  add(R::VitaminsMinerals, "The Vitamins and Minerals report", "Vitamins and Minerals", true);
  add(R::ScaleSheet, "The Body Composition Summary", "Body Composition Summary", false);
  add(R::RmrSheet, "The RMR Energy Balance report", "RMR Energy Balance", false);
}

ReportKinds ReportKinds::Program() {
  ReportKinds kinds;
  AddClientReportBuilders(kinds);
  AddClientProfileReportBuilders(kinds);
  AddMealPlanReportBuilders(kinds);
  AddMealDetailsReportBuilders(kinds);
  AddGroceryListReportBuilders(kinds);
  AddCaloricBudgetReportBuilders(kinds);
  AddNutrientReportBuilders(kinds);
  AddBodyReportBuilders(kinds);
  AddFitnessReportBuilders(kinds);
  return kinds;
}

QList<qint64> ReportKinds::Numbers() const {
  QList<qint64> numbers;
  for (const auto& [number, kind] : mKinds) numbers << number;
  return numbers;
}

const ReportKinds::Kind* ReportKinds::Find(qint64 number) const {
  const auto found = mKinds.find(number);
  return found == mKinds.end() ? nullptr : &found->second;
}

void ReportKinds::SetBuilder(qint64 number, Builder build) {
  const auto found = mKinds.find(number);
  if (found == mKinds.end()) throw OutOfBoundsException();
  found->second.Build = std::move(build);
}
