#include "app/EnvironmentScope.h"
#include "framework/OdbcDatabase.h"
#include "framework/SQLiteDatabase.h"
#include "maintenance/AdbFieldTypes.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A private driver list in which the Access driver's name is served by
// SQLite's ODBC driver, so a SQLite file stands in for a legacy database.
class OdbcReading : public ::testing::Test {
protected:
  void SetUp() override {
    QFile list(mDrivers.filePath("odbcinst.ini"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("[Microsoft Access Driver (*.mdb)]\nDriver=/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so\n");
  }
  QString MakeFile(const QString& name) {
    const QString path = mFolder.filePath(name);
    SQLiteDatabase db{FolderItem(path)};
    EXPECT_TRUE(db.CreateDatabaseFile());
    db.SQLExecute(
        "create table \"Food\" (FoodID integer, Name varchar(50), VitE double, Master bit, Added timestamp, "
        "Small smallint)");
    db.SQLExecute("create table \"Odd Name\" (\"Set\" integer)");
    db.SQLExecute(
        "insert into Food values (1, 'Crème brûlée', 2.5, 1, '2019-01-26 14:05:09', 7), (2, NULL, NULL, NULL, NULL, "
        "NULL)");
    db.SQLExecute("insert into \"Odd Name\" values (3)");
    db.Commit();
    db.Close();
    return path;
  }
  static QString ConnectionString(const QString& path) {
    return "Driver={Microsoft Access Driver (*.mdb)};Database=" + OdbcDatabase::AttributeValue(path).value() + ";";
  }

  QTemporaryDir mDrivers;
  QTemporaryDir mFolder;
  EnvironmentScope mSysIni{"ODBCSYSINI", mDrivers.path()};
};

}  // namespace

TEST(AdbFieldTypes, EachOdbcTypeMapsToItsLegacyCodeAndOthersAreRefused) {
  const std::vector<std::pair<qint64, std::optional<qint64>>> cases = {{SQL_BIT, 12},
                                                                       {SQL_TINYINT, 2},
                                                                       {SQL_SMALLINT, 2},
                                                                       {SQL_INTEGER, 3},
                                                                       {SQL_VARCHAR, 5},
                                                                       {SQL_CHAR, 5},
                                                                       {SQL_LONGVARCHAR, 5},
                                                                       {SQL_FLOAT, 6},
                                                                       {SQL_REAL, 6},
                                                                       {SQL_DOUBLE, 7},
                                                                       {SQL_DECIMAL, 7},
                                                                       {SQL_NUMERIC, 7},
                                                                       {SQL_TYPE_TIMESTAMP, 10},
                                                                       {SQL_TYPE_DATE, 10},
                                                                       {SQL_DATE, 10},
                                                                       {SQL_TIMESTAMP, 10},
                                                                       {SQL_BIGINT, std::nullopt},
                                                                       {SQL_WVARCHAR, std::nullopt},
                                                                       {SQL_LONGVARBINARY, std::nullopt},
                                                                       {SQL_GUID, std::nullopt},
                                                                       {SQL_TYPE_TIME, std::nullopt},
                                                                       {0, std::nullopt}};
  for (const auto& [odbc, code] : cases) EXPECT_EQ(AdbFieldTypes::FromOdbc(odbc), code) << "ODBC type " << odbc;
}

TEST(OdbcConnectionString, AValueThatCouldEndOrOpenAnAttributeIsRefused) {
  EXPECT_EQ(OdbcDatabase::AttributeValue("/my data/Old = 2010.adb"), "/my data/Old = 2010.adb");
  for (const QString bad : {"/a;UID=x/b.adb", "/a/b}.adb", "/a/{b.adb"}) {
    EXPECT_EQ(OdbcDatabase::AttributeValue(bad), std::nullopt) << bad.toStdString();
  }
}

TEST_F(OdbcReading, ListsTablesAndColumnsAndReadsValuesWithNullsKept) {
  const QString path = MakeFile("legacy = old.adb");
  OdbcDatabase db;
  ASSERT_TRUE(db.Connect(ConnectionString(path))) << db.ErrorMessage().toStdString();
  EXPECT_EQ(db.Tables(), QList<QString>({"Food", "Odd Name"}));

  const QList<OdbcDatabase::Column> columns = db.Columns("Food");
  QStringList described;
  for (const OdbcDatabase::Column& column : columns) {
    described << column.Name + "=" + QString::number(AdbFieldTypes::FromOdbc(column.DataType).value_or(-1));
  }
  EXPECT_EQ(described, QStringList({"FoodID=3", "Name=5", "VitE=7", "Master=12", "Added=10", "Small=2"}));

  std::unique_ptr<OdbcDatabase::Rows> rows = db.Select("select * from " + db.QuoteName("Food") + " order by FoodID");
  ASSERT_NE(rows, nullptr) << db.ErrorMessage().toStdString();
  ASSERT_TRUE(rows->Next());
  EXPECT_EQ(rows->Value(1, columns[0].DataType), QVariant(qint64(1)));
  EXPECT_EQ(rows->Value(2, columns[1].DataType), QVariant(QString("Crème brûlée")));
  EXPECT_EQ(rows->Value(3, columns[2].DataType), QVariant(2.5));
  EXPECT_EQ(rows->Value(4, columns[3].DataType), QVariant(true));
  EXPECT_EQ(rows->Value(5, columns[4].DataType), QVariant(QDateTime(QDate(2019, 1, 26), QTime(14, 5, 9))));
  EXPECT_EQ(rows->Value(6, columns[5].DataType), QVariant(qint64(7)));
  ASSERT_TRUE(rows->Next());
  for (qint64 column = 2; column <= 6; ++column) {
    EXPECT_TRUE(rows->Value(column, columns[column - 1].DataType).isNull()) << "column " << column;
  }
  EXPECT_FALSE(rows->Next());

  // Quoted names reach a table whose name holds a blank and a reserved word.
  rows = db.Select("select " + db.QuoteName("Set") + " from " + db.QuoteName("Odd Name"));
  ASSERT_NE(rows, nullptr) << db.ErrorMessage().toStdString();
  ASSERT_TRUE(rows->Next());
  EXPECT_EQ(rows->Value(1, SQL_INTEGER), QVariant(qint64(3)));
}

TEST_F(OdbcReading, AFileTheDriverCannotOpenOrAnUnknownDriverFailsWithAMessage) {
  OdbcDatabase db;
  EXPECT_FALSE(db.Connect("Driver={No Such Driver};Database={/nowhere.adb};"));
  EXPECT_FALSE(db.ErrorMessage().isEmpty());
  EXPECT_FALSE(db.IsConnected());
}
