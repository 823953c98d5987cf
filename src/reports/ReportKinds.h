#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class clsReport;
class clsReports;
class clsUser;

// The one table of report kinds. For every report kind the program names
// (basMain::ReportTypeEnum) it holds what the user calls the report, whether
// BuildReport asks for the period and options first, what the options
// dialog shows for it, the colour scheme the report is built under with its
// colour parts, and the builder that appends the report to a document.
//
// The kinds and their settings stand in ReportKinds.cpp; each report family
// attaches the builders of its kinds from its own file, through one adder
// that Program calls, which gives every named kind its builder; a number
// that names no kind builds nothing.
class ReportKinds {
public:
  // The client is the one MakeReport was given (nullptr: none).
  using Builder = std::function<void(clsReports& builder, clsReport& document, const clsUser* client)>;

  struct Kind {
    qint64 Number = 0;
    // What the user calls the report: "The User Notes report".
    QString Title;
    // Its name alone, as a file of it is named: "User Notes".
    QString Name;
    // The options dialog (period, meal-plan options) comes before building.
    bool ShowsOptions = true;
    // The title the options dialog gives the report ("Caloric Budget
    // Summary"); empty for a kind the dialog has no title for, which keeps
    // every choice of the dialog.
    QString OptionsTitle;
    // A graph: the dialog offers Graph alone, without Print and Preview.
    bool OptionsGraph = false;
    // The dialog offers to hide the meal dates.
    bool OptionsHideMealDates = false;
    // The scheme of the report's colour preferences and its parts, in the
    // order the colours window lists them; empty for a report without one.
    QString ColorScheme;
    QStringList ColorParts;
    // Empty until the report's family attaches it.
    Builder Build;
  };

  // Every named kind, without builders.
  ReportKinds();
  // Every named kind with the builders of every report family.
  static ReportKinds Program();

  // The numbers of every named kind, in order.
  QList<qint64> Numbers() const;
  // The kind of that number; nullptr for a number that names none.
  const Kind* Find(qint64 number) const;
  // Attaches the builder of a named kind, replacing any it had; the
  // out-of-bounds error for a number that names no kind.
  void SetBuilder(qint64 number, Builder build);

private:
  std::map<qint64, Kind> mKinds;
};

// ---- the report families, each beside its builders ----
// User notes (clsReports_Notes.cpp).
void AddClientReportBuilders(ReportKinds& kinds);
// Client profile and health summary (clsReports_Client.cpp).
void AddClientProfileReportBuilders(ReportKinds& kinds);
// Meal planner and dietary analysis (clsReports_MealPlan.cpp).
void AddMealPlanReportBuilders(ReportKinds& kinds);
// Meal details (clsReports_MealDetails.cpp).
void AddMealDetailsReportBuilders(ReportKinds& kinds);
// Grocery list (clsReports_Grocery.cpp).
void AddGroceryListReportBuilders(ReportKinds& kinds);
// Calorie tracking (clsReports_CaloricBudget.cpp).
void AddCaloricBudgetReportBuilders(ReportKinds& kinds);
// Nutrient summary profile and vitamins and minerals (clsReports_Nutrients.cpp).
void AddNutrientReportBuilders(ReportKinds& kinds);
// Body composition, body profile, tape measurements and the workout log
// (clsReports_Body.cpp).
void AddBodyReportBuilders(ReportKinds& kinds);
// Fitness assessment history and evaluation, and the RMR energy balance
// sheet (clsReports_Fitness.cpp).
void AddFitnessReportBuilders(ReportKinds& kinds);
