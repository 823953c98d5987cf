#include "reports/clsReportData.h"

#include "app/basMain.h"
#include "core/RuntimeException.h"
#include "data/DatabaseExt.h"
#include "data/clsDatabase.h"

void clsReportData::GetHeader() {
  const RecordSetRef rows = basMain::ALDB()->ReportHeaderGet();
  if (rows->Eof()) {
    rows->Close();
    return;
  }
  const auto text = [&](const char* column) { return DatabaseExt::GetString(rows, QString::fromLatin1(column)); };
  NameOrganization = text("NameOrganization");
  Address = text("Address");
  City = text("City");
  State = text("State");
  Zip = text("Zip");
  Phone = text("Phone");
  Fax = text("Fax");
  Email = text("Email");
  try {
    Footer1 = text("Footer1");
    Footer2 = text("Footer2");
    Footer3 = text("Footer3");
  } catch (const RuntimeException&) {
    // Letterheads of old databases had no footer lines.
  }
  rows->Close();
}

void clsReportData::Edit(const QString& nameOrganization, const QString& address, const QString& city,
                         const QString& state, const QString& zip, const QString& phone, const QString& fax,
                         const QString& email, const QString& footer1, const QString& footer2, const QString& footer3) {
  basMain::ALDB()->ReportHeaderEdit(nameOrganization, address, city, state, zip, phone, fax, email, footer1, footer2,
                                    footer3);
  NameOrganization = nameOrganization;
  Address = address;
  City = city;
  State = state;
  Zip = zip;
  Phone = phone;
  Fax = fax;
  Email = email;
  Footer1 = footer1;
  Footer2 = footer2;
  Footer3 = footer3;
}

RecordSetRef clsReportData::GetMealFoods(qint32 userId, const NullableDate& startDate, const NullableDate& endDate) {
  return basMain::ALDB()->ReportGetMealFoods(userId, startDate, endDate);
}

RecordSetRef clsReportData::GetExercises(qint32 userId, const NullableDate& startDate, const NullableDate& endDate) {
  return basMain::ALDB()->ReportGetExercises(userId, startDate, endDate);
}

RecordSetRef clsReportData::GetNutrientAnalysisChart(qint32 userId, const NullableDate& startDate,
                                                     const NullableDate& endDate) {
  return basMain::ALDB()->ReportGetNutrientAnalysisChart(userId, startDate, endDate);
}

void clsReportData::GetGroceryFoodList(const QList<qint32>& userIds, const NullableDate& startDate,
                                       const NullableDate& endDate, RecordSetRef& records) {
  basMain::ALDB()->ReportGetGroceryFoodList(userIds, startDate, endDate, records);
}

RecordSetRef clsReportData::GetHealthSummaryUser(qint32 userId) {
  return basMain::ALDB()->ReportGetHealthSummaryUser(userId);
}

RecordSetRef clsReportData::GetUserSessionHistory(qint32 userId, const NullableDate& startDate,
                                                  const NullableDate& endDate) {
  return basMain::ALDB()->ReportGetUserSessionHistory(userId, startDate, endDate);
}

RecordSetRef clsReportData::GetSalesHistory(qint32 userId, const NullableDate& startDate, const NullableDate& endDate) {
  return basMain::ALDB()->ReportGetSalesHistory(userId, startDate, endDate);
}

RecordSetRef clsReportData::GetFinancialTransactionHistory(qint32 userId, const NullableDate& startDate,
                                                           const NullableDate& endDate) {
  return basMain::ALDB()->ReportGetFinancialTransactionHistory(userId, startDate, endDate);
}

RecordSetRef clsReportData::GetCustomerAging(qint32 userId) { return basMain::ALDB()->ReportGetAging(userId); }

RecordSetRef clsReportData::GetDailyConsultantSchedule(qint32 consultantId, const NullableDate& startDate,
                                                       const NullableDate& endDate) {
  return basMain::ALDB()->ReportGetDailySchedule(consultantId, startDate, endDate);
}

RecordSetRef clsReportData::GetInvoice(qint32 invoiceNumber) {
  return basMain::ALDB()->ReportGetInvoice(invoiceNumber);
}

RecordSetRef clsReportData::GetPayroll(qint32 consultantId, const NullableDate& startDate,
                                       const NullableDate& endDate) {
  return basMain::ALDB()->ReportGetPayroll(consultantId, startDate, endDate);
}

RecordSetRef clsReportData::GetRecipePreparation(qint32 recipeId) {
  return basMain::ALDB()->ReportGetRecipePreparation(recipeId);
}

RecordSetRef clsReportData::GetExerciseCaloricBudget(qint32 userId, const NullableDate& startDate,
                                                     const NullableDate& endDate, double weight) {
  return basMain::ALDB()->ReportGetExerciseCaloricBudget(userId, startDate, endDate, weight);
}

RecordSetRef clsReportData::GetMealsCaloricBudget(qint32 userId, const NullableDate& startDate,
                                                  const NullableDate& endDate) {
  return basMain::ALDB()->ReportGetMealsCaloricBudget(userId, startDate, endDate);
}

void clsReportData::GetGroceryRecipeList(qint64 summaryFoodId, RecordSetRef& records) {
  basMain::ALDB()->ReportGetGroceryRecipeList(summaryFoodId, records);
}

QString clsReportData::GetFoodCategoryName(qint64 categoryId) {
  return basMain::ALDB()->ReportGetFoodCategoryName(categoryId);
}

RecordSetRef clsReportData::GetFAMComparison(qint64 userId) { return basMain::ALDB()->ReportGetFAMComparison(userId); }

RecordSetRef clsReportData::GetBodyCompositionsForFAMComparison(qint64 userId) {
  return basMain::ALDB()->ReportBodyCompositionsGetForFAMComparison(userId);
}

RecordSetRef clsReportData::GetContestBodyComp(const NullableDate& startDate, const NullableDate& endDate,
                                               qint64 fromAge, qint64 toAge, qint64 gender, const QString& groupKind,
                                               qint64 team, qint64 sortOption) {
  return basMain::ALDB()->ReportGetContestBodyComp(startDate, endDate, fromAge, toAge, gender, groupKind, team,
                                                   sortOption);
}

RecordSetRef clsReportData::GetContestBodyMeasure(const NullableDate& startDate, const NullableDate& endDate,
                                                  qint64 fromAge, qint64 toAge, qint64 gender, const QString& groupKind,
                                                  qint64 team, qint64 sortOption) {
  return basMain::ALDB()->ReportGetContestBodyMeasure(startDate, endDate, fromAge, toAge, gender, groupKind, team,
                                                      sortOption);
}
