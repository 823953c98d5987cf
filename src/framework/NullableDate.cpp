#include "framework/NullableDate.h"

#include "core/RuntimeException.h"
#include "framework/Clock.h"

#include <QRegularExpression>
#include <limits>

namespace {

QDateTime WholeSeconds(QDateTime value) {
  if (value.isValid()) {
    // Setting a local time asks the system for its offset again: only when
    // there is a fraction to drop.
    const QTime time = value.time();
    if (time.msec() != 0) value.setTime(QTime(time.hour(), time.minute(), time.second()));
  }
  return value;
}

bool FitsInt(qint64 value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

[[noreturn]] void NotADate(const QString& text) {
  throw RuntimeException(-1, QStringLiteral("Not a valid date: \"%1\"").arg(text));
}

// Year, month, day and an optional time; the year has four digits so that
// a two-digit day-first text is never taken for one.
NullableDate ParseSql(const QString& text, bool keepTime) {
  static const QRegularExpression pattern(
      QStringLiteral(R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) NotADate(text);
  auto field = [&](int n) { return qint64(match.captured(n).toInt()); };
  try {
    if (!keepTime) return NullableDate::FromParts(field(1), field(2), field(3));
    return NullableDate::FromParts(field(1), field(2), field(3), field(4), field(5), field(6));
  } catch (const RuntimeException&) {
    NotADate(text);
  }
}

}  // namespace

NullableDate::NullableDate(const QDateTime& value) : mValue(WholeSeconds(value)) {}

NullableDate::NullableDate(const QDate& day) {
  if (day.isValid()) mValue = QDateTime(day, QTime(0, 0, 0));
}

NullableDate NullableDate::Now() { return NullableDate(Clock::Now()); }

NullableDate NullableDate::FromParts(qint64 year, qint64 month, qint64 day, qint64 hour, qint64 minute, qint64 second) {
  if (!FitsInt(year) || !FitsInt(month) || !FitsInt(day) || !FitsInt(hour) || !FitsInt(minute) || !FitsInt(second)) {
    throw RuntimeException(-1, QStringLiteral("Not a valid date."));
  }
  const QDate date{int(year), int(month), int(day)};
  const QTime time{int(hour), int(minute), int(second)};
  if (!date.isValid() || !time.isValid()) throw RuntimeException(-1, QStringLiteral("Not a valid date."));
  return NullableDate(QDateTime(date, time));
}

NullableDate NullableDate::FromSQLDate(const QString& text) { return ParseSql(text, false); }

NullableDate NullableDate::FromSQLDateTime(const QString& text) { return ParseSql(text, true); }

NullableDate NullableDate::FromVariant(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QDateTime: return NullableDate(value.toDateTime());
    case QMetaType::QDate: return NullableDate(value.toDate());
    default: break;
  }
  return NullableDate();
}

const QDateTime& NullableDate::Value() const {
  if (IsNil()) throw NilObjectException();
  return mValue;
}

QVariant NullableDate::ToVariant() const { return IsNil() ? QVariant() : QVariant(mValue); }

qint64 NullableDate::Year() const { return Value().date().year(); }
qint64 NullableDate::Month() const { return Value().date().month(); }
qint64 NullableDate::Day() const { return Value().date().day(); }
qint64 NullableDate::Hour() const { return Value().time().hour(); }
qint64 NullableDate::Minute() const { return Value().time().minute(); }
qint64 NullableDate::Second() const { return Value().time().second(); }

void NullableDate::SetTime(qint64 hour, qint64 minute, qint64 second) {
  const QDate day = Value().date();
  *this = FromParts(day.year(), day.month(), day.day(), hour, minute, second);
}

double NullableDate::TotalSeconds() const { return double(Value().toMSecsSinceEpoch()) / 1000.0; }

QString NullableDate::SQLDate() const { return Value().toString(QStringLiteral("yyyy-MM-dd")); }

QString NullableDate::SQLDateTime() const { return Value().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")); }
