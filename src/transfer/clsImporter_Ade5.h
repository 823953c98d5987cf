#pragma once

#include "data/ValueRanges.h"
#include "framework/Database.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

class SQLiteDatabase;

// Reads one client or recipe transfer file (frame in TransferFormat) into a
// database, whole or not at all. One object serves one file.
//
// The sections are read first and every row the file brings is queued as a
// statement with bound values; nothing is written until all of them run in
// one transaction at the end. A statement the database refuses rolls the
// file back and raises the database's own message; a stop requested between
// sections (or during the writes) does the same. A record that cannot be
// read is refused on its own (RejectedRecords) and the others go on.
//
// Identifiers of the file are never written as they stand: clients, user
// foods and user-made exercises are matched by transfer identifier (new ones
// get identifiers of this database and keep the file's transfer identifier,
// so importing a file twice changes nothing); supplied foods and exercises
// keep theirs only when this database has them as supplied; otherwise they
// become user rows under a transfer identifier made from the supplied one,
// which the next import finds again. Columns the file does not carry keep
// their local values.
//
// A file that is damaged or contradicts itself is refused whole, naming the
// section and record or the line: one cut before its end markers (only a
// file in an older writer's layout may end without ENDOFFILE2) or inside a
// line, line ends changed or control characters lost on the way, a section
// marker that repeats, a record of more or fewer values than its writers
// write, two clients of one file identifier or transfer identifier, two
// foods or exercises of one file identifier, bytes that are not UTF-8, a
// number that is no number or lies outside what the windows take, a date
// that is no date, a text longer than its field takes. A blank line or
// Ctrl-Z after the end markers is nothing missing. A food or exercise made
// by a user that carries no transfer identifier could not be found again by
// a later import, so it is refused on its own, and so are the records that
// name it.
//
// All reads and writes go through the connection given, so a worker thread
// can import on a connection of its own.
class clsImporter_Ade5 {
public:
  explicit clsImporter_Ade5(SQLiteDatabase& connection);

  QString File;           // the file to import
  qint64 ImportMode = 1;  // 1 client file, 2 recipe file
  qint64 AdeVersion = 5;
  qint64 DateFormat = 0;  // 0 not determined, 1 month/day/year, 2 day/month/year
  // One entry per refused record: the reason, CR LF, the values joined by TAB.
  QStringList RejectedRecords;
  // The file's identifiers (plain integer text) to this database's.
  QHash<QString, qint64> TranslatedUserIds;
  QHash<QString, qint64> TranslatedFoodIds;
  QHash<QString, qint64> TranslatedExerciseIds;
  QHash<QString, qint64> TranslatedRecipeFoodIds;

  // Called as each step starts ("Reading", a section name, "Writing") and
  // every few hundred records or statements, and at a step's end, with the
  // count done and the step's total.
  std::function<void(const QString& step, qint64 done, qint64 total)> Progress;
  // Asked between steps and during the writes; true stops the file, which
  // then raises and leaves the database as it was.
  std::function<bool()> StopRequested;

  // Runs the pipeline of ImportMode; any other mode does nothing. A recipe
  // file with a recipe whose name is taken (here or earlier in the file)
  // raises "Duplicate recipe names: ..." and writes nothing.
  void Import();
  // The names of the recipes that blocked a recipe file.
  QStringList RecipesBlockedNameList() const { return mBlockedRecipes.values(); }

  // Whether the file begins with the header (letter case ignored); any
  // failure gives false.
  static bool CheckFileHeader(const QString& path, const QString& header);
  // A quoted SQL text literal, quotes doubled.
  static QString EscString(const QString& text);

  // The records (line contents, escapes not undone) of a section of the
  // loaded file, in file order.
  QStringList GetSectionLines(const QString& name) const;
  void DetectVersion();
  void DetectDateFormat();
  bool DetectDateFormat_Scan(const QStringList& records, qsizetype fieldIndex);

  // A value of the record being read, checked against its column's entry
  // in ValueRanges::ImportedColumns: a number must be the whole field, in
  // the Code form ("NaN", "inf", text, hex, a decimal comma or trailing text
  // is no number), in its range, and whole where the column takes whole
  // numbers; a text no longer than its column takes. A value that fails
  // refuses the file, naming the record and the value. An empty field is
  // none entered (an invalid variant, stored as NULL) unless the column
  // needs a value. Positions count from 0; messages count values from 1.
  QVariant Value(const QStringList& fields, qsizetype index, const ValueRanges::Column& column) const;
  // The same for a column that needs a value: an empty field refuses the file.
  double Number(const QStringList& fields, qsizetype index, const ValueRanges::Column& column) const;
  qint64 Whole(const QStringList& fields, qsizetype index, const ValueRanges::Column& column) const;
  const QString& Text(const QStringList& fields, qsizetype index, const ValueRanges::Column& column) const;

  struct Statement {
    QString Sql;
    QVariantList Values;
  };
  const QList<Statement>& Statements() const { return mStatements; }

private:
  void Preflight();
  void LoadFile(const QString& header);
  // Cuts the text from the offset (the header's line end) into lines and
  // sections; badAt is the offset of the first character that was no UTF-8,
  // or -1.
  void ParseSections(const QString& text, qsizetype from, qsizetype badAt);
  // Refuses a file that ends before the end markers its writer puts.
  void CheckFileEnd() const;
  // Whether a record of the file has a layout only older writers wrote.
  bool HasOlderLayout() const;
  // Preflight, load and split, then the version and date-order detection.
  void ReadFile(const QString& header);
  // FOODS, FOODMEASURES and MEASURES, which both kinds of file carry.
  void ImportFoodSections();
  void ImportUsers();
  void ImportRecipes();
  void RunBatch();
  void CheckStop();

  void AddSql(const QString& sql, const QVariantList& values);
  void RejectRecord(const QString& reason, const QStringList& fields);
  // Refuses the file: the record being read is damaged.
  [[noreturn]] void Damaged(const QString& what) const;
  // Refuses a second record of the section with the key.
  void CheckUnique(QHash<QString, qint64>& seen, const QString& key, const char* name) const;
  // The reason given for a record that cannot be read.
  static inline const QString kInvalidRecord = QStringLiteral("Invalid record: ");
  // Runs the record call on each record of the section, refusing a record
  // whose call raises with "Invalid record: ". A record of more or fewer
  // values than the section's writers write is damage: the file is refused
  // whole.
  void ForEachRecord(const QString& section, const std::function<void(QStringList&)>& record);

  void Import_Users();
  void Import_User(const QStringList& fields, qint64& nextUserId);
  void Import_Foods();
  // keys: the transfer identifiers the section's foods were found by so
  // far, with their records; two foods of one would be one food here.
  void Import_Food(QStringList fields, qint64& nextFoodId, QHash<QString, qint64>& keys);
  void Import_FoodMeasures();
  void Import_Measures();
  void Import_MealItems();
  void Import_UserExerciseEnergies();
  void Import_CustomValues();
  void Import_Exercises();
  void Import_UserExercises();
  void Import_MealSuggestions();
  // After the suggestions of the file: a blank one for each planned meal of
  // the clients whose meal items arrived that has none.
  void AddBlankSuggestions();
  void Import_RecipeFoods();
  void Import_RecipeItems();

  // The local client of a record's client field, or -1.
  qint64 LocalClient(const QString& field) const;
  // Queues the delete of the client's rows of the table once per section:
  // a client's rows are replaced only when the file brings some.
  void ReplaceClientRows(const QString& table, qint64 clientId, QSet<qint64>& cleared);
  // A date of the record read by the file's detected order, as SQL text;
  // an invalid variant for the writer's forms of none. Text that is no date
  // refuses the file.
  QVariant FileDate(const QStringList& fields, qsizetype index, const char* column) const;
  // The date, none (an invalid variant) or, for text that is no date, nothing.
  std::optional<QVariant> ReadFileDate(const QString& text) const;
  // Refuses the file for the value of the record being read.
  [[noreturn]] void BadValue(const QStringList& fields, qsizetype index, const char* column, const QString& why) const;

  // The first value of a select with bound values, or an invalid variant.
  QVariant SelectValue(const QString& sql, const QVariantList& values);
  qint64 LowestId(const QString& table, const QString& column, qint64 ceiling);

  // The rows of a select with bound values; a failing select raises -5.
  RecordSetRef Select(const QString& sql, const QVariantList& values);
  // Runs the select with bound values and the call on each row.
  void SelectRows(const QString& sql, const QVariantList& values, const std::function<void(const RecordSetRef&)>& row);
  // The same over the rows of every client of the file: the select's %1
  // stands for the list of their local ids, read in a few statements (the
  // per-client tables have no index on their client).
  void SelectClientRows(const QString& sql, const std::function<void(const RecordSetRef&)>& row);
  // The clients in sorted chunks of 500: their "?" marks and values.
  static void ForEachClientChunk(const QSet<qint64>& clients,
                                 const std::function<void(const QString& marks, const QVariantList& values)>& call);

  SQLiteDatabase& mConnection;
  // A record or marker as it stands in the file: its content without the
  // VT and line end, the number of the line it begins on, and whether it
  // runs on over more lines (an older writer's line breaks in a value).
  struct Line {
    QString Text;
    qint64 Number = 0;
    bool RunsOn = false;
  };
  QHash<QString, QList<Line>> mSections;
  QStringList mSectionOrder;  // as the markers stand in the file
  bool mLastLineComplete = true;
  // The record ForEachRecord reads: its section and number from 1.
  QString mSection;
  qint64 mRecord = 0;
  QList<Statement> mStatements;
  QSet<qint64> mPlannedClients;                            // clients whose meal items the file replaced
  mutable QHash<QString, std::optional<QVariant>> mDates;  // ReadFileDate's answers by text
  // Recipe files: the file's recipe identifiers of blocked recipes, with
  // their names.
  QMap<qint64, QString> mBlockedRecipes;
};
