#include "data/FoodAmounts.h"

#include <gtest/gtest.h>
#include <limits>

TEST(FoodAmounts, WhatMayBeTypedStaysFarInsideSinglePrecision) {
  EXPECT_EQ(FoodAmounts::MaxAmount(QStringLiteral("Calories")), 9000);
  EXPECT_EQ(FoodAmounts::MaxAmount(QStringLiteral("ServingSize")), FoodAmounts::kMaxServings);
  EXPECT_EQ(FoodAmounts::MaxAmount(QStringLiteral("Name")), 0) << "no typed amount";
  for (const char* column : {"Fat", "Sodium", "A", "B12", "Fol", "Iron", "D", "E"}) {
    const double limit = FoodAmounts::MaxAmount(QString::fromLatin1(column));
    EXPECT_GT(limit, 0) << column;
    EXPECT_LT(limit, 1e6) << column;
  }
  EXPECT_TRUE(FoodAmounts::IsWithinLimit(9000, 9000));
  EXPECT_FALSE(FoodAmounts::IsWithinLimit(9000.01, 9000));
  EXPECT_FALSE(FoodAmounts::IsWithinLimit(std::numeric_limits<double>::infinity(), 9000));
  EXPECT_FALSE(FoodAmounts::IsWithinLimit(std::numeric_limits<double>::quiet_NaN(), 9000));
}
