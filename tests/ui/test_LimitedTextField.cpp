#include "ui/LimitedTextField.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QTest>

TEST(LimitedTextFieldTest, TypingAndPastingStopAtTheLimitWhileTheProgramsTextStaysWhole) {
  LimitedTextField field;
  field.SetLimitText(5);
  QTest::keyClicks(&field, "1234567");
  EXPECT_EQ(field.Text(), "12345");

  // A longer stored value is shown whole; the user may shorten it only.
  field.SetText("125520");
  EXPECT_EQ(field.Text(), "125520");
  field.end(false);
  QTest::keyClicks(&field, "9");
  EXPECT_EQ(field.Text(), "125520");
  QTest::keyClick(&field, Qt::Key_Backspace);
  QTest::keyClick(&field, Qt::Key_Backspace);
  EXPECT_EQ(field.Text(), "1255");
  QTest::keyClicks(&field, "789");
  EXPECT_EQ(field.Text(), "12557");

  field.SetText(QString());
  QApplication::clipboard()->setText(QStringLiteral("98765432"));
  field.paste();
  EXPECT_EQ(field.Text(), "98765");
}
