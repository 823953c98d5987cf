#include "framework/Clock.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QFileInfo>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

// Puts TZ back as it was, for the tests that follow.
class TimeZoneVariable {
public:
  TimeZoneVariable() {
    if (const char* value = std::getenv("TZ")) mSaved = value;
  }
  ~TimeZoneVariable() {
    if (mSaved) {
      setenv("TZ", mSaved->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  TimeZoneVariable(const TimeZoneVariable&) = delete;
  TimeZoneVariable& operator=(const TimeZoneVariable&) = delete;

private:
  std::optional<std::string> mSaved;
};

// Local offsets across a year, both sides of any summer time.
std::vector<int> LocalOffsets() {
  std::vector<int> offsets;
  for (int month = 1; month <= 12; ++month) {
    const QDateTime utc(QDate(2026, month, 15), QTime(12, 0), Qt::UTC);
    offsets.push_back(utc.toLocalTime().offsetFromUtc());
  }
  return offsets;
}

}  // namespace

TEST(Clock, ReadingTheZoneOnceKeepsTheSystemZone) {
  if (!QFileInfo::exists(QStringLiteral("/etc/localtime"))) GTEST_SKIP() << "no /etc/localtime here";
  TimeZoneVariable restore;
  unsetenv("TZ");
  tzset();
  const std::vector<int> before = LocalOffsets();
  const QByteArray zoneBefore = QTimeZone::systemTimeZoneId();

  Clock::ReadTimeZoneOnce();

  ASSERT_NE(std::getenv("TZ"), nullptr);
  EXPECT_STREQ(std::getenv("TZ"), ":/etc/localtime");
  EXPECT_EQ(LocalOffsets(), before);
  EXPECT_EQ(QTimeZone::systemTimeZoneId(), zoneBefore);
}

TEST(Clock, AZoneTheUserChoseIsKept) {
  TimeZoneVariable restore;
  // A zone five hours ahead, whatever the machine's own zone.
  setenv("TZ", "XYZ-5", 1);
  tzset();
  Clock::ReadTimeZoneOnce();
  EXPECT_STREQ(std::getenv("TZ"), "XYZ-5");
  const QDateTime utc(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC);
  EXPECT_EQ(utc.toLocalTime().offsetFromUtc(), 5 * 3600);
}
