#pragma once

#include "framework/Database.h"
#include "framework/NullableDate.h"

#include <QList>
#include <QString>

class clsDatabase;

// The practice letterhead of the reports (name, address, telephone, fax,
// e-mail) with the three footer lines of the meal-plan reports, mirroring
// the row of the table ReportHeader; and the report queries, each handed to
// the one data-access query of the same purpose on the database given and
// answered unchanged.
//
// The report builder holds the one loaded letterhead. Nothing here is
// trimmed, checked or limited in length.
class clsReportData {
public:
  QString NameOrganization;
  QString Address;
  QString City;
  QString State;
  QString Zip;
  QString Phone;
  QString Fax;
  QString Email;
  QString Footer1;
  QString Footer2;
  QString Footer3;

  // Loads the fields from the first letterhead row; with no row they keep
  // what they held. A failed query or a failure reading one of the first
  // eight columns is raised, the fields read before it keep their new
  // values; a footer that cannot be read (an old table without the column)
  // is left as it was, and so are the footers after it.
  void GetHeader(clsDatabase& db);
  // Stores the eleven texts as the letterhead (a database without the row
  // gets one), then takes them as the fields. A failed write is raised and
  // leaves the fields as they were.
  void Edit(clsDatabase& db, const QString& nameOrganization, const QString& address, const QString& city,
            const QString& state, const QString& zip, const QString& phone, const QString& fax, const QString& email,
            const QString& footer1, const QString& footer2, const QString& footer3);

  // ---- report queries: every failure of the data-access object is raised ----
  static RecordSetRef GetMealFoods(clsDatabase& db, qint32 userId, const NullableDate& startDate,
                                   const NullableDate& endDate);
  static RecordSetRef GetExercises(clsDatabase& db, qint32 userId, const NullableDate& startDate,
                                   const NullableDate& endDate);
  static RecordSetRef GetNutrientAnalysisChart(clsDatabase& db, qint32 userId, const NullableDate& startDate,
                                               const NullableDate& endDate);
  static void GetGroceryFoodList(clsDatabase& db, const QList<qint32>& userIds, const NullableDate& startDate,
                                 const NullableDate& endDate, RecordSetRef& records);
  static RecordSetRef GetHealthSummaryUser(clsDatabase& db, qint32 userId);
  // The practice's rows: a client or consultant identifier of 0 selects
  // everyone (the session history always takes one client).
  static RecordSetRef GetUserSessionHistory(clsDatabase& db, qint32 userId, const NullableDate& startDate,
                                            const NullableDate& endDate);
  static RecordSetRef GetSalesHistory(clsDatabase& db, qint32 userId, const NullableDate& startDate,
                                      const NullableDate& endDate);
  static RecordSetRef GetFinancialTransactionHistory(clsDatabase& db, qint32 userId, const NullableDate& startDate,
                                                     const NullableDate& endDate);
  static RecordSetRef GetCustomerAging(clsDatabase& db, qint32 userId);
  static RecordSetRef GetDailyConsultantSchedule(clsDatabase& db, qint32 consultantId, const NullableDate& startDate,
                                                 const NullableDate& endDate);
  static RecordSetRef GetInvoice(clsDatabase& db, qint32 invoiceNumber);
  static RecordSetRef GetPayroll(clsDatabase& db, qint32 consultantId, const NullableDate& startDate,
                                 const NullableDate& endDate);
  static RecordSetRef GetRecipePreparation(clsDatabase& db, qint32 recipeId);
  // weight: the multiplier of the calories per hour, the client's current weight.
  static RecordSetRef GetExerciseCaloricBudget(clsDatabase& db, qint32 userId, const NullableDate& startDate,
                                               const NullableDate& endDate, double weight);
  static RecordSetRef GetMealsCaloricBudget(clsDatabase& db, qint32 userId, const NullableDate& startDate,
                                            const NullableDate& endDate);
  static void GetGroceryRecipeList(clsDatabase& db, qint64 summaryFoodId, RecordSetRef& records);
  static QString GetFoodCategoryName(clsDatabase& db, qint64 categoryId);
  static RecordSetRef GetFAMComparison(clsDatabase& db, qint64 userId);
  static RecordSetRef GetBodyCompositionsForFAMComparison(clsDatabase& db, qint64 userId);
  static RecordSetRef GetContestBodyComp(clsDatabase& db, const NullableDate& startDate, const NullableDate& endDate,
                                         qint64 fromAge, qint64 toAge, qint64 gender, const QString& groupKind,
                                         qint64 team, qint64 sortOption);
  static RecordSetRef GetContestBodyMeasure(clsDatabase& db, const NullableDate& startDate, const NullableDate& endDate,
                                            qint64 fromAge, qint64 toAge, qint64 gender, const QString& groupKind,
                                            qint64 team, qint64 sortOption);
};
