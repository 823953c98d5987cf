#include "core/Globals.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

const QString kMarker = QString(QChar(Globals::kSqlFieldMarker));

QString Template(int count) {
  QStringList marks;
  for (int i = 0; i < count; ++i) marks.append(kMarker);
  return QStringLiteral("VALUES (") + marks.join(QStringLiteral(", ")) + u')';
}

}  // namespace

TEST(SqlSetField, WritesEachKindOfValueAsItsLiteral) {
  const struct {
    QVariant value;
    const char* literal;
  } cases[] = {
      {true, "'true'"},
      {false, "'false'"},
      {QVariant(qlonglong(-7)), "-7"},
      {QVariant(0), "0"},
      {QVariant(3.0), "3.0"},
      {QVariant(1.5), "1.5"},
      {QVariant(-0.25), "-0.25"},
      {QVariant(1234567.125), "1234567.125"},
      {QVariant(0.1f), "0.1"},
      {QVariant::fromValue(Currency::FromDouble(12.5)), "12.5"},
      {QVariant::fromValue(Currency::FromDouble(4)), "4.0"},
      {QDateTime(QDate(2019, 1, 26), QTime(14, 5, 9)), "'2019-01-26 14:05:09'"},
      {QDate(2019, 1, 26), "'2019-01-26 00:00:00'"},
      {QStringLiteral("O'Brien"), "'O''Brien'"},
      {QString(), "''"},
      {QVariant::fromValue(TextValue{QStringLiteral("it's")}), "'it''s'"},
      {QVariant(), "NULL"},
      {QColor(Qt::red), "NULL"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Globals::SqlSetField(Template(1), c.value),
              QStringLiteral("VALUES (%1)").arg(QString::fromUtf8(c.literal)))
        << c.literal;
  }
}

TEST(SqlSetField, FillsTheSlotsInOrderAndLeavesATemplateWithoutSlots) {
  QString sql = Globals::SqlSetField(Template(2), 5);
  EXPECT_EQ(sql, QStringLiteral("VALUES (5, ") + kMarker + u')');
  sql = Globals::SqlSetField(sql, QStringLiteral("a'b"));
  EXPECT_EQ(sql, QStringLiteral("VALUES (5, 'a''b')"));
  EXPECT_EQ(Globals::SqlSetField(sql, 9), sql);
}

// A value holding the marker must not take a later value's slot, and the
// statement must store every value exactly as given.
TEST(SqlSetField, ValuesHoldingTheMarkerOrQuotesStayInTheirOwnSlots) {
  TempDatabase database(false);
  SQLiteDatabase& db = database.Connection();
  db.SQLExecute(QStringLiteral("create table T (A text, B text, C integer)"));
  ASSERT_FALSE(db.Error());

  const QString first = QStringLiteral("one") + kMarker + QStringLiteral("', 'x'); drop table T; --");
  const QString second = QStringLiteral("it's ") + kMarker + kMarker;
  QString sql = QStringLiteral("insert into T (A, B, C) ") + Template(3);
  sql = Globals::SqlSetField(sql, first);
  sql = Globals::SqlSetField(sql, second);
  sql = Globals::SqlSetField(sql, 42);
  db.SQLExecute(sql);
  ASSERT_FALSE(db.Error()) << db.ErrorMessage().toStdString() << " in " << sql.toStdString();
  db.Commit();

  const RecordSetRef row = db.SQLSelect(QStringLiteral("select A, B, C, (select count(*) from T) from T"));
  ASSERT_TRUE(row && !row->Eof());
  EXPECT_EQ(row->IdxField(1).StringValue(), first);
  EXPECT_EQ(row->IdxField(2).StringValue(), second);
  EXPECT_EQ(row->IdxField(3).IntegerValue(), 42);
  EXPECT_EQ(row->IdxField(4).IntegerValue(), 1);
}

TEST(SortDates, PutsDatesInTimeOrderInTheCallersArray) {
  std::vector<NullableDate> none;
  EXPECT_TRUE(Globals::SortDates(none).empty());

  const NullableDate early = NullableDate::FromParts(2020, 1, 1, 8);
  const NullableDate sameDayLater = NullableDate::FromParts(2020, 1, 1, 17);
  const NullableDate late = NullableDate::FromParts(2023, 6, 30);
  std::vector<NullableDate> dates{late, sameDayLater, early};
  std::vector<NullableDate>& sorted = Globals::SortDates(dates);
  EXPECT_EQ(&sorted, &dates);
  EXPECT_EQ(dates, (std::vector<NullableDate>{early, sameDayLater, late}));

  std::vector<NullableDate> one{late};
  EXPECT_EQ(Globals::SortDates(one), std::vector<NullableDate>{late});
}
