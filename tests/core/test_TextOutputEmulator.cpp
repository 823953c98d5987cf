#include "core/TextOutputEmulatorKX.h"

#include <gtest/gtest.h>

namespace {

TEST(TextOutputEmulatorKX, EachLineKeepsTheDelimiterItWasWrittenWith) {
  TextOutputEmulatorKX buffer;
  buffer.WriteLine(QStringLiteral("a"));
  buffer.Delimiter = QStringLiteral("\r\n");
  buffer.WriteLine(QStringLiteral("b"));
  buffer.WriteLine(QStringLiteral("c"));
  buffer.Delimiter = QStringLiteral(";");
  buffer.WriteLine(QString());
  EXPECT_EQ(buffer.GetTextAndClear(), QStringLiteral("ab\r\nc\r\n;"));
}

TEST(TextOutputEmulatorKX, TakingTheTextEmptiesTheBuffer) {
  TextOutputEmulatorKX buffer;
  EXPECT_EQ(buffer.GetTextAndClear(), QString());
  buffer.WriteLine(QStringLiteral("first"));
  EXPECT_EQ(buffer.GetTextAndClear(), QStringLiteral("first"));
  EXPECT_EQ(buffer.GetTextAndClear(), QString());
  buffer.WriteLine(QStringLiteral("gone"));
  buffer.Clear();
  buffer.WriteLine(QStringLiteral("next"));
  EXPECT_EQ(buffer.GetTextAndClear(), QStringLiteral("next"));
}

}  // namespace
