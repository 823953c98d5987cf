#pragma once

#include "core/ProgramEnums.h"
#include "framework/NullableDate.h"
#include "reports/NamedColorKX.h"
#include "reports/ReportKinds.h"
#include "reports/clsReportData.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class clsDatabase;
class clsReportFont;
class clsUser;
class iCommonUserInfo;

class RuntimeException;
class clsBodyComposition;
class clsReport;

// The report builder: what every report shares (the period, the meal-plan
// options, the grocery-list options, the practice letterhead, the colour
// scheme of the report being built) and the dispatch that turns a report
// kind into a call of its builder (MakeReport). It reads the database it
// is made with; the reports of a client take the client in the call. The
// program makes one builder for the run; the report selection and recipe
// windows make builders of their own. Builders only read: none writes to
// the database.
//
// The standard way to produce one report from a menu (options, build,
// preview) is Features::BuildReport, which needs windows.
class clsReports {
public:
  // The period is today (now, for both ends). Loads the letterhead from the
  // database; one that cannot be read stays empty and the failure goes to
  // the system log, so start-up never stops on it.
  explicit clsReports(clsDatabase& db);
  clsReports(const clsReports&) = delete;
  clsReports& operator=(const clsReports&) = delete;

  // ---- shared by every report ----
  // The database every report of the builder reads.
  clsDatabase& Db() const { return mDb; }
  // The period, kept from one report to the next for the whole run.
  NullableDate StartDate() const { return mdteStartDate; }
  void SetStartDate(const NullableDate& value) { mdteStartDate = value; }
  NullableDate EndDate() const { return mdteEndDate; }
  void SetEndDate(const NullableDate& value) { mdteEndDate = value; }
  // Meal-plan options: leave the meal dates, or the exchange column, out.
  bool HideMealDates() const { return mbolHideMealDates; }
  void SetHideMealDates(bool value) { mbolHideMealDates = value; }
  bool HideXchg() const { return mbolHideXchg; }
  void SetHideXchg(bool value) { mbolHideXchg = value; }
  // The colour scheme of the report being built, or built last; empty for
  // a report without colour parts.
  QString ReportType() const { return mReportType; }
  void SetReportType(const QString& value) { mReportType = value; }
  // The practice letterhead.
  clsReportData& Header() { return mobjReportData; }
  // The kinds and their builders that MakeReport dispatches to.
  ReportKinds& Kinds() { return mKinds; }

  // 1: builders of a document that already holds a report continue it on a
  // new page in the body.
  qint64 intPages = 1;
  // The last three arguments of the last MakeReport: the clients of the
  // grocery list, the name it prints and its quantity factor.
  QString mUserID;
  QString mUsername;
  qint64 mMultiplier = 0;
  // The colour parts of the last report built with a colour scheme.
  QStringList ReportColors;
  // The kind of the last MakeReport.
  qint64 ReportTypeE = 0;
  // How many reports the document built last holds: 1 from BuildReport, the
  // number chosen in the report selection window; 0 until then.
  qint64 ReportTypeCount = 0;

  // ---- dispatch ----
  // Appends one report of the kind to the document: keeps the kind, clears
  // ReportType, takes the dates that are not Nil as the period and the
  // three grocery values, continues in the body when the document already
  // has one (whose report footer then moves to the end of the body, after
  // its own pages), names the kind's colour scheme and parts (ReportColors stays as
  // it was for a kind without one) and runs the kind's builder. A kind
  // without a builder appends nothing. A failure of the builder is shown
  // (ShowBuildFailure) and not raised: the document keeps what was built.
  // The client is the one a report of a client is about (nullptr: none, which
  // each such report refuses as it says below); it names the report's file.
  void MakeReport(clsReport& document, qint64 kind, const clsUser* client, const NullableDate& start,
                  const NullableDate& end, const QString& userID, const QString& username, qint64 multiplier);
  // What the report built last was made of: its kind, the number of
  // reports its document holds, its period and options and the colour
  // scheme it was named. A preview keeps it from its opening, so a rebuild
  // makes that report again whatever the builder has made since.
  struct Request {
    qint64 Kind = 0;
    qint64 Count = 0;
    NullableDate StartDate;
    NullableDate EndDate;
    bool HideMealDates = false;
    bool HideXchg = false;
    QString UserID;
    QString Username;
    qint64 Multiplier = 0;
    QString Scheme;
    QStringList ColorParts;
  };
  Request LastRequest() const;
  // Makes the request's report again into the document, for the client;
  // what the builder keeps from one report to the next (the period, the
  // options, the last report's kind and scheme) stays as it was, so the
  // next report asked for starts from where the user left it.
  void Remake(clsReport& document, const Request& request, const clsUser* client);
  // Every part with its colour under the scheme (black when none is saved).
  static QList<NamedColorKX> SchemeColors(const QString& scheme, const QStringList& parts);
  // "The report could not be built due to an error: " with the failure's
  // number and message: what every builder shows of its failure.
  static void ShowBuildFailure(const RuntimeException& failure);

  // ---- colour parts ----
  // The part's colour under the current scheme ("_" + part with none); the
  // default when no colour is saved.
  QColor GetPartColor(const QString& part, const QColor& defaultColor) const;
  void SetPartColor(const QString& part, const QColor& color);
  // Every part of ReportColors with its colour (black when none is saved).
  QList<NamedColorKX> GetReportColors() const;
  bool IsCustomColor() const { return !mReportType.isEmpty(); }
  // Appends a row of two cells side by side: the label in the document's
  // default font, the value in a copy of it coloured by the part (black
  // when none is saved). A value cut at the right margin keeps keepEnd.
  void AddPartColorRow(clsReport& document, const QString& label, const QString& part, const QString& value,
                       const QString& keepEnd = QString());
  // "label" + "Last, First" as a paragraph of the document (default font,
  // alignment and background). Too long for the line, the last name is cut
  // with "…" and the first name stays.
  static void AddNameHeading(clsReport& document, const QString& label, const QString& lastName,
                             const QString& firstName);
  // What a cut of a heading's name keeps: ", First" of "Last, First";
  // nothing for a list of several names ("Doe, Ann; Doe, Bob").
  static QString FirstNameEnd(const QString& name);
  // A footnote under a table (the one of sums that lack values,
  // NutrientText::Footnote, say) as a wrapped row in Helvetica 8 on white;
  // nothing for an empty text.
  static void AddFootnote(clsReport& document, const QString& text);

  // ---- labels in the display's energy unit ----
  QString msgDailyIntakeGoal() const;
  QString msgEnergyFromCarbs() const;
  QString msgEnergyFromFat() const;
  QString msgEnergyFromProtein() const;

  // ---- letterhead and footer (clsReports_Letterhead.cpp) ----
  // The six letterhead lines: organisation, address, place, "Phone #: ",
  // "Fax #: ", e-mail; a line with nothing to show is empty, never dropped.
  QStringList GetHeader();
  // The three footer lines, trimmed.
  QStringList GetFooter();
  // Appends the centred letterhead, its empty lines moved to the end, with
  // the logo floating in the top right corner; leaves the document's
  // default font (Helvetica 10 bold in the "Header" colour), centring and
  // white background. The caller chooses the section.
  void MakeHeader(clsReport& document);
  // Appends one row per footer line that is not empty.
  void MakeFooter(clsReport& document);
  // A report of black Helvetica 10 on white with half-inch margins, the
  // letterhead and an empty line in its report header (first page only);
  // answers the body font. The caller goes on in the report header.
  std::shared_ptr<clsReportFont> BeginLetterheadReport(clsReport& document);

  // ---- reports ----
  // One invoice under the letterhead: number, date, the client, a row per
  // item (service, sessions, rate, amount) and the total, each line's amount
  // rounded to the cent once (clsReports_Invoice.cpp). "Record not found."
  // for an invoice without items.
  void MakeInvoiceReport(clsReport& document, qint32 invoiceNumber);
  // The client's notes under the letterhead (clsReports_Notes.cpp).
  void MakeUserNotesReport(clsReport& document, const clsUser* client);
  // The client's profile under the letterhead: contact, personal and
  // body data, the latest body composition, the goal and the daily energy
  // split with its block chart (clsReports_Client.cpp). Failures reach the
  // caller.
  void MakeUserProfileReport(clsReport& document, const clsUser* client);
  // The client's city, state and postal code without separators of missing
  // parts.
  QString GetUserCityStateZip(const clsUser* client);
  // The client's body fat, masses, BMI and resting rate between
  // their explanations and pictures; failures are shown, never raised.
  void MakeClientHealthSummary(clsReport& document, const clsUser* client);
  // The value in the number pattern; empty when that reads as zero, and
  // without a decimal separator left at its end.
  static QString FormatClean(double value, const QString& pattern);
  // The client's planned meals of the period, day by day and meal
  // by meal, with meal and day totals; with analysis, each day also against
  // the client's recommended energy and macronutrients
  // (clsReports_MealPlan.cpp). planner is kept for the callers' sake only.
  void MakeMealPlannerReport(clsReport& document, const clsUser* client, bool analysis, bool hideMealDates,
                             bool hideXchg, bool planner);
  // The client's daily targets for an energy target in kcal: the ratios in
  // percent, the energy of each macronutrient and its grams, and the target
  // cut to whole kcal. Nothing is rounded.
  struct RecommendedInfo {
    qint64 FatPct = 0;
    qint64 ProteinPct = 0;
    qint64 CarbPct = 0;
    qint64 Energy = 0;
    double ProteinKcal = 0;
    double FatKcal = 0;
    double CarbKcal = 0;
    double ProteinGrams = 0;
    double FatGrams = 0;
    double CarbGrams = 0;
  };
  RecommendedInfo RecommendedInfoData(const clsUser* client, double targetEnergy) const;
  // The client's planned foods of the period in landscape, ten
  // nutrients each, with meal and day totals and the day's shares of energy
  // (clsReports_MealDetails.cpp). Failures are shown, never raised.
  void MakeMealDetailsReport(clsReport& document, const clsUser* client);
  // What to buy for the period: the foods that mUserID's clients planned,
  // summed by food, measure and gram weight, under their categories, and
  // each planned recipe's ingredients, all multiplied by mMultiplier
  // (clsReports_Grocery.cpp). Failures are shown, never raised.
  void MakeGroceryListReport(clsReport& document);
  // The clients of a grocery list: "(1, 2)", or one number, as whole
  // numbers; text that is not such a list raises -1 with the text.
  static QList<qint32> GroceryClientIds(const QString& userIDs);
  // The client's energy eaten and burned in logged exercise per
  // date of the period against the daily goal, with totals and averages
  // (clsReports_CaloricBudget.cpp). The period stays as it was. Failures are
  // shown, never raised.
  void MakeCaloricBudgetReport(clsReport& document, const clsUser* client);
  // The kitchen sheet of a recipe: its title in the report header; its
  // ingredients, directions, servings and nutrition per serving in the
  // body (clsReports_RecipePreparation.cpp). Failures are shown, never
  // raised; a failed query leaves the document as it was.
  void MakeRecipePreparationReport(clsReport& document, qint32 recipeId);

  // ---- nutrient analysis (clsReports_Nutrients.cpp) ----
  // The client's nutrient summary profile over the period: the
  // average daily intake of 35 nutrients on the days with meals against the
  // client's goals, with the energy charts and a bar per nutrient; "No Data
  // Available" for a period without meals. Failures are shown, never raised.
  void MakeNutrientAnalysisChartReport(clsReport& document, const clsUser* client);
  // The same profile for one serving of a recipe against fixed reference
  // goals; needs no client and no period. Failures are shown, never raised.
  void MakeRecipeFoodNutrientAnalysisChartReport(clsReport& document, qint64 recipeId);
  // The twelve vitamins and minerals of each planned food of the
  // client over the period, by date and meal, with meal and day totals, on
  // landscape pages. Failures reach the caller with what was built kept.
  void MakeVitaminMineralsReport(clsReport& document, const clsUser* client);
  // Runs a build; a failure is shown (ShowBuildFailure) and, when the build
  // had already appended items, the document ends with a paragraph saying
  // that the report is incomplete.
  static void BuildOrMarkIncomplete(clsReport& document, const std::function<void()>& build);

  // ---- body and fitness reports (clsReports_Body.cpp, _Fitness.cpp, _Contest.cpp) ----
  // The cell texts of the body reports, two decimals ("-0.00") in the
  // user's locale: a weight in pounds shown in pounds or, under the metric
  // display unit, kilograms; a length in inches shown in inches or
  // centimetres; a skinfold or percentage as it is. A value that shows as
  // zero gives an empty cell, and so does a display unit that names none.
  // The unit is read at every call.
  static QString FormatWeight(double pounds);
  // A weight in pounds in the display unit with its label ("lb", "kg");
  // none for a display unit that names neither.
  struct ShownWeight {
    double Value = 0;
    QString Unit;
  };
  static std::optional<ShownWeight> WeightInDisplayUnit(double pounds);
  static QString FormatLengths(double inches);
  static QString FormatBodyCompValue(double value);
  // The body fat in percent of an entry for the client by its measuring
  // method, as the formula gives it (not limited); 0 for a weight-only
  // entry. Methods 0 to 4 raise the nil-object error without a client.
  double CalcFat(const clsBodyComposition& composition, const clsUser* client) const;
  // The same for the values of a stored entry, in the order chest, abdomen,
  // thigh, tricep, supraillium, iliac crest, subscapula, kidney, medial
  // calf, bicep, entered percent, weight in pounds, then the client.
  double CalcBodyFatPercentForFam(basMain::SiteMethodEnum method, const NullableDate& compositionDate, double chest,
                                  double abdomen, double thigh, double tricep, double supraillium, double iliacCrest,
                                  double subscapula, double kidney, double medialCalf, double bicep,
                                  double enteredPercent, double weightPounds, const clsUser* client) const;
  // Whether a body-fat percentage is a figure to print or rate: within the
  // body-fat range every window and reading takes (BodyRanges::BodyFat). A
  // measurement that gives 0 gave no figure (a three-site table without the
  // age, say): no body is without fat.
  static bool PlausibleBodyFat(double percent);

  // Each report below starts on a new page of the body when the document
  // already holds one, adds the letterhead and its title block, and shows
  // its failures (ShowBuildFailure) rather than raising them; the document
  // keeps what was built before a failure.
  //
  // The client's body-composition entries of the period with lean mass, fat
  // mass and body fat by measuring method; landscape.
  void MakeBodyCompositionReport(clsReport& document, const clsUser* client);
  // The client's body profiles of the period (weight and five girths); the
  // column headings repeat on every page the table reaches.
  void MakeBodyProfileReport(clsReport& document, const clsUser* client);
  // The client's tape measurements of the period; landscape.
  void MakeBodyMeasurementsReport(clsReport& document, const clsUser* client);
  // The client's workout log of the period, day by day: cardio first, then
  // resistance training by body area.
  void MakeExerciseReport(clsReport& document, const clsUser* client);
  // 1 (cardio) for the workout code 0, 0 (weights) for any other.
  static qint64 ExerciseType(qint64 code);
  // One row per day of the period with a fitness assessment or a
  // body-composition entry: the tests' results and the day's body fat.
  void MakeFAMHistoryReport(clsReport& document, const clsUser* client);
  // The latest assessment and body fat rated against the norms, a bar per
  // test and one for the average of the rated tests; adds 2 to intPages.
  void MakeFAMComparisonReport(clsReport& document, const clsUser* client);
  // The scale row " |Poor|Below Avg|Average|Above Avg|Excellent" and the
  // range row under it: labels best first, shown worst first under "Poor";
  // fewer than five labels leave the missing cells blank.
  void DrawSections(clsReport& document);
  void DrawRanges(clsReport& document, const QStringList& labels);
  // A fitness-test result rated against the norms (FitnessNorms::Rate):
  // labels becomes the five value ranges of the client's norm row, best
  // first (empty when there is none), and the answer is the place on the
  // scale 0 to 5, 0 when no category holds the value.
  static double CalculateComparisonWidth(const QString& testName, qint64 gender, qint64 age, double value,
                                         QStringList& labels);
  // One age group (groupKind "A", ages fromAge to toAge) or team
  // (groupKind "T") of a contest, ranked from the first to the last record
  // of the period: by weight (percentage lost when sortOption is 1, else
  // pounds lost) or by the waist, hips and upper-thigh girths lost. gender
  // 0 men, 1 women, 3 both. They catch nothing: a failure reaches the
  // caller, which shows it (ShowBuildFailure); the document keeps what was
  // built.
  void MakeContestReportBodyComp(clsReport& document, qint64 fromAge, qint64 toAge, qint64 gender,
                                 const QString& groupName, const QString& groupKind, qint64 team, qint64 sortOption,
                                 bool hideNames, const NullableDate& startDate, const NullableDate& endDate);
  void MakeContestReportBodyMeasure(clsReport& document, qint64 fromAge, qint64 toAge, qint64 gender,
                                    const QString& groupName, const QString& groupKind, qint64 team, qint64 sortOption,
                                    bool hideNames, const NullableDate& startDate, const NullableDate& endDate);
  // The RMR energy balance of the current client: seven texts placed on the
  // maker's pre-printed form. Built whole or not at all: a failure is shown
  // and leaves the document as it was.
  void MakeReeVueReport(clsReport& document, const clsUser* client);
  // The measured resting rate against the predicted one: the rating, where
  // the marker stands on the form's scale (points) and the deviation in
  // whole percent. Without a measured or a predicted rate there is nothing
  // to compare: the rating is "n/a" and there is no marker.
  struct RmrRating {
    QString Rating;
    bool HasMarker = false;
    qint64 MarkerPosition = 0;
    qint64 DeviationPercent = 0;
  };
  static RmrRating RateRmr(qint64 measured, qint64 predicted);
  // The one-page result sheet of the body-composition scale (clsReports_Scale.cpp):
  // the person of ScaleSheetPerson; the reading of an open scale window
  // that holds one, dated now, else the latest body composition of that
  // person's stored client, with its own date and its body fat as its
  // measuring method gives it. A person not stored yet has no entry to fall
  // back on, so the sheet never shows one person's figures under another's
  // name. The page is the picture "bcs" with the bar of the body-mass index
  // drawn on a copy of it, and the figures as text over it. Failures are
  // shown, not raised.
  void MakeTanitaReport(clsReport& document, const clsUser* client);
  // The person the sheet is for: the client as typed into an open diet
  // wizard, else the client given; nullptr when there is neither.
  static const iCommonUserInfo* ScaleSheetPerson(const clsUser* client);
  // The texts and the bar of the sheet. Weight, the fat and lean mass and
  // the water (TBW, a mass in pounds) are in the display unit, each with its
  // label (the weight shown through FormatWeight). A body fat that is no
  // figure (one PlausibleBodyFat refuses) gives "n/a" for the percentage
  // and both masses, never all the weight lean; a water that is missing,
  // not above 0 or not below the weight gives "n/a". A height that is not
  // above 0 gives no BMI ("n/a") and no bar. The bar is 9.3 pixels per unit
  // of BMI, at most 560.
  struct ScaleSheet {
    QString Heading;
    QString Weight;
    QString MassUnit;
    QString Water;
    QString WaterUnit;
    QString FatMass;
    QString LeanMass;
    QString FatMassUnit;
    QString Bmi;
    QString FatPercent;
    qint64 BarHeight = 0;
  };
  static ScaleSheet ScaleSheetValues(const QString& heading, double pounds, double fatPercent,
                                     std::optional<double> water, double heightMeters);

private:
  clsDatabase& mDb;
  NullableDate mdteStartDate;
  NullableDate mdteEndDate;
  clsReportData mobjReportData;
  bool mbolHideMealDates = false;
  bool mbolHideXchg = false;
  QString mReportType;
  ReportKinds mKinds;
};
