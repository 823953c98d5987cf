#pragma once

#include "framework/NullableDate.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

class QLocale;

// Date functions: day boundaries, fixed text forms, and reading clock times
// and dates from text. Every function returns a new date and leaves its
// arguments alone (ParseTime writes into the date it is given). The parsers
// never raise for text they cannot read: they answer Nil (ParseTime false).
namespace DateExt {

// ---- day boundaries, comparison and formatting ----
QString MonthMM(const NullableDate& date);  // "03"
QString DayDD(const NullableDate& date);    // "07"
NullableDate StartOfDay(const NullableDate& date);
NullableDate EndOfDay(const NullableDate& date);  // 23:59:59
// The day of date at the clock time of time.
NullableDate MergeDateTime(const NullableDate& date, const NullableDate& time);
// Same year, month and day; false when other is Nil.
bool SameDate(const NullableDate& date, const NullableDate& other);
QString ShortDateUS(const NullableDate& date, bool padded);  // 03/07/2024 or 3/7/2024
// The day in the user's locale short form; empty text for Nil.
QString ShortDate(const NullableDate& date);
QString FileSafeSqlDateTime(const NullableDate& date);  // 2024-03-07 14-05-09
QString FileSafeYearMonthDay(const NullableDate& date, const QString& separator);

// ---- parsing ----

// Reads a clock time ("9", "9 pm", "10:30:15", "11:59:59 pm") into date,
// keeping its day; a Nil date becomes today first. On failure date is left
// as it was. Any "a"/"am" marks the morning (12 am is midnight), any
// "p"/"pm" the afternoon.
bool ParseTime(const QString& text, NullableDate& date, const QString& separator);
NullableDate ToTime(const QString& text);      // today at the time read
NullableDate ToDateTime(const QString& text);  // date, a blank, then a time
NullableDate ToDate(const QString& text);      // SQL date text, else the locale form
NullableDate ToDate(const QString& text, bool monthFirst);
NullableDate ToDate_DayMonthYear(const QString& text);  // dd?mm?yy or dd?mm?yyyy
NullableDate ToDate_MonthDayYear(const QString& text);  // month, day, year as runs of digits
// The runs of digits of text, at most wanted of them when wanted > 0;
// reached tells whether that many were found.
QStringList ParseIntegerFieldsAsStringsKX(const QString& text, qint64 wanted, bool& reached);
// The US short date of a record-set field's value (a date, or a text read by
// ToDateTime); defaultText for anything else.
QString DateValueAsShortDateUS(const QVariant& fieldValue, bool padded, const QString& defaultText);

// The user's locale short date form with the year in four digits, so that a
// date shown and read back (ToDate reads it) never moves to another century.
QString ShortDateFormatFullYear();
QString ShortDateFullYear(const NullableDate& date);  // 3/7/2024 in the US locale; raises for Nil
QString ShortDateFormatFullYear(const QLocale& locale);

// ---- a date typed into a date field ----

// The day a user typed into a date field of the locale: the field's own form
// (ShortDateFormatFullYear), that form with the month's name written out,
// the day, month and year as numbers in the order of the locale's form with
// the year in four digits ("15/03/1985" or "03/15/1985", any marks but
// letters between them), or the year first ("1985-03-15"). Invalid for any
// other text, a year of fewer digits and a day the month lacks.
QDate ReadTypedDate(const QString& text, const QLocale& locale);
// The forms ReadTypedDate takes, each written with the example day: the
// field's own form, the numbers in the locale's order, the year first; a
// form the locale writes like another is given once.
QStringList TypedDateForms(const QDate& example, const QLocale& locale);

// The full year of a two-digit year: the one that lies from 80 years before
// to 19 years after the current year.
qint64 ExpandTwoDigitYear(qint64 twoDigitYear);

}  // namespace DateExt
