#include "transfer/clsImporter_Ade5.h"

#include "core/DateExt.h"
#include "core/RuntimeException.h"
#include "core/Universals.h"
#include "core/VarTypes.h"
#include "framework/SQLiteDatabase.h"
#include "transfer/TransferFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cmath>

namespace {

// The section markers, "ENDOFFILE2" before "ENDOFFILE".
const QStringList& SectionNames() {
  static const QStringList names = QStringLiteral(
                                       "USERS FOODS FOODMEASURES MEASURES MEALITEMS USEREXERCISEENERGY "
                                       "CUSTOMDIETARYVALUES EXERCISES USEREXERCISES ENDOFFILE2 ENDOFFILE RecipeItems "
                                       "RecipeFoods")
                                       .split(u' ');
  return names;
}

// The characters 0x80 to 0x9F of Windows-1252; the others are Latin-1.
constexpr char16_t kWindows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString TrimmedLine(QString line) {
  // Every line of the format ends in VT, which QString::trimmed keeps.
  qsizetype first = 0;
  qsizetype last = line.size();
  const auto blank = [](QChar c) { return c.isSpace() || c == u'\v'; };
  while (first < last && blank(line.at(first))) ++first;
  while (last > first && blank(line.at(last - 1))) --last;
  return line.mid(first, last - first);
}

}  // namespace

clsImporter_Ade5::clsImporter_Ade5(SQLiteDatabase& connection) : mConnection(connection) {}

void clsImporter_Ade5::Import() {
  if (ImportMode == 1) {
    ImportUsers();
  } else if (ImportMode == 2) {
    ImportRecipes();
  }
}

bool clsImporter_Ade5::CheckFileHeader(const QString& path, const QString& header) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray expected = header.toUtf8();
  const QByteArray start = file.read(expected.size());
  if (start.size() != expected.size()) return false;
  return QString::fromUtf8(start).compare(header, Qt::CaseInsensitive) == 0;
}

QString clsImporter_Ade5::EscString(const QString& text) {
  QString quoted = text;
  quoted.replace(u'\'', QStringLiteral("''"));
  return u'\'' + quoted + u'\'';
}

QString clsImporter_Ade5::DecodeFileText(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  // Older files were written in Windows-1252.
  text.clear();
  text.reserve(bytes.size());
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    text.append(code >= 0x80 && code < 0xA0 ? QChar(kWindows1252High[code - 0x80]) : QChar(code));
  }
  return text;
}

void clsImporter_Ade5::Preflight() {
  const QFileInfo info(File);
  if (File.isEmpty() || !info.exists() || info.isDir()) {
    Universals::ThrowError(-1, QStringLiteral("The input file does not exist."));
  }
  mSections.clear();
  TranslatedUserIds.clear();
  TranslatedFoodIds.clear();
  TranslatedExerciseIds.clear();
  TranslatedRecipeFoodIds.clear();
  mPlannedClients.clear();
}

void clsImporter_Ade5::LoadFile(const QString& header) {
  if (Progress) Progress(QStringLiteral("Reading"), 0, 1);
  QString text;
  try {
    QFile file(File);
    if (!file.open(QIODevice::ReadOnly)) Universals::ThrowError(file.error(), file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) Universals::ThrowError(file.error(), file.errorString());
    text = DecodeFileText(bytes);
    const qsizetype end = text.indexOf(u'\r');
    if (TrimmedLine(end < 0 ? text : text.left(end)).compare(header, Qt::CaseInsensitive) != 0) {
      Universals::ThrowError(-3, QStringLiteral("The file is not in a valid ADE version format."));
    }
  } catch (const RuntimeException& error) {
    Universals::ThrowError(-2, QStringLiteral("The file could not be loaded due to a file I/O error. \rCode: ") +
                                   QString::number(error.ErrorNumber) + QStringLiteral(" \rMessage: ") + error.Message);
  }
  text.remove(u'\n');
  ParseSections(text);
}

void clsImporter_Ade5::ParseSections(const QString& text) {
  QStringList lines = text.split(u'\r');
  // The last line end leaves an empty piece.
  if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
  QStringList* current = nullptr;
  bool anySection = false;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    QString line = lines.at(i);
    if (line.endsWith(TransferFormat::kRecordEnd)) line.chop(1);
    if (SectionNames().contains(line)) {
      // A later section of the same name replaces the earlier one.
      current = &mSections[line];
      current->clear();
      anySection = true;
    } else if (current != nullptr) {
      current->append(line);
    }
  }
  if (!anySection) Universals::ThrowError(-4, QStringLiteral("The file was either empty or not in the proper format."));
}

QStringList clsImporter_Ade5::GetSectionLines(const QString& name) const { return mSections.value(name); }

void clsImporter_Ade5::DetectVersion() {
  AdeVersion = 5;
  const QStringList records = GetSectionLines(TransferFormat::kEndOfFile2);
  if (records.isEmpty()) return;
  const QStringList fields = TrimmedLine(records.constFirst()).split(TransferFormat::kFieldSeparator);
  // Only the word's length is compared: what follows it up to the TAB is not.
  if (fields.size() < 2 || fields.constFirst()
                                   .left(TransferFormat::kVersionInformation.size())
                                   .compare(TransferFormat::kVersionInformation, Qt::CaseInsensitive) != 0) {
    return;
  }
  bool ok = false;
  const double version = fields.at(1).trimmed().toDouble(&ok);
  if (ok && std::isfinite(version) && std::abs(version) < 1e9) AdeVersion = qint64(std::trunc(version));
}

void clsImporter_Ade5::DetectDateFormat() {
  if (AdeVersion >= 7) {
    DateFormat = 1;
    return;
  }
  if (DetectDateFormat_Scan(GetSectionLines(QStringLiteral("USEREXERCISES")), 2)) return;
  if (DetectDateFormat_Scan(GetSectionLines(TransferFormat::kEndOfFile), 1)) return;
  DateFormat = 0;
}

bool clsImporter_Ade5::DetectDateFormat_Scan(const QStringList& records, qsizetype fieldIndex) {
  for (const QString& record : records) {
    const QStringList fields = record.split(TransferFormat::kFieldSeparator);
    if (fieldIndex >= fields.size()) continue;
    QString value = TrimmedLine(fields.at(fieldIndex));
    value.replace(u'.', u'/');
    value.replace(u'-', u'/');
    const QStringList parts = value.split(u'/');
    if (parts.size() != 3 || parts.at(0).size() > 2 || parts.at(1).size() > 2 || parts.at(2).size() != 4) continue;
    if (VarTypes::ToIntegerCode(parts.at(0)) > 12) {
      DateFormat = 2;
      return true;
    }
    if (VarTypes::ToIntegerCode(parts.at(1)) > 12) {
      DateFormat = 1;
      return true;
    }
  }
  return false;
}

void clsImporter_Ade5::CheckStop() {
  if (StopRequested && StopRequested()) {
    Universals::ThrowError(-6, QStringLiteral("The import was stopped; nothing of this file was imported."));
  }
}

void clsImporter_Ade5::AddSql(const QString& sql, const QVariantList& values) {
  if (sql.trimmed().isEmpty()) return;
  mStatements.append({sql, values});
}

void clsImporter_Ade5::RejectRecord(const QString& reason, const QStringList& fields) {
  RejectedRecords.append(reason + QStringLiteral("\r\n") + fields.join(TransferFormat::kFieldSeparator));
}

void clsImporter_Ade5::ForEachRecord(const QString& section, qsizetype minimumValues,
                                     const std::function<void(QStringList&)>& record) {
  CheckStop();
  const QStringList records = GetSectionLines(section);
  if (Progress) Progress(section, 0, records.size());
  qint64 done = 0;
  for (const QString& line : records) {
    QStringList fields = TransferFormat::SplitRecord(line);
    if (fields.size() < minimumValues) {
      Universals::ThrowError(-9, QStringLiteral("The file is damaged: record %1 of the section %2 has %3 values where "
                                                "%4 are needed.")
                                     .arg(done + 1)
                                     .arg(section)
                                     .arg(fields.size())
                                     .arg(minimumValues));
    }
    try {
      record(fields);
    } catch (const RuntimeException& error) {
      if (error.ErrorNumber == -9) throw;
      RejectRecord(kInvalidRecord, fields);
    }
    // Every record would cost the window's worker more than the record.
    ++done;
    if (Progress && (done % 256 == 0 || done == records.size())) Progress(section, done, records.size());
  }
}

QVariant clsImporter_Ade5::FileDate(const QString& text) const {
  // A file holds few distinct dates in many records.
  const auto known = mDates.constFind(text);
  if (known != mDates.constEnd()) return known.value();
  const QVariant date = ReadFileDate(text);
  mDates.insert(text, date);
  return date;
}

QVariant clsImporter_Ade5::ReadFileDate(const QString& text) const {
  const QString value = TrimmedLine(text);
  // The writer's forms of a missing date and time.
  if (value.isEmpty() || value == TransferFormat::kMissingDate ||
      value.compare(TransferFormat::kMissingTime, Qt::CaseInsensitive) == 0) {
    return QVariant();
  }
  // Dates the source stored as SQL text travel as they were stored.
  NullableDate date;
  if (value.size() >= 8 && value.at(4) == u'-') {
    try {
      date = NullableDate::FromSQLDateTime(value);
    } catch (const RuntimeException&) {
      // Not a date: refused below.
    }
  }
  if (date.IsNil()) {
    switch (DateFormat) {
      case 1: date = DateExt::ToDate_MonthDayYear(value); break;
      case 2: date = DateExt::ToDate_DayMonthYear(value); break;
      default: date = DateExt::ToDate(value, true); break;
    }
  }
  if (date.IsNil()) return QVariant();
  return DateExt::StartOfDay(date).SQLDateTime();
}

QVariant clsImporter_Ade5::SelectValue(const QString& sql, const QVariantList& values) {
  const auto statement = mConnection.Prepare(sql);
  const RecordSetRef rows = statement->SQLSelect(values);
  if (mConnection.Error() || !rows) {
    Universals::ThrowError(-5,
                           QStringLiteral("The import failed due to a database error. ") + mConnection.ErrorMessage());
  }
  if (rows->Eof()) return QVariant();
  const QVariant value = rows->IdxField(1).Value();
  rows->Close();
  return value;
}

qint64 clsImporter_Ade5::LowestId(const QString& table, const QString& column, qint64 ceiling) {
  try {
    const QVariant lowest = SelectValue(QStringLiteral("SELECT min(\"%1\") FROM \"%2\"").arg(column, table), {});
    if (!lowest.isValid()) return ceiling;
    return std::min(ceiling, lowest.toLongLong() - 1);
  } catch (const RuntimeException&) {
    Universals::ThrowError(-5, QStringLiteral("The import failed due to a database error. The importer could not "
                                              "obtain a valid ID for a new record."));
  }
}

void clsImporter_Ade5::ReadFile(const QString& header) {
  Preflight();
  LoadFile(header);
  DetectVersion();
  DetectDateFormat();
}

void clsImporter_Ade5::ImportFoodSections() {
  Import_Foods();
  Import_FoodMeasures();
  Import_Measures();
}

void clsImporter_Ade5::ImportUsers() {
  ReadFile(TransferFormat::kClientFileHeader);
  Import_Users();
  ImportFoodSections();
  Import_MealItems();
  Import_UserExerciseEnergies();
  Import_CustomValues();
  Import_Exercises();
  Import_UserExercises();
  Import_MealSuggestions();
  AddBlankSuggestions();
  RunBatch();
}

void clsImporter_Ade5::RunBatch() {
  CheckStop();
  const QString step = QStringLiteral("Writing");
  if (Progress) Progress(step, 0, mStatements.size());
  // Whatever an earlier caller left pending is not part of this file.
  if (mConnection.InTransaction()) mConnection.Commit();
  QHash<QString, std::shared_ptr<SQLitePreparedStatement>> prepared;
  qint64 done = 0;
  const auto fail = [&](const QString& message) {
    prepared.clear();
    mConnection.Rollback();
    Universals::ThrowError(-7, message);
  };
  const QChar* lastText = nullptr;
  SQLitePreparedStatement* runner = nullptr;
  for (const Statement& statement : std::as_const(mStatements)) {
    // Rows of one section share their statement's text.
    if (statement.Sql.constData() != lastText) {
      std::shared_ptr<SQLitePreparedStatement>& made = prepared[statement.Sql];
      if (!made) made = mConnection.Prepare(statement.Sql);
      runner = made.get();
      lastText = statement.Sql.constData();
    }
    runner->SQLExecute(statement.Values);
    if (mConnection.Error()) {
      fail(QStringLiteral("The database refused the file; nothing of it was imported. ") + mConnection.ErrorMessage());
    }
    ++done;
    if (done % 512 == 0) {
      if (StopRequested && StopRequested()) {
        fail(QStringLiteral("The import was stopped; nothing of this file was imported."));
      }
      if (Progress) Progress(step, done, mStatements.size());
    }
  }
  prepared.clear();
  mConnection.Commit();
  if (mConnection.Error()) fail(QStringLiteral("The file could not be committed. ") + mConnection.ErrorMessage());
  if (Progress) Progress(step, done, mStatements.size());
}

void clsImporter_Ade5::ImportRecipes() {
  ReadFile(TransferFormat::kRecipeFileHeader);
  ImportFoodSections();
  Import_RecipeFoods();
  Import_RecipeItems();
  if (!mBlockedRecipes.isEmpty()) {
    Universals::ThrowError(
        -10, QStringLiteral("Duplicate recipe names: ") + RecipesBlockedNameList().join(QStringLiteral(", ")));
  }
  RunBatch();
}
