#include "framework/Clock.h"
#include "ui/DoubleClick.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QStyleHints>

namespace {

// A clock that moves only when the test says so, and a known system interval.
class DoubleClickTest : public ::testing::Test {
protected:
  void SetUp() override {
    mPreviousInterval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    SetInterval(400);
    mPreviousSource = Clock::SetMicrosecondSource([this] { return mNow; });
    DoubleClick::StartupDoubleClick();
    Advance(10000000);  // well past start-up
  }
  void TearDown() override {
    Clock::SetMicrosecondSource(std::move(mPreviousSource));
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(mPreviousInterval);
  }
  static void SetInterval(int milliseconds) {
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(milliseconds);
  }
  void Advance(double microseconds) { mNow += microseconds; }

  double mNow = 5e9;
  int mPreviousInterval = 0;
  Clock::MicrosecondSource mPreviousSource;
};

TEST_F(DoubleClickTest, IntervalComesFromTheSystemSetting) {
  EXPECT_EQ(DoubleClick::gGetDoubleClickTime(), 400000);
  SetInterval(250);
  EXPECT_EQ(DoubleClick::gGetDoubleClickTime(), 250000);
}

TEST_F(DoubleClickTest, SecondQuickClickNearbyCompletesADoubleClick) {
  struct Case {
    qint64 dx, dy, tolerance;
    double gapMicroseconds;
    bool expected;
  };
  const Case cases[] = {
      {0, 0, 2, 100000, true},  {3, 0, 5, 100000, true}, {3, 0, 2, 100000, false}, {0, -3, 2, 100000, false},
      {2, -2, 2, 100000, true}, {0, 0, 2, 399999, true}, {0, 0, 2, 400000, false}, {0, 0, 2, 900000, false},
  };
  for (const Case& c : cases) {
    Advance(5000000);
    EXPECT_FALSE(DoubleClick::IsDoubleClick(100, 50, c.tolerance));
    Advance(c.gapMicroseconds);
    EXPECT_EQ(DoubleClick::IsDoubleClick(100 + c.dx, 50 + c.dy, c.tolerance), c.expected)
        << "dx " << c.dx << " dy " << c.dy << " tolerance " << c.tolerance << " gap " << c.gapMicroseconds;
  }
}

TEST_F(DoubleClickTest, ADoubleClickUsesUpTheFirstClick) {
  EXPECT_FALSE(DoubleClick::IsDoubleClick(7, 7, 2));
  Advance(1000);
  EXPECT_TRUE(DoubleClick::IsDoubleClick(7, 7, 2));
  Advance(1000);
  EXPECT_FALSE(DoubleClick::IsDoubleClick(7, 7, 2)) << "a third click starts a new pair";
  Advance(1000);
  EXPECT_TRUE(DoubleClick::IsDoubleClick(7, 7, 2));
}

TEST_F(DoubleClickTest, StartUpCountsAsAClickAtTheOrigin) {
  DoubleClick::StartupDoubleClick();
  Advance(100000);
  EXPECT_TRUE(DoubleClick::IsDoubleClick(1, 2, 2));
  DoubleClick::StartupDoubleClick();
  Advance(100000);
  EXPECT_FALSE(DoubleClick::IsDoubleClick(10, 10, 2));
}

TEST_F(DoubleClickTest, AChangedSettingJudgesTheNextClick) {
  EXPECT_FALSE(DoubleClick::IsDoubleClick(5, 5, 2));
  Advance(300000);
  SetInterval(250);
  EXPECT_FALSE(DoubleClick::IsDoubleClick(5, 5, 2));
  SetInterval(1000);
  Advance(900000);
  EXPECT_TRUE(DoubleClick::IsDoubleClick(5, 5, 2));
}

}  // namespace
