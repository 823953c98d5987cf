// The web upload's payloads, the XML profile, the field reader and the file
// names of the export, on a real database file where they read one.
#include "core/FolderItemExt.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"
#include "transfer/ClientExport.h"
#include "transfer/TransferFormat.h"
#include "transfer/TransferSections.h"
#include "transfer/UserDataTypes.h"
#include "transfer/clsDataTransfer.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Gives each test its own seeded database. GoogleTest builds a new fixture object per test and
// runs SetUp before the body, so rows a test adds, or IDs an export stores, do not reach the next
// test.
class PayloadTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The meal items sit on the edges of the range 7 to 8 March: one a minute before it, one on
    // its first second, one on its last, one just after it, and one inside it that belongs to user
    // 2. Body compositions 2 and 3 share a date, which the latest-day test needs. Food -100001 is
    // inserted without a TransferID.
    RunSql(mDb.Connection(),
           QStringLiteral(
               "INSERT INTO [User] (UserID, FirstName, LastName, BirthDate, Gender, Height, GoalWeight, TransferID)"
               " VALUES (1, 'Ann', 'Lee', '1970-01-02 00:00:00', 2, 160.5, 55.0, 'T1');"
               "INSERT INTO Food (FoodID, CategoryID, Name, Calories, Master) VALUES (-100001, 5, 'Soup', 80.0, 0),"
               " (10, 2, 'Apple', 47.5, 1);"
               "INSERT INTO FoodMeasure VALUES (-100001, 3, 250.0), (10, 7, 28.35);"
               "INSERT INTO MealItem VALUES (1, '2024-03-06 23:59:00', 1, 10, 28.35, '1 oz', 1.0, 7),"
               " (1, '2024-03-07 00:00:00', 1, 10, 28.35, '1 oz', 1.0, 7),"
               " (1, '2024-03-08 23:59:59', 3, -100001, 250.0, '1 bowl', 1.0, 3),"
               " (1, '2024-03-09 00:00:00', 4, 10, 28.35, '1 oz', 1.0, 7),"
               " (2, '2024-03-07 00:00:00', 1, 10, 28.35, '1 oz', 1.0, 7);"
               "INSERT INTO MealSuggestion VALUES (1, '2023-01-01 00:00:00', 2, 'Rest' || char(13, 13) || 'day', 1);"
               "INSERT INTO BodyComposition (BodyCompositionID, UserID, CompositionDate, Weight, BodyFatPct) VALUES"
               " (1, 1, '2024-01-01 00:00:00', 150.0, 30.0), (2, 1, '2024-02-01 00:00:00', 148.0, 29.5),"
               " (3, 1, '2024-02-01 00:00:00', 147.5, 29.0);"));
  }

  TempDatabase mDb;
};

TEST_F(PayloadTest, MealPlanTakesWholeDaysOfItemsAndEveryFoodOfTheClient) {
  // The range starts at 15 and ends at 6, yet the items at 00:00:00 on the 7th and 23:59:59 on the
  // 8th are expected. Only the days of the two arguments count, not their times.
  const QMap<QString, QString> plan =
      clsDataTransfer(mDb.Db()).ExportMealPlanToDictionary(1, At(2024, 3, 7, 15), At(2024, 3, 8, 6));
  // QMap returns its keys sorted, so this list is alphabetical whatever order the sections were
  // added in.
  EXPECT_EQ(plan.keys(), QStringList({"Food", "FoodMeasure", "MealItem", "MealNote"}));
  EXPECT_EQ(plan.value("MealItem"), QStringLiteral("1\t03/07/2024\t1\t10\t28.35\t1 oz\t1.0\t7\v\r\n"
                                                   "1\t03/08/2024\t3\t-100001\t250.0\t1 bowl\t1.0\t3\v\r\n"));
  // Weights lose their fraction here, 28.35 becoming 28, while the MealItem section keeps 28.35.
  EXPECT_EQ(plan.value("FoodMeasure"), QStringLiteral("-100001\t3\t250\v\r\n10\t7\t28\v\r\n"));
  // The two carriage returns in the stored note come out as two spaces, so the note stays on one
  // line. Its 2023 date lies outside the range, so notes are not filtered by it.
  EXPECT_EQ(plan.value("MealNote"), QStringLiteral("1\t01/01/2023\t2\tRest  day\v\r\n"));
  const QStringList foods = plan.value("Food").split(TransferFormat::kLineEnd, Qt::SkipEmptyParts);
  ASSERT_EQ(foods.size(), 2);
  // The export itself must have stored this ID, because the seed row had none.
  const QString given =
      mDb.CommittedValue(QStringLiteral("SELECT TransferID FROM Food WHERE FoodID = -100001")).toString();
  EXPECT_EQ(given.size(), 36);
  // The last two fields are the Master flag and the transfer ID. A food with Master 0 ends in 0
  // and its ID; one with Master 1 ends in -1 and a plain 0.
  EXPECT_TRUE(foods.at(0).endsWith(QStringLiteral("\t0\t") + given));
  EXPECT_TRUE(foods.at(1).endsWith(QStringLiteral("\t-1\t0")));

  // A range before the first item: no items, the same foods.
  const QMap<QString, QString> none =
      clsDataTransfer(mDb.Db()).ExportMealPlanToDictionary(1, At(2020, 1, 1), At(2020, 1, 2));
  EXPECT_TRUE(none.value("MealItem").isEmpty());
  // Equality also proves that the second export reuses the ID stored by the first, since a new one
  // would change the Food text.
  EXPECT_EQ(none.value("Food"), plan.value("Food"));

  // User 0 and a null start date must each raise an error with a message rather than return an
  // empty plan.
  EXPECT_FALSE(Raised([&] {
                 clsDataTransfer(mDb.Db()).ExportMealPlanToDictionary(0, At(2024, 3, 7), At(2024, 3, 8));
               }).Message.isEmpty());
  EXPECT_FALSE(Raised([&] {
                 clsDataTransfer(mDb.Db()).ExportMealPlanToDictionary(1, NullableDate(), At(2024, 3, 8));
               }).Message.isEmpty());
}

TEST_F(PayloadTest, BodyCompositionsAllInDateOrderOrTheLatestDayOnly) {
  clsDataTransfer transfer(mDb.Db());
  // Latest means the latest day, not the latest row: both records of 1 February are returned.
  EXPECT_EQ(transfer.ExportBodyCompositionsToAdeString(1, true),
            QStringLiteral("1\t02/01/2024\t148.0\t29.5\v\r\n1\t02/01/2024\t147.5\t29.0\v\r\n"));
  // The expected text stops after the second date because records 2 and 3 share it; their order is
  // left open here, and the count below covers the third record.
  EXPECT_TRUE(transfer.ExportBodyCompositionsToAdeString(1, false).startsWith(
      QStringLiteral("1\t01/01/2024\t150.0\t30.0\v\r\n1\t02/01/2024\t")));
  EXPECT_EQ(transfer.ExportBodyCompositionsToAdeString(1, false).count(TransferFormat::kLineEnd), 3);
  // Unlike the meal plan export, user 0 gives empty text here instead of an error, just as a user
  // without records does.
  EXPECT_TRUE(transfer.ExportBodyCompositionsToAdeString(0, true).isEmpty());
  EXPECT_TRUE(transfer.ExportBodyCompositionsToAdeString(2, false).isEmpty());
}

TEST_F(PayloadTest, XmlProfileReadsBackWithEscapedValues) {
  RunSql(mDb.Connection(),
         QStringLiteral("INSERT INTO bodyprofile VALUES (1, 1, 45000, 60.0, 70.0, 90.0, 95.0, 50.0, 25.0),"
                        " (2, 1, 45030, 59.0, 69.0, 89.0, 94.0, 49.0, 24.0);"
                        "INSERT INTO UserExerciseLog VALUES (1, 12, '2024-03-07 00:00:00', 30.0, 4000);"));
  const QString xml = clsDataTransfer(mDb.Db()).GetUserExportXML(QStringLiteral("A&B<C>"), 1);
  EXPECT_TRUE(xml.startsWith(QStringLiteral("\t<user>\r\n\t\t<uniqueuserid>")));
  EXPECT_TRUE(xml.endsWith(QStringLiteral("\t</user>\r\n")));
  // Matches a line feed that follows anything but a carriage return, so every line must end in CR
  // LF.
  EXPECT_FALSE(xml.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
  EXPECT_TRUE(xml.contains(QStringLiteral("\r\n\t\t<mealtype></mealtype>\r\n")));

  QXmlStreamReader reader(xml);
  QStringList names;
  QMap<QString, QString> values;
  // readElementText consumes everything up to the end tag and fails on child elements, so the
  // three container elements are only counted. A name that repeats, as in the two body profiles,
  // keeps its last value in the map.
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    const QString name = reader.name().toString();
    names.append(name);
    if (name != u"user" && name != u"bodyprofile" && name != u"userexerciselog") {
      values.insert(name, reader.readElementText());
    }
  }
  // Malformed XML also makes atEnd true and ends the loop, so this check must come before the
  // values are trusted.
  ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  EXPECT_EQ(values.value("uniqueuserid"), QStringLiteral("A&B<C>"));
  EXPECT_EQ(values.value("height"), QStringLiteral("160.5"));
  EXPECT_EQ(values.value("stepstaken"), QStringLiteral("4000"));
  EXPECT_TRUE(values.value("goaldate").isEmpty());
  EXPECT_EQ(names.count(QStringLiteral("bodyprofile")), 2);
  EXPECT_EQ(names.count(QStringLiteral("userexerciselog")), 1);
  // The total of 44 includes the container tags, as names are appended before containers are told
  // apart.
  EXPECT_EQ(names.size(), 1 + 20 + 2 * 9 + 5);
  // Body profiles all come before the exercise log.
  EXPECT_LT(names.lastIndexOf(QStringLiteral("bodyprofile")), names.indexOf(QStringLiteral("userexerciselog")));
  EXPECT_FALSE(names.contains(QStringLiteral("anemia")));
}

TEST(TransferFieldReaderTest, FieldsEndAtTabsAndRecordsAtTheVerticalTab) {
  // One run of GetField calls: the starting buffer, the text still in the stream, the fields
  // expected in order, and the buffer after the last call. The number of fields sets the number of
  // calls.
  struct Case {
    QString buffer;
    QString stream;
    QStringList fields;
    QString bufferAfter;
  };
  const QString endOfLine = QStringLiteral("ENDOFLINE\v");
  // A TAB or VT ends a field, and whatever follows the VT is dropped, as with "a\vb\t". The buffer
  // then holds the ENDOFLINE marker, which further calls return without using it up. A buffer with
  // neither separator is joined to the next stream line by CR LF, so "a" and "b" become one field;
  // if the stream runs out there, ENDOFFILE is appended. The last row shows that an exhausted
  // stream returns the buffer whole, separators included, so the first rows need unread text in
  // theirs.
  const Case cases[] = {
      {QStringLiteral("a\tb\t\v"), QStringLiteral("more\n"), {"a", "b", ""}, endOfLine},
      {endOfLine, QStringLiteral("more\n"), {"ENDOFLINE"}, endOfLine},
      {QStringLiteral("a"), QStringLiteral("b\t\v\nnext\n"), {"a\r\nb", ""}, endOfLine},
      {QStringLiteral("x"), QStringLiteral("y"), {"x\r\nyENDOFFILE"}, endOfLine},
      {QStringLiteral("a\vb\t"), QStringLiteral("more\n"), {"a"}, endOfLine},
      {QStringLiteral("endoffile2\v"), QStringLiteral("more\n"), {"endoffile2\v"}, QStringLiteral("endoffile2\v")},
      {QStringLiteral("a\tb\v"), QString(), {"a\tb\v"}, QStringLiteral("a\tb\v")},
  };
  for (const Case& c : cases) {
    QString buffer = c.buffer;
    // QTextStream keeps a pointer to this string, so it has to outlive the stream.
    QString streamText = c.stream;
    QTextStream stream(&streamText);
    qint64 counter = 0;
    QStringList fields;
    for (qsizetype i = 0; i < c.fields.size(); ++i) fields.append(clsDataTransfer::GetField(buffer, counter, stream));
    EXPECT_EQ(fields, c.fields) << c.buffer.toStdString();
    EXPECT_EQ(buffer, c.bufferAfter) << c.buffer.toStdString();
    // The counter rises by one per call, even when the call only returns a marker.
    EXPECT_EQ(counter, c.fields.size());
  }
  // The count is the number of TABs plus one, so empty text still has one field and the VT adds
  // none.
  EXPECT_EQ(clsDataTransfer::FieldCount(QString()), 1);
  EXPECT_EQ(clsDataTransfer::FieldCount(QStringLiteral("a\tb\t\v")), 3);
  EXPECT_EQ(clsDataTransfer::FieldCount(QStringLiteral("\t\t")), 3);
}

TEST(TransferFormatTest, ValuesAndFileNamesThatCouldBreakTheFile) {
  // Escapes: what goes in comes back, save the TABs and VTs.
  const QString value = QStringLiteral("a\\b\r\nc\nd\re\\n");
  // Backslashes are doubled so that a backslash followed by n in the value, as at its end, does
  // not read back as a line break.
  EXPECT_EQ(TransferFormat::EscapeValue(value), QStringLiteral("a\\\\b\\r\\nc\\nd\\re\\\\n"));
  EXPECT_EQ(TransferFormat::UnescapeValue(TransferFormat::EscapeValue(value)), value);
  // TAB and VT separate fields and records, so inside a value the first becomes a space and the
  // second disappears.
  EXPECT_EQ(TransferFormat::RecordText({QStringLiteral("a\tb"), QStringLiteral("c\vd")}), QStringLiteral("a b\tcd"));
  EXPECT_EQ(TransferFormat::SplitRecord(QStringLiteral("x\\ny\t\tz")), QStringList({"x\ny", "", "z"}));

  const struct {
    QString name;
    QString cleaned;
  } names[] = {
      {QStringLiteral("Smith, John"), QStringLiteral("Smith, John")},
      {QStringLiteral("a/b\\c:d"), QStringLiteral("abcd")},
      {QStringLiteral("..\\..\\etc"), QStringLiteral("etc")},
      {QStringLiteral("..."), QString()},
      {QStringLiteral(".hidden\tname"), QStringLiteral("hiddenname")},
      {QString(300, u'x'), QString(300, u'x')},  // ProposedFileName shortens it
  };
  for (const auto& n : names) EXPECT_EQ(FolderItemExt::CleanFileName(n.name), n.cleaned) << n.name.toStdString();
  EXPECT_EQ(ClientExport::SingleFileName(QStringLiteral("Zoë"), QStringLiteral("O'Brien")),
            QStringLiteral("Zoë O'Brien.ade"));
  // Names too long for a file are shortened, never replaced by the default.
  const QString shortened = ClientExport::SingleFileName(QString(150, u'a'), QString(160, u'b'));
  // The joined name has 311 characters; the cut falls at the space, which drops the whole second
  // name.
  EXPECT_EQ(shortened, QString(150, u'a') + QStringLiteral(".ade"));  // cut at a word
  // Two dots clean to nothing and the other name is empty, so the default name is used.
  EXPECT_EQ(ClientExport::SingleFileName(QStringLiteral(".."), QString()),
            ClientExport::DefaultFileName() + QStringLiteral(".ade"));
  EXPECT_EQ(UserDataTypes::All(), QStringLiteral("ADE File;"));
  EXPECT_EQ(UserDataTypes::ADE().ToString(), QStringLiteral("ADE File (*.ade)"));
}

}  // namespace

namespace {

TEST(TransferDateTest, DatesInEveryStoredFormReadAsMonthDayYear) {
  // Text must be a real calendar date with a valid time, if it has one: hour 24, minute 60, month
  // 13 and 30 February all give the fallback. 1900 was no leap year but 2000 was, as a century
  // year must divide by 400. Null and plain numbers give the fallback too.
  const struct {
    QVariant stored;
    QString written;
  } cases[] = {
      {QStringLiteral("2024-03-07 00:00:00"), QStringLiteral("03/07/2024")},
      {QStringLiteral("2024-12-31"), QStringLiteral("12/31/2024")},
      {QStringLiteral("2024-02-30 00:00:00"), QStringLiteral("11/05/1955")},
      {QStringLiteral("2024-03-07 24:00:00"), QStringLiteral("11/05/1955")},
      {QStringLiteral("2024-02-29 23:59:59"), QStringLiteral("02/29/2024")},
      {QStringLiteral("2000-02-29"), QStringLiteral("02/29/2000")},
      {QStringLiteral("1900-02-29"), QStringLiteral("11/05/1955")},
      {QStringLiteral("2023-04-31"), QStringLiteral("11/05/1955")},
      {QStringLiteral("2023-13-01"), QStringLiteral("11/05/1955")},
      {QStringLiteral("0001-01-01"), QStringLiteral("01/01/0001")},
      {QStringLiteral("2024-03-07 12:60:00"), QStringLiteral("11/05/1955")},
      {QStringLiteral("not a date"), QStringLiteral("11/05/1955")},
      {QVariant(), QStringLiteral("11/05/1955")},
      {QVariant(qint64(45000)), QStringLiteral("11/05/1955")},
  };
  for (const auto& c : cases) {
    // A record set of one column and one row stands in for a query result, so no database is
    // needed.
    const auto rows =
        std::make_shared<RecordSet>(QStringList{QStringLiteral("MealDate")}, std::vector<QVariant>{c.stored});
    EXPECT_EQ(TransferSections::UsDate(rows, "MealDate", TransferFormat::kMissingDate), c.written)
        << c.stored.toString().toStdString();
  }
}

}  // namespace
