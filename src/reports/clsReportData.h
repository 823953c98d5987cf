#pragma once

#include "framework/Database.h"
#include "framework/NullableDate.h"

#include <QList>
#include <QString>

// The practice letterhead of the reports (name, address, telephone, fax,
// e-mail) with the three footer lines of the meal-plan reports, mirroring
// the row of the table ReportHeader; and the report queries, each handed to
// the one data-access query of the same purpose and answered unchanged.
//
// The report builder holds the one loaded letterhead. Instances made only
// for the queries never load it and keep every field empty. Nothing here is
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
  void GetHeader();
  // Stores the eleven texts as the letterhead (a database without the row
  // gets one), then takes them as the fields. A failed write is raised and
  // leaves the fields as they were.
  void Edit(const QString& nameOrganization, const QString& address, const QString& city, const QString& state,
            const QString& zip, const QString& phone, const QString& fax, const QString& email, const QString& footer1,
            const QString& footer2, const QString& footer3);

  // ---- report queries: every failure of the data-access object is raised ----
  RecordSetRef GetMealFoods(qint32 userId, const NullableDate& startDate, const NullableDate& endDate);
  RecordSetRef GetExercises(qint32 userId, const NullableDate& startDate, const NullableDate& endDate);
  RecordSetRef GetNutrientAnalysisChart(qint32 userId, const NullableDate& startDate, const NullableDate& endDate);
  void GetGroceryFoodList(const QList<qint32>& userIds, const NullableDate& startDate, const NullableDate& endDate,
                          RecordSetRef& records);
  RecordSetRef GetHealthSummaryUser(qint32 userId);
  // The practice's rows: a client or consultant identifier of 0 selects
  // everyone (the session history always takes one client).
  RecordSetRef GetUserSessionHistory(qint32 userId, const NullableDate& startDate, const NullableDate& endDate);
  RecordSetRef GetSalesHistory(qint32 userId, const NullableDate& startDate, const NullableDate& endDate);
  RecordSetRef GetFinancialTransactionHistory(qint32 userId, const NullableDate& startDate,
                                              const NullableDate& endDate);
  RecordSetRef GetCustomerAging(qint32 userId);
  RecordSetRef GetDailyConsultantSchedule(qint32 consultantId, const NullableDate& startDate,
                                          const NullableDate& endDate);
  RecordSetRef GetInvoice(qint32 invoiceNumber);
  RecordSetRef GetPayroll(qint32 consultantId, const NullableDate& startDate, const NullableDate& endDate);
  RecordSetRef GetRecipePreparation(qint32 recipeId);
  // weight: the multiplier of the calories per hour, the client's current weight.
  RecordSetRef GetExerciseCaloricBudget(qint32 userId, const NullableDate& startDate, const NullableDate& endDate,
                                        double weight);
  RecordSetRef GetMealsCaloricBudget(qint32 userId, const NullableDate& startDate, const NullableDate& endDate);
  void GetGroceryRecipeList(qint64 summaryFoodId, RecordSetRef& records);
  QString GetFoodCategoryName(qint64 categoryId);
  RecordSetRef GetFAMComparison(qint64 userId);
  RecordSetRef GetBodyCompositionsForFAMComparison(qint64 userId);
  RecordSetRef GetContestBodyComp(const NullableDate& startDate, const NullableDate& endDate, qint64 fromAge,
                                  qint64 toAge, qint64 gender, const QString& groupKind, qint64 team,
                                  qint64 sortOption);
  RecordSetRef GetContestBodyMeasure(const NullableDate& startDate, const NullableDate& endDate, qint64 fromAge,
                                     qint64 toAge, qint64 gender, const QString& groupKind, qint64 team,
                                     qint64 sortOption);
};
