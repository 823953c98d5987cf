#include "core/MessageStrings.h"
#include "core/Universals.h"
#include "core/VersionControl.h"
#include "support/ScriptedPrompter.h"

#include "BuildConfig.h"

#include <gtest/gtest.h>

namespace {

RuntimeException Caught(const std::function<void()>& raise) {
  try {
    raise();
  } catch (const RuntimeException& error) {
    return error;
  }
  ADD_FAILURE() << "nothing was raised";
  return {};
}

// A connection's last error, as the database layer reports it.
struct FakeConnection {
  qint64 ErrorCode() const { return mCode; }
  QString ErrorMessage() const { return mMessage; }
  qint64 mCode;
  QString mMessage;
};

TEST(Errors, NumberAndMessageSurvive) {
  const RuntimeException error = Caught([] { Universals::ThrowError(520, "Bad Date"); });
  EXPECT_EQ(error.ErrorNumber, 520);
  EXPECT_EQ(error.Message, QStringLiteral("Bad Date"));
  const RuntimeException made = Universals::NewError(2, "SafeSave Failure");
  EXPECT_EQ(made.ErrorNumber, 2);
  EXPECT_EQ(made.Message, QStringLiteral("SafeSave Failure"));
}

TEST(Errors, ThrowErrorParsesTabFields) {
  struct Case {
    QString text;
    qint64 number;
    QString message;
  };
  const Case cases[] = {{"520\tBad Date", 520, "Bad Date"},
                        {"1\t2\t3", 0, "1\t2\t3"},
                        {"no tab here", 0, "no tab here"},
                        {"x\tBad Date", 0, "Bad Date"},
                        {"-7\t", -7, ""}};
  for (const Case& c : cases) {
    const RuntimeException error = Caught([&] { Universals::ThrowError(c.text); });
    EXPECT_EQ(error.ErrorNumber, c.number) << c.text.toStdString();
    EXPECT_EQ(error.Message, c.message) << c.text.toStdString();
  }
}

TEST(Errors, ThrowErrorKXGathersParts) {
  const FakeConnection connection{1, "no such table: Food"};
  const FakeConnection* nil = nullptr;
  EXPECT_EQ(Caught([] { Universals::ThrowErrorKX({"Invalid RGB string"}); }).Message,
            QStringLiteral("Invalid RGB string"));
  const RuntimeException withDb = Caught([&] { Universals::ThrowErrorKX({"Select failed", &connection}); });
  EXPECT_EQ(withDb.ErrorNumber, -1);
  EXPECT_EQ(withDb.Message, QStringLiteral("Select failed 1 no such table: Food"));
  EXPECT_EQ(Caught([&] { Universals::ThrowErrorKX({"Lost", nil, "never reached"}); }).Message, QStringLiteral("Lost"));
  EXPECT_EQ(Caught([] { Universals::ThrowErrorKX({}); }).Message, QString());
  const RuntimeException inner(5, "inner message");
  EXPECT_EQ(Caught([&] { Universals::ThrowErrorKX({inner, "outer"}); }).Message, QStringLiteral("inner message outer"));
  const RuntimeException fromDb = Caught([&] { Universals::ThrowError(&connection); });
  EXPECT_EQ(fromDb.ErrorNumber, 1);
  EXPECT_EQ(fromDb.Message, QStringLiteral("no such table: Food"));
  EXPECT_THROW(Universals::ThrowError(nil), NilObjectException);
}

TEST(Errors, FrameworkFaultsAreRuntimeErrors) {
  EXPECT_THROW(throw NilObjectException(), RuntimeException);
  EXPECT_THROW(throw OutOfBoundsException(), RuntimeException);
}

TEST(SqlText, JoinToString) {
  LocaleScope locale{QLocale(QLocale::German)};
  EXPECT_EQ(Universals::JoinToString(2.5), QStringLiteral("2.5"));
  EXPECT_EQ(Universals::JoinToString(3.0), QStringLiteral("3"));
  EXPECT_EQ(Universals::JoinToString(true), QStringLiteral("true"));
  EXPECT_EQ(Universals::JoinToString("O'Brien"), QStringLiteral("O'Brien"));
  EXPECT_EQ(Universals::JoinToString(QString("a") + QChar(0) + "b"), QStringLiteral("ab"));
  EXPECT_EQ(Universals::JoinToString(), QString());
  EXPECT_EQ(Universals::JoinToString(qint64(9007199254740993)), QStringLiteral("9007199254740993"));
  // Currency amounts in the Code form too, whatever the user's locale.
  EXPECT_EQ(Universals::JoinToString(Currency{666667}, ", ", Currency{-12345}, ", ", Currency{12345670000}),
            QStringLiteral("66.6667, -1.2345, 1234567"));
  const QString statement = Universals::JoinToString("SELECT * FROM MealItem WHERE UserID = ", 12, " AND MealDate = '",
                                                     QDateTime(QDate(2024, 3, 7), QTime(0, 0)), "'");
  EXPECT_EQ(statement, QStringLiteral("SELECT * FROM MealItem WHERE UserID = 12 AND MealDate = '2024-03-07 00:00:00'"));
  EXPECT_THROW(Universals::JoinToString(QDateTime()), NilObjectException);
  // Plain values go straight into the text; it is the text their variants give.
  const char* crème = "Crème brûlée";
  const auto same = [](const auto& value) {
    EXPECT_EQ(Universals::JoinToString(value), Universals::JoinToString({Variant::From(value)}));
  };
  same(-7);
  same(long(-1) << 40);
  same(4000000000U);
  same(short(-12));
  same(0.1 + 0.2);
  same(1e300);
  same(crème);
  same("It's");
  same(QString("x") + QChar(0));
  same(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)));
  same(float(2.5));
  same(QDate(2024, 3, 7));
  EXPECT_EQ(Universals::JoinToString(crème, ' ', 4000000000U), QStringLiteral("Crème brûlée 4000000000"));
}

// Dates are written digit by digit; the text must be the format's own, on
// either path (a plain value or a variant), for dates and date-times.
TEST(SqlText, DatesAreWrittenAsTheirFormatWritesThem) {
  const QDateTime moments[] = {
      QDateTime(QDate(2024, 3, 7), QTime(0, 0)),     QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999)),
      QDateTime(QDate(5, 1, 2), QTime(9, 8, 7)),     QDateTime(QDate(9999, 12, 31), QTime(12, 0, 1)),
      QDateTime(QDate(10000, 1, 1), QTime(1, 2, 3)), QDateTime(QDate(-44, 3, 15), QTime(10, 30))};
  for (const QDateTime& moment : moments) {
    const QString expected = moment.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    EXPECT_EQ(Universals::JoinToString("'", moment, "'"), "'" + expected + "'");
    EXPECT_EQ(Universals::JoinToString({QVariant(moment)}), expected);
    EXPECT_EQ(Universals::JoinToString(moment.date()),
              moment.date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"));
  }
  EXPECT_THROW(Universals::JoinToString(QDate()), NilObjectException);
}

class Edition : public ::testing::Test {
protected:
  void TearDown() override {
    VersionControl::SetEdition(VersionControl::BuildProductTier(), VersionControl::BuildProductBrand());
  }
};

TEST_F(Edition, ProductNames) {
  struct Case {
    qint64 tier, brand;
    const char* name;
  };
  const Case cases[] = {{1, 1, "Alimora Pro"}, {2, 1, "Alimora 4800"}, {3, 1, "Alimora"},
                        {1, 2, "Quorvith"},    {2, 2, "Quorvith"},     {2, 3, "Alimora"}};
  for (const Case& c : cases) {
    VersionControl::SetEdition(c.tier, c.brand);
    EXPECT_EQ(MessageStrings::msgAppName(), QString(c.name)) << c.tier << "/" << c.brand;
  }
}

TEST_F(Edition, PrepareUiStringPerBrand) {
  const QString email = ALIMORA_SUPPORT_EMAIL_BRAND1;
  const QString phone = ALIMORA_SUPPORT_PHONE_BRAND1;
  const QString text =
      "Thank you for using the Alimora Program. Alimora Pro asks you to write to " + email + " or call " + phone + ".";

  VersionControl::SetEdition(2, 1);
  EXPECT_EQ(MessageStrings::PrepareUiString(text), text);

  VersionControl::SetEdition(2, 2);
  EXPECT_EQ(MessageStrings::PrepareUiString(text),
            "Thank you for using the Quorvith Program. Quorvith asks you to write to " +
                QString(ALIMORA_SUPPORT_EMAIL_BRAND2) + " or call " + QString(ALIMORA_SUPPORT_PHONE_BRAND2) + ".");
  EXPECT_EQ(MessageStrings::PrepareUiString("Alimora"), QStringLiteral("Quorvith"));

  VersionControl::SetEdition(2, 3);
  EXPECT_EQ(
      MessageStrings::PrepareUiString(text),
      "Thank you for using the Alimora Program. Alimora asks you to write to " + email + " or call " + phone + ".");
}

TEST_F(Edition, MessageBoxesShowLines) {
  VersionControl::SetEdition(2, 2);
  MessageStrings::MessageBoxLinesAL(-1, "Invalid RGB string");
  MessageStrings::MessageBoxLinesAL("before", QVariant::fromValue(ObjectRef()), "after", "Alimora Pro");
  Universals::MsgBoxLines("Alimora Pro", 2.5);
  MessageStrings::MessageBoxAL("");
  ASSERT_EQ(Prompter().mMessages.size(), 4);
  EXPECT_EQ(Prompter().mMessages[0], QStringLiteral("-1\r\nInvalid RGB string\r\n"));
  EXPECT_EQ(Prompter().mMessages[1], QStringLiteral("before\r\n\r\nafter\r\nQuorvith\r\n"));
  EXPECT_EQ(Prompter().mMessages[2], QStringLiteral("Alimora Pro\r\n2.5\r\n"));
  EXPECT_EQ(Prompter().mMessages[3], QString());
}

TEST(ControlCharacters, Texts) {
  Universals::OpenStringConstants();
  EXPECT_EQ(Universals::scCrLf.size(), 2);
  EXPECT_EQ(Universals::vbCrLf, QStringLiteral("\r\n"));
  EXPECT_EQ(Universals::scBullet.toUtf8().size(), 3);
  EXPECT_EQ(Universals::vbTab, QStringLiteral("\t"));
  EXPECT_EQ(Universals::scSoh, QString(QChar(1)));
  EXPECT_EQ(Universals::scVerticalTab, QString(QChar(11)));
}

}  // namespace
