#pragma once

#include "framework/Database.h"
#include "framework/NullableDate.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

// Fixture rows written straight to a connection: the text runs and is
// committed; a failure fails the test.
void RunSql(Database& connection, const QString& sql);

// The values of one column of every row of a select, or of the rows of a
// record set from its cursor on; a failed select fails the test.
QVariantList ColumnValues(Database& connection, const QString& sql);
QVariantList ColumnValues(const RecordSetRef& rows, const QString& column);

// A local date and time.
NullableDate At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// A date in SQL date-time text, as the data layer stores it.
QString SqlDay(int year, int month, int day);
