#include "transfer/clsImporter_Ade5.h"

#include "core/DateExt.h"
#include "core/RuntimeException.h"
#include "core/Universals.h"
#include "core/VarTypes.h"
#include "framework/SQLiteDatabase.h"
#include "transfer/TransferFormat.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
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

// The offset of the first byte that is not part of well-formed UTF-8
// (overlong forms, surrogates and code points above U+10FFFF included), or
// -1 when every byte is.
qsizetype FirstNonUtf8Byte(const QByteArray& bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype size = bytes.size();
  qsizetype i = 0;
  while (i < size) {
    const unsigned char lead = data[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return i;
    }
    if (i + length > size) return i;
    for (qsizetype k = 1; k < length; ++k) {
      const unsigned char next = data[i + k];
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return i;
    }
    i += length;
  }
  return -1;
}

QString TrimmedLine(QString line) {
  // Every line of the format ends in VT, which QString::trimmed keeps.
  qsizetype first = 0;
  qsizetype last = line.size();
  const auto blank = [](QChar c) { return c.isSpace() || c == u'\v'; };
  while (first < last && blank(line.at(first))) ++first;
  while (last > first && blank(line.at(last - 1))) --last;
  return line.mid(first, last - first);
}

// Whether the text is one number in the Code form and nothing else: blanks
// at its ends, a sign, digits with at most one ".", an exponent.
bool IsCodeNumber(QStringView text) {
  qsizetype at = 0;
  qsizetype end = text.size();
  const auto digit = [&](qsizetype i) { return i < end && text[i] >= u'0' && text[i] <= u'9'; };
  while (at < end && text[at] == u' ') ++at;
  while (end > at && text[end - 1] == u' ') --end;
  if (at < end && (text[at] == u'-' || text[at] == u'+')) ++at;
  qsizetype digits = 0;
  for (; digit(at); ++at) ++digits;
  if (at < end && text[at] == u'.') {
    for (++at; digit(at); ++at) ++digits;
  }
  if (digits == 0) return false;
  if (at < end && (text[at] == u'e' || text[at] == u'E')) {
    ++at;
    if (at < end && (text[at] == u'-' || text[at] == u'+')) ++at;
    if (!digit(at)) return false;
    while (digit(at)) ++at;
  }
  return at == end;
}

// The end of the line that begins at the offset: its first CR or LF, or
// the end of the text.
qsizetype FirstLineEnd(const QString& text, qsizetype from) {
  for (qsizetype i = from; i < text.size(); ++i) {
    if (text.at(i) == u'\r' || text.at(i) == u'\n') return i;
  }
  return text.size();
}

// The offset after the line end (CR LF, or CR or LF alone) at the offset.
qsizetype SkipLineEnd(const QString& text, qsizetype at) {
  if (at < text.size() && text.at(at) == u'\r') ++at;
  if (at < text.size() && text.at(at) == u'\n') ++at;
  return at;
}

// What an editor or a copy leaves after a file's last line: blank lines,
// blanks and the DOS end-of-file mark Ctrl-Z.
bool IsTrailingFill(QChar c) { return c == u'\r' || c == u'\n' || c == u' ' || c == u'\t' || c == u'\x1A'; }

// The lines of a text, split at CR LF, CR or LF.
QStringList PhysicalLines(const QString& text) {
  QString joined = text;
  joined.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  joined.replace(u'\r', u'\n');
  return joined.split(u'\n');
}

QString LineEndsChanged() {
  return QStringLiteral(
      "the file's line ends were changed, as a mail program or an editor does: ask for the file "
      "again or send it as an attachment. Nothing of it was imported.");
}

QString VtLost(qint64 line) {
  return QStringLiteral(
             "The file is damaged: line %1 lacks the VT character (0x0B) that ends every line of a "
             "transfer file, as a program that removes control characters leaves it: ask for the file "
             "again or send it as an attachment. Nothing of it was imported.")
      .arg(line);
}

// The values a section's records have: as the current writers write them,
// and as an older layout had them (0 for none). Every older writer put a
// TAB after each value, so a record of either may carry one more, empty.
struct SectionLayout {
  const char* Name;
  qsizetype Current;
  qsizetype Older;
};
constexpr SectionLayout kLayouts[] = {
    {"USERS", 46, 0},
    // The older foods lack phosphorus, folate and the two fats.
    {"FOODS", 34, 31},
    {"FOODMEASURES", 3, 0},
    {"MEASURES", 2, 0},
    // The older meal items carry no measure.
    {"MEALITEMS", 8, 7},
    {"USEREXERCISEENERGY", 4, 0},
    {"CUSTOMDIETARYVALUES", 18, 0},
    {"EXERCISES", 4, 0},
    {"USEREXERCISES", 12, 0},
    // Meal suggestions; an older empty one lost its last TAB.
    {"ENDOFFILE", 4, 3},
    {"RecipeFoods", 7, 0},
    {"RecipeItems", 6, 0},
};

const SectionLayout* LayoutOf(const QString& section) {
  for (const SectionLayout& layout : kLayouts) {
    if (section == QLatin1String(layout.Name)) return &layout;
  }
  return nullptr;
}

// Whether a record of the values (the last one empty or not) has a layout
// some writer wrote.
bool IsWritten(const SectionLayout& layout, qsizetype values, bool lastEmpty) {
  const auto is = [&](qsizetype count) { return count > 0 && (values == count || (values == count + 1 && lastEmpty)); };
  return is(layout.Current) || is(layout.Older);
}

// Whether such a record has a layout only older writers wrote.
bool IsOlderForm(const SectionLayout& layout, qsizetype values, bool lastEmpty) {
  if (values == layout.Current + 1 && lastEmpty) return true;
  return layout.Older > 0 && IsWritten(layout, values, lastEmpty) && values != layout.Current;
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

void clsImporter_Ade5::Preflight() {
  const QFileInfo info(File);
  if (File.isEmpty() || !info.exists() || info.isDir()) {
    Universals::ThrowError(-1, QStringLiteral("The input file does not exist."));
  }
  mSections.clear();
  mSectionOrder.clear();
  TranslatedUserIds.clear();
  TranslatedFoodIds.clear();
  TranslatedExerciseIds.clear();
  TranslatedRecipeFoodIds.clear();
  mPlannedClients.clear();
}

void clsImporter_Ade5::LoadFile(const QString& header) {
  if (Progress) Progress(QStringLiteral("Reading"), 0, 1);
  QString text;
  qsizetype badAt = -1;
  qsizetype headerEnd = -1;
  try {
    QFile file(File);
    if (!file.open(QIODevice::ReadOnly)) Universals::ThrowError(file.error(), file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) Universals::ThrowError(file.error(), file.errorString());
    // The file is UTF-8; a byte that is not refuses it below, where its
    // section and record are known.
    const qsizetype bad = FirstNonUtf8Byte(bytes);
    if (bad >= 0) badAt = QString::fromUtf8(bytes.left(bad)).size();
    text = QString::fromUtf8(bytes);
    headerEnd = FirstLineEnd(text, 0);
    if (TrimmedLine(text.left(headerEnd)).compare(header, Qt::CaseInsensitive) != 0) {
      Universals::ThrowError(-3, QStringLiteral("The file is not in a valid ADE version format."));
    }
  } catch (const RuntimeException& error) {
    Universals::ThrowError(-2, QStringLiteral("The file could not be loaded due to a file I/O error. \rCode: ") +
                                   QString::number(error.ErrorNumber) + QStringLiteral(" \rMessage: ") + error.Message);
  }
  // The header is the file's first line; how it ends tells what happened to
  // the line ends on the way.
  if (headerEnd < text.size() && text.at(headerEnd) == u'\n') {
    QString message = LineEndsChanged();
    message[0] = message.at(0).toUpper();
    Universals::ThrowError(-9, message);
  }
  if (!text.left(headerEnd).endsWith(TransferFormat::kRecordEnd)) Universals::ThrowError(-9, VtLost(1));
  ParseSections(text, headerEnd, badAt);
}

void clsImporter_Ade5::ParseSections(const QString& text, qsizetype from, qsizetype badAt) {
  // What comes after the last line's end that is blank or Ctrl-Z (an editor
  // or a copy over DOS adds them) is no part of the file.
  qsizetype end = text.size();
  {
    qsizetype last = end;
    while (last > 0 && IsTrailingFill(text.at(last - 1))) --last;
    if (last > from && text.at(last - 1) == TransferFormat::kRecordEnd) end = last;
  }
  const auto badByte = [](const QString& where) {
    Universals::ThrowError(-9, QStringLiteral("The file is not UTF-8 text: %1 holds a byte that is not UTF-8. "
                                              "Save the file as UTF-8 and import it again.")
                                   .arg(where));
  };
  if (badAt >= 0 && badAt <= from) badByte(QStringLiteral("line 1"));
  qint64 lineNumber = 1;
  qsizetype at = SkipLineEnd(text, from);
  bool lastEndedInCrAlone = at == from + 1;
  QList<Line>* current = nullptr;
  while (at < end) {
    ++lineNumber;
    const QChar first = text.at(at);
    if (first == u'\r' || first == u'\n') {
      if (lastEndedInCrAlone && text.mid(at, 2) == QStringLiteral("\r\n")) {
        Universals::ThrowError(-9, QStringLiteral("The file is damaged: line %1 ends in CR CR LF, with a stray CR "
                                                  "(0x0D) before its line end, as a program that changes the line "
                                                  "ends twice leaves it: ask for the file again or send it as an "
                                                  "attachment.")
                                       .arg(lineNumber - 1));
      }
      Universals::ThrowError(
          -9, QStringLiteral("The file is damaged: line %1 is blank, where every line of a transfer file holds a "
                             "section name or a record.")
                  .arg(lineNumber));
    }
    // A line ends at VT and its line end; a VT elsewhere, or a line break
    // not after VT (an older writer's value of several lines), stays in it.
    Line line;
    line.Number = lineNumber;
    qsizetype close = at;
    qsizetype next = end;
    bool complete = false;
    for (;;) {
      close = text.indexOf(TransferFormat::kRecordEnd, close);
      if (close < 0 || close >= end) {
        close = end;
        break;
      }
      if (close + 1 == end || text.at(close + 1) == u'\r') {
        complete = true;
        next = close + 1 == end ? end : SkipLineEnd(text, close + 1);
        break;
      }
      if (text.at(close + 1) == u'\n') {
        Universals::ThrowError(
            -9, QStringLiteral("Line %1 of the file ends in LF alone: ").arg(lineNumber) + LineEndsChanged());
      }
      ++close;
    }
    line.Text = text.mid(at, close - at);
    mLastLineComplete = complete;
    lastEndedInCrAlone = complete && next == close + 2;
    if (line.Text.contains(u'\r') || line.Text.contains(u'\n')) {
      line.RunsOn = true;
      // A section name on a line of its own inside a record lost its VT.
      const QStringList pieces = PhysicalLines(line.Text);
      for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        if (SectionNames().contains(pieces.at(i))) Universals::ThrowError(-9, VtLost(lineNumber + i));
      }
      lineNumber += pieces.size() - 1;
    }
    const bool marker = SectionNames().contains(line.Text);
    if (marker) {
      if (mSections.contains(line.Text)) {
        Universals::ThrowError(-9, QStringLiteral("The file is damaged: the section %1 occurs twice (line %2).")
                                       .arg(line.Text)
                                       .arg(line.Number));
      }
      current = &mSections[line.Text];
      mSectionOrder.append(line.Text);
    } else if (current != nullptr) {
      current->append(line);
    }
    if (badAt >= at && badAt < next) {
      badByte(current == nullptr || marker
                  ? QStringLiteral("line %1").arg(line.Number)
                  : QStringLiteral("record %1 of the section %2").arg(current->size()).arg(mSectionOrder.constLast()));
    }
    at = next;
  }
  if (badAt >= end) badByte(QStringLiteral("line %1").arg(lineNumber));
  if (mSectionOrder.isEmpty()) {
    Universals::ThrowError(-4, QStringLiteral("The file was either empty or not in the proper format."));
  }
}

bool clsImporter_Ade5::HasOlderLayout() const {
  for (auto section = mSections.constBegin(); section != mSections.constEnd(); ++section) {
    const SectionLayout* layout = LayoutOf(section.key());
    if (layout == nullptr) continue;
    for (const Line& line : section.value()) {
      if (IsOlderForm(*layout, line.Text.count(TransferFormat::kFieldSeparator) + 1,
                      line.Text.endsWith(TransferFormat::kFieldSeparator))) {
        return true;
      }
    }
  }
  return false;
}

void clsImporter_Ade5::CheckFileEnd() const {
  // Every writer ends its file with the ENDOFFILE marker and its records;
  // the current ones add ENDOFFILE2 and the version line after it.
  const QString& last = mSectionOrder.constLast();
  const auto cut = [&](const QString& why) {
    const qsizetype records = mSections.value(last).size();
    Universals::ThrowError(
        -9, QStringLiteral("The file is damaged: it ends after %1 of the section %2, %3; nothing of it was imported.")
                .arg(records == 0 ? QStringLiteral("the marker") : QStringLiteral("record %1").arg(records))
                .arg(last)
                .arg(why));
  };
  if (!mSections.contains(TransferFormat::kEndOfFile)) cut(QStringLiteral("before its end markers"));
  if (!mLastLineComplete) cut(QStringLiteral("in the middle of a line"));
  if (mSections.contains(TransferFormat::kEndOfFile2)) {
    const qsizetype end = mSectionOrder.indexOf(TransferFormat::kEndOfFile2);
    if (end + 1 < mSectionOrder.size() || mSectionOrder.indexOf(TransferFormat::kEndOfFile) > end) {
      const QString& misplaced =
          end + 1 < mSectionOrder.size() ? mSectionOrder.at(end + 1) : TransferFormat::kEndOfFile;
      Universals::ThrowError(
          -9,
          QStringLiteral("The file is damaged: the section %1 stands after its end marker ENDOFFILE2.").arg(misplaced));
    }
    if (mSections.value(TransferFormat::kEndOfFile2).isEmpty()) cut(QStringLiteral("before its version line"));
  } else if (!HasOlderLayout()) {
    // Only the writers before the version line ended with the suggestions;
    // a file of the current layout without it was cut among them.
    cut(QStringLiteral("before its end marker ENDOFFILE2"));
  }
}

QStringList clsImporter_Ade5::GetSectionLines(const QString& name) const {
  QStringList records;
  for (const Line& line : mSections.value(name)) records << line.Text;
  return records;
}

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

void clsImporter_Ade5::Damaged(const QString& what) const {
  Universals::ThrowError(
      -9, QStringLiteral("The file is damaged: record %1 of the section %2 %3").arg(mRecord).arg(mSection, what));
}

void clsImporter_Ade5::BadValue(const QStringList& fields, qsizetype index, const char* column,
                                const QString& why) const {
  const QString& text = fields.at(index);
  const QString shown = text.size() > 40 ? text.left(40) + QStringLiteral("...") : text;
  Damaged(QStringLiteral("has %1 as value %2 (%3), %4").arg(shown).arg(index + 1).arg(QLatin1String(column), why));
}

QVariant clsImporter_Ade5::Value(const QStringList& fields, qsizetype index, const ValueRanges::Column& column) const {
  const QString& text = fields.at(index);
  const ValueRanges::Range& range = column.Numbers;
  if (text.isEmpty()) {
    if (column.Required) {
      Damaged(QStringLiteral("leaves value %1 (%2) empty, where %3 is needed.")
                  .arg(index + 1)
                  .arg(QLatin1String(column.Name), ValueRanges::Words(range)));
    }
    return QVariant();
  }
  if (!IsCodeNumber(text)) BadValue(fields, index, column.Name, QStringLiteral("which is not a number."));
  bool inRange = true;
  const double value = VarTypes::ToDoubleCode(text, &inRange);
  if (!inRange || !std::isfinite(value)) {
    BadValue(fields, index, column.Name, QStringLiteral("which is no finite number."));
  }
  if (!ValueRanges::Holds(range, value)) {
    if ((value > range.High && ValueRanges::HighIsStorage(range)) ||
        (value < range.Low && ValueRanges::LowIsStorage(range))) {
      BadValue(fields, index, column.Name, QStringLiteral("which is more than can be stored."));
    }
    BadValue(fields, index, column.Name, QStringLiteral("where %1 is accepted.").arg(ValueRanges::Words(range)));
  }
  return range.Whole ? QVariant(qint64(value)) : QVariant(value);
}

double clsImporter_Ade5::Number(const QStringList& fields, qsizetype index, const ValueRanges::Column& column) const {
  ValueRanges::Column required = column;
  required.Required = true;
  return Value(fields, index, required).toDouble();
}

qint64 clsImporter_Ade5::Whole(const QStringList& fields, qsizetype index, const ValueRanges::Column& column) const {
  ValueRanges::Column required = column;
  required.Required = true;
  required.Numbers.Whole = true;
  return Value(fields, index, required).toLongLong();
}

const QString& clsImporter_Ade5::Text(const QStringList& fields, qsizetype index,
                                      const ValueRanges::Column& column) const {
  const QString& text = fields.at(index);
  if (text.size() > column.Characters) {
    Damaged(QStringLiteral("has %1 characters as value %2 (%3), where at most %4 are taken.")
                .arg(text.size())
                .arg(index + 1)
                .arg(QLatin1String(column.Name))
                .arg(column.Characters));
  }
  return text;
}

void clsImporter_Ade5::CheckUnique(QHash<QString, qint64>& seen, const QString& key, const char* name) const {
  const auto earlier = seen.constFind(key);
  if (earlier != seen.constEnd()) {
    Damaged(QStringLiteral("carries the %1 %2 of record %3 again; nothing of the file was imported.")
                .arg(QLatin1String(name), key)
                .arg(earlier.value()));
  }
  seen.insert(key, mRecord);
}

void clsImporter_Ade5::ForEachRecord(const QString& section, const std::function<void(QStringList&)>& record) {
  CheckStop();
  const SectionLayout& layout = *NotNil(LayoutOf(section));
  const QList<Line> lines = mSections.value(section);
  if (Progress) Progress(section, 0, lines.size());
  mSection = section;
  qint64 done = 0;
  for (const Line& line : lines) {
    mRecord = done + 1;
    const qsizetype values = line.Text.count(TransferFormat::kFieldSeparator) + 1;
    if (!IsWritten(layout, values, line.Text.endsWith(TransferFormat::kFieldSeparator))) {
      // Two lines run together where the first lost its VT.
      if (line.RunsOn) Universals::ThrowError(-9, VtLost(line.Number));
      const qsizetype fewest = layout.Older > 0 ? layout.Older : layout.Current;
      if (values < fewest) Damaged(QStringLiteral("has %1 values where %2 are needed.").arg(values).arg(fewest));
      Damaged(QStringLiteral("has %1 values where %2 are written.").arg(values).arg(layout.Current));
    }
    QStringList fields = TransferFormat::SplitRecord(line.Text);
    try {
      record(fields);
    } catch (const RuntimeException& error) {
      if (error.ErrorNumber == -9) throw;
      RejectRecord(kInvalidRecord + error.Message, fields);
    }
    // Every record would cost the window's worker more than the record.
    ++done;
    if (Progress && (done % 256 == 0 || done == lines.size())) Progress(section, done, lines.size());
  }
}

QVariant clsImporter_Ade5::FileDate(const QStringList& fields, qsizetype index, const char* column) const {
  // A file holds few distinct dates in many records.
  const QString& text = fields.at(index);
  auto known = mDates.constFind(text);
  if (known == mDates.constEnd()) known = mDates.insert(text, ReadFileDate(text));
  if (!known.value()) BadValue(fields, index, column, QStringLiteral("which is no date."));
  return *known.value();
}

std::optional<QVariant> clsImporter_Ade5::ReadFileDate(const QString& text) const {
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
      // Not in the SQL form: read by the file's order below.
    }
  }
  if (date.IsNil()) {
    switch (DateFormat) {
      case 1: date = DateExt::ToDate_MonthDayYear(value); break;
      case 2: date = DateExt::ToDate_DayMonthYear(value); break;
      default: date = DateExt::ToDate(value, true); break;
    }
  }
  if (date.IsNil()) return std::nullopt;
  return DateExt::StartOfDay(date).SQLDateTime();
}

RecordSetRef clsImporter_Ade5::Select(const QString& sql, const QVariantList& values) {
  const auto statement = mConnection.Prepare(sql);
  const RecordSetRef rows = statement->SQLSelect(values);
  if (mConnection.Error() || !rows) {
    Universals::ThrowError(-5,
                           QStringLiteral("The import failed due to a database error. ") + mConnection.ErrorMessage());
  }
  return rows;
}

void clsImporter_Ade5::SelectRows(const QString& sql, const QVariantList& values,
                                  const std::function<void(const RecordSetRef&)>& row) {
  const RecordSetRef rows = Select(sql, values);
  for (; !rows->Eof(); rows->MoveNext()) row(rows);
  rows->Close();
}

void clsImporter_Ade5::ForEachClientChunk(const QSet<qint64>& clients,
                                          const std::function<void(const QString&, const QVariantList&)>& call) {
  QList<qint64> sorted = clients.values();
  std::sort(sorted.begin(), sorted.end());
  constexpr qsizetype kChunk = 500;
  for (qsizetype start = 0; start < sorted.size(); start += kChunk) {
    const QList<qint64> chunk = sorted.mid(start, kChunk);
    QVariantList values;
    for (const qint64 clientId : chunk) values << clientId;
    call(QStringList(chunk.size(), QStringLiteral("?")).join(u','), values);
  }
}

void clsImporter_Ade5::SelectClientRows(const QString& sql, const std::function<void(const RecordSetRef&)>& row) {
  ForEachClientChunk(
      QSet<qint64>(TranslatedUserIds.cbegin(), TranslatedUserIds.cend()),
      [&](const QString& marks, const QVariantList& values) { SelectRows(sql.arg(marks), values, row); });
}

QVariant clsImporter_Ade5::SelectValue(const QString& sql, const QVariantList& values) {
  const RecordSetRef rows = Select(sql, values);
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
  CheckFileEnd();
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
