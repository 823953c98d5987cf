#pragma once

#include "app/basMain_Enums.h"
#include "framework/Database.h"
#include "framework/FolderItem.h"
#include "framework/NullableDate.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The program's one data-access object over the open database connection.
//
// Its rules for every query of the data layer: a select passes its record
// set through VerifySqlSelect; a write is followed by CommitSqlExecute, which
// commits at once unless a nested transaction (SqlTransactionOpen) is open;
// every database failure is raised with the database's own code and message.
// Text values enter statements through EscString / EscStringParam (or
// FixQuote inside quotes the statement supplies), numbers in the Code form.
//
// The class is long: its core lives in clsDatabase.cpp and each concern in a
// file of its own (clsDatabase_Transactions.cpp, clsDatabase_Backup.cpp,
// clsDatabase_Region.cpp, and the domain queries in clsDatabase_<Concern>.cpp).
// Declarations below are grouped the same way; a new concern adds its group.
class clsDatabase {
public:
  clsDatabase();
  virtual ~clsDatabase();
  clsDatabase(const clsDatabase&) = delete;
  clsDatabase& operator=(const clsDatabase&) = delete;

  // ---- connection and verified statements (clsDatabase.cpp) ----

  // The open connection, or none; other data classes run statements of their
  // own on it and leave closing it to this object.
  std::shared_ptr<Database> Connection() const { return mconAL; }
  // Installs the connection; the earlier one is released, not closed.
  void SetConnection(std::shared_ptr<Database> connection);

  // Check right after a select: raises a pending database error, and number
  // 0 "Record not found." when required and no record set came back. An
  // empty record set passes. The result may be dropped.
  virtual RecordSetRef VerifySqlSelect(RecordSetRef records, bool required);
  // Check right after a write: a pending error is rolled back and raised;
  // otherwise the write is committed unless a nested transaction is open.
  virtual void CommitSqlExecute();
  // Check after one statement of a batch; commits nothing.
  virtual void SqlErrorCheck(bool rollBack);
  // Check after a statement, committing on request whatever the depth.
  virtual void VerifySqlExecute(bool commit, bool rollBack);

  virtual QString FixQuote(const QString& text) const;
  virtual QString EscString(const QString& text) const;
  static QString EscStringParam(const QString& text);

  virtual QString GetLastErrorMessage() const;
  virtual qint64 GetInsertId() const;
  virtual bool HasTable(const QString& name);
  virtual std::optional<FolderItem> GetOpenDatabaseFile() const;
  virtual void Close();

  // ---- transactions (clsDatabase_Transactions.cpp) ----

  // Depth of nested transactions: SqlTransactionOpen calls not yet closed.
  qint64 SqlTransactionCount = 0;

  // Starts the transaction of one multi-statement write; true when the caller
  // is inside a transaction it may roll back. The result may be dropped.
  virtual bool BeginTransaction();
  virtual void CommitTransaction();
  virtual void RollbackTransaction();
  virtual void SqlTransactionOpen();
  virtual void SqlTransactionClose();
  virtual void SqlTransactionRollback(bool raise);

  // ---- backups (clsDatabase_Backup.cpp) ----

  // The user's backup to a chosen file; every outcome is shown to the user.
  virtual void Backup(const FolderItem& target);
  // An event copy beside the database, named after it, the reason and the moment.
  virtual bool BackupAuto(const QString& reason);
  // The copy of the day beside the database, one file per weekday.
  virtual void BackupToday();

  // ---- region, food mode and data patches (clsDatabase_Region.cpp) ----

  virtual QString Region();
  virtual QString RegionLoad();
  virtual void RegionVerify();
  // The partner food-mode flag, read from the database the first time it is
  // asked for on each connection.
  virtual bool Qelvora();
  virtual void QelvoraLoad();
  virtual QString LoadDataPatch(const QString& name);

  // ---- body composition and body profile (clsDatabase_BodyComposition.cpp) ----

  // A client's entries in date order; with latestOnly, those of the latest day.
  virtual RecordSetRef BodyCompositionGet(qint32 userID, bool latestOnly);
  // The entries of every listed client in date order.
  virtual RecordSetRef BodyCompositionGet(const std::vector<qint64>& userIDs);
  virtual RecordSetRef BodyCompositionGetLatest(qint32 userID);
  // The twelve values of an entry come in the alphabetical order of their
  // columns: Abdomen, Bicep, BodyFatPct, Chest, IliacCrest, Kidney,
  // MedialCalf, Subscapula, Supraillium, Thigh, Tricep, Weight. The date is
  // stored as its day at midnight. Answers the new BodyCompositionID.
  virtual qint32 BodyCompositionAdd(qint32 userID, const NullableDate& date, basMain::SiteMethodEnum method,
                                    double abdomen, double bicep, double bodyFatPct, double chest, double iliacCrest,
                                    double kidney, double medialCalf, double subscapula, double supraillium,
                                    double thigh, double tricep, double weight);
  // The same insert as text for a batch, ending in "); "; runs nothing.
  virtual QString BodyCompositionAdd_RawSql(qint32 userID, const NullableDate& date, basMain::SiteMethodEnum method,
                                            double abdomen, double bicep, double bodyFatPct, double chest,
                                            double iliacCrest, double kidney, double medialCalf, double subscapula,
                                            double supraillium, double thigh, double tricep, double weight);
  virtual void BodyCompositionEdit(const NullableDate& date, basMain::SiteMethodEnum method, double abdomen,
                                   double bicep, double bodyFatPct, double chest, double iliacCrest, double kidney,
                                   double medialCalf, double subscapula, double supraillium, double thigh,
                                   double tricep, double weight, qint32 bodyCompositionID);
  virtual void BodyCompositionDelete(qint32 bodyCompositionID);
  // Stores 0, the form of a missing date, as the client's goal start date.
  virtual void BodyCompositionResetUserGoalStartDate(qint32 userID);
  // The client's number of entries; 0 also when the count cannot be read.
  virtual qint64 BodyCompositionRecordCount(qint64 userID);
  // The three-site skinfold tables: the percentage of the row that covers
  // the sum (mm) and the age (years), 0 when no row does.
  virtual double BodyFatFemale3Site(qint32 skinfoldSum, qint32 age);
  virtual double BodyFatMale3Site(qint32 skinfoldSum, qint32 age);
  // The client's entries of the earliest day; all entries newest day first;
  // the weight of the latest day (0 without entries).
  virtual RecordSetRef BodyProfileGetEarliest(qint32 userID);
  virtual RecordSetRef BodyProfileGetLatest(qint32 userID);
  virtual double BodyProfileGetCurrentWeight(qint32 userID);
  // The client's bodyprofile rows, oldest day first.
  virtual RecordSetRef BodyProfilesGet(qint32 userID);
  virtual qint32 BodyProfileAdd(qint32 userID, const NullableDate& date, double weight, double waist, double hips,
                                double chest, double thigh, double upperArm);
  virtual void BodyProfileEdit(double weight, double waist, double hips, double chest, double thigh, double upperArm,
                               qint32 bodyProfileID);

protected:
  // The connection; the nil-object error when none is held.
  Database& Db() const;
  // The select and the write of the statement conventions, each in one call.
  RecordSetRef SelectVerified(const QString& sql, bool required = false);
  void ExecuteCommitted(const QString& sql);
  // Raises the connection's pending error after rolling back the whole
  // transaction, which also ends any nested transaction.
  [[noreturn]] void RollBackAndRaise();

  std::shared_ptr<Database> mconAL;
  QString mRegion;
  bool mQelvora = false;
  bool mQelvoraLoaded = false;
};
