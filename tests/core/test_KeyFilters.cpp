#include "core/Universals.h"
#include "framework/Timer.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <QTest>

namespace {

const QString kBackspace(QChar(8));
const QString kTab(QChar(9));
const QString kReturn(QChar(13));
const QString kEscape(QChar(27));
const QString kDelete(QChar(127));

}  // namespace

TEST(KeyFilters, TableUnderCommaAndPointLocales) {
  struct Case {
    QString mKey;
    bool mInteger, mDecimal, mEdit;
  };
  for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
    LocaleScope scope(locale);
    const QString point = locale.decimalPoint();
    const QString other = point == "," ? "." : ",";
    EXPECT_EQ(Universals::UserDecimalChar(), point);
    const Case cases[] = {
        {"0", true, true, false},
        {"7", true, true, false},
        {point, false, true, false},
        {other, false, false, false},
        {"-", false, false, false},
        {"a", false, false, false},
        {"", false, false, false},
        {kBackspace, true, true, true},
        {kDelete, true, true, true},
        {kTab, false, false, true},
        {kReturn, false, false, true},
        {kEscape, false, false, true},
        {QString(QChar(28)), false, false, true},
    };
    for (const Case& c : cases) {
      const std::string name =
          locale.name().toStdString() + " key " + std::to_string(c.mKey.isEmpty() ? -1 : c.mKey[0].unicode());
      EXPECT_EQ(Universals::KeyPressIsInteger(c.mKey), c.mInteger) << name;
      EXPECT_EQ(Universals::KeyPressIsDecimal(c.mKey), c.mDecimal) << name;
      EXPECT_EQ(Universals::KeyTestEdit(c.mKey), c.mEdit) << name;
    }
  }
}

TEST(KeyFilters, DecimalCharacterOnlyOncePerCell) {
  LocaleScope scope(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_TRUE(Universals::KeyTestDecimal(",", ""));
  EXPECT_TRUE(Universals::KeyTestDecimal(",", "12"));
  EXPECT_FALSE(Universals::KeyTestDecimal(",", "12,5"));
  for (const char* cell : {"", "12", "12,5"}) EXPECT_FALSE(Universals::KeyTestDecimal(".", cell)) << cell;
  EXPECT_TRUE(Universals::KeyTestDecimal("4", "12,5"));
  // Editing keys are for KeyTestEdit to let through.
  EXPECT_FALSE(Universals::KeyTestDecimal(kBackspace, "12"));
}

TEST(TimerHelpers, RunArmsOnceAndPostponesClearStops) {
  Timer timer;
  int fired = 0;
  QObject::connect(&timer, &Timer::Action, [&] { ++fired; });
  Universals::Run(&timer, 40);
  QTest::qWait(25);
  Universals::Run(&timer, 40);  // postpones: no action yet 40 ms after the first call
  QTest::qWait(25);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 1000));
  QTest::qWait(60);
  EXPECT_EQ(fired, 1) << "Run arms a single shot";

  Universals::Run(&timer, 20);
  Universals::Clear(&timer);
  Universals::Clear(&timer);  // clearing a stopped timer changes nothing
  QTest::qWait(50);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(timer.Mode(), Timer::ModeOff);

  EXPECT_THROW(Universals::Run(nullptr, 10), NilObjectException);
  EXPECT_THROW(Universals::Clear(nullptr), NilObjectException);
}
