#include "core/StringExt.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace StringExt;

TEST(StringExtTest, MergeDataFillsEveryPlaceholder) {
  EXPECT_EQ(MergeData("Printing page ^0 of ^1.", "3", "7"), "Printing page 3 of 7.");
  EXPECT_EQ(MergeData("SELECT ^0, ^1 FROM t WHERE ^0 = ^1 OR ^0 < ^1", "a", "b"),
            "SELECT a, b FROM t WHERE a = b OR a < b");
  EXPECT_EQ(MergeData("^0 and ^1", "x"), "x and ^1");
  EXPECT_EQ(MergeData("^0 and ^1", QStringList()), "^0 and ^1");
  EXPECT_EQ(MergeData("^0 and ^1"), "^0 and ^1");
  EXPECT_EQ(MergeData("", "x"), "");
  EXPECT_EQ(MergeData("^ ^x ^", "v"), "^ ^x ^");
  EXPECT_EQ(MergeData("^01", "zero", "one"), "zero1");  // no leading zeros in an index
  EXPECT_EQ(MergeData("^0", ""), "");
}

TEST(StringExtTest, MergeDataWithElevenValuesTellsTenFromOne) {
  QStringList values;
  for (int i = 0; i < 11; ++i) values << QStringLiteral("v%1").arg(i);
  EXPECT_EQ(MergeData("^10|^1|^0|^11", values),
            "v10|v1|v0|v1"
            "1");
  values.removeLast();  // ten values: "^10" is "^1" followed by "0"
  EXPECT_EQ(MergeData("^10", values), "v10");
  values.removeLast();
  EXPECT_EQ(MergeData("^10", values),
            "v1"
            "0");
}

TEST(StringExtTest, MergeDataNeverRereadsTheValues) {
  // A value that holds a placeholder, such as typed text, goes in as it is.
  EXPECT_EQ(MergeData("^0 / ^1", "costs ^1", "x"), "costs ^1 / x");
  EXPECT_EQ(MergeData("^1 / ^0", "x", "^0"), "^0 / x");
}

TEST(StringExtTest, CutsAndSearches) {
  EXPECT_EQ(LeftCutFirst(".abc", ".", 1, false), "");
  EXPECT_EQ(LeftCutFirst(".abc", ".", 1, true), ".");
  EXPECT_EQ(LeftCutFirst("2024-03-07 10:30", " ", 1, false), "2024-03-07");
  EXPECT_EQ(LeftCutFirst("abc", "x", 1, false), "abc");
  EXPECT_EQ(LeftCutFirst("aXbXc", "x", 3, true), "aXbX");  // case ignored, search from start
  EXPECT_EQ(RightCutFirst("2024-03-07 10:30", " ", 1, false), "10:30");
  EXPECT_EQ(RightCutFirst("abc.", ".", 1, false), "");
  EXPECT_EQ(RightCutFirst("abc.", ".", 1, true), ".");
  EXPECT_EQ(LeftCutLast("photo.large.png", ".", 1, false), "photo.large");
  EXPECT_EQ(LeftCutLast("aaa", "aa", 1, true), "aaa");  // the last occurrence overlaps
  EXPECT_EQ(LeftCutLast("aaa", "aa", 1, false), "a");
  EXPECT_EQ(LeftCutLast("a.b", ".", 9, false), "a.b");
  EXPECT_EQ(InStrLast("aaa", "aa"), 2);
  EXPECT_EQ(InStrLast("abc", "x"), 0);
  EXPECT_EQ(InStrLast("aBcAbC", "abc"), 4);
  EXPECT_EQ(MidRange("abcdef", 2, 4), "bcd");
  EXPECT_EQ(MidRange("abcdef", 3, 2), "");
  EXPECT_EQ(FindAny("a,b;c", ";,", 1), 2);
  EXPECT_EQ(FindAny("a,b;c", ";,", 3), 4);
  EXPECT_EQ(FindAny("a,b;c", ",", 9), 0);
  EXPECT_EQ(FindAny("", ",", 1), 0);
  EXPECT_TRUE(HasAll("Chicken Breast, roasted", 0, {"breast", "", "ROASTED"}));
  EXPECT_FALSE(HasAll("Chicken Breast", 0, {"breast", "fried"}));
  EXPECT_TRUE(HasAll("x", 0, {"", ""}));
  EXPECT_TRUE(HasAll("x", 0, {}));
}

TEST(StringExtTest, PositionsCountCharactersNotUtf16Units) {
  const QString text = QString::fromUtf8("a\U0001F600b\U0001F600c");
  EXPECT_EQ(MidRange(text, 2, 3), QString::fromUtf8("\U0001F600b"));
  EXPECT_EQ(InStrLast(text, QString::fromUtf8("\U0001F600")), 4);
  EXPECT_EQ(FindAny(text, "c", 1), 5);
  EXPECT_EQ(LeftCutLast(text, "b", 1, true), QString::fromUtf8("a\U0001F600b"));
  EXPECT_EQ(LTrimChar(QString::fromUtf8("\U0001F600\U0001F600x"), QString::fromUtf8("\U0001F600")), "x");
}

TEST(StringExtTest, ExtractTag) {
  const QString sql = QStringLiteral("CREATE TABLE \"Food\" (\"ID\" INTEGER)");
  EXPECT_EQ(ExtractTag(sql, "CREATE TABLE \"", "\" (", false), "Food");
  EXPECT_EQ(ExtractTag(sql, "\"", "\"", true), "\"Food\"");

  qint64 position = 1;
  EXPECT_EQ(ExtractTag("a<b>c<d>", "<", ">", position, false), "b");
  EXPECT_EQ(position, 4);
  ++position;
  EXPECT_EQ(ExtractTag("a<b>c<d>", "<", ">", position, true), "<d>");
  EXPECT_EQ(position, 8);

  position = 1;
  EXPECT_EQ(ExtractTag("x<>y", "<", ">", position, false), "");
  EXPECT_EQ(position, 3);  // the close tag's last character
  position = 1;
  EXPECT_EQ(ExtractTag("abc<def", "<", ">", position, false), "");
  EXPECT_EQ(position, 7);
  position = 20;
  EXPECT_EQ(ExtractTag("abc<d>", "<", ">", position, true), "");
  EXPECT_EQ(position, 6);
}

TEST(StringExtTest, FileExtensions) {
  EXPECT_EQ(GetExtension("report.pdf"), "pdf");
  EXPECT_EQ(GetExtension("a.b.tar"), "tar");
  EXPECT_EQ(GetExtension("noextension"), "");
  EXPECT_EQ(GetExtension("ends."), "");
  EXPECT_EQ(GetExtension(".hidden"), "hidden");
}

TEST(StringExtTest, FiltersAndTrims) {
  EXPECT_EQ(FilterCharacters("Hello, World 42!", "abcdefghijklmnopqrstuvwxyz 0123456789", true), "Hello World 42");
  EXPECT_EQ(FilterCharacters("Hello", "l", false), "Heo");
  EXPECT_EQ(FilterCharacters("HeLLo", QStringList{"l", "h"}, false), "eo");
  EXPECT_EQ(FilterCharacters("abc", "", true), "abc");
  EXPECT_EQ(LTrimChar("...name", "."), "name");
  EXPECT_EQ(LTrimChar("aAb", "a"), "Ab");  // exact: case counts
  EXPECT_EQ(LTrimChar("..x", ".."), "..x");
  EXPECT_EQ(RTrimChar("12.500", "0"), "12.5");
  EXPECT_EQ(RTrimChar("000", "0"), "");
  QStringList list{"a"};
  EXPECT_EQ(&AppendMany(list, "b", "c"), &list);
  EXPECT_EQ(list, QStringList({"a", "b", "c"}));
}

TEST(StringExtTest, FileNameCleaning) {
  struct Case {
    const char* name;
    bool stripControls;
    const char* cleaned;
    bool changed;
  };
  const Case cases[] = {
      {"Smith, John", true, "Smith, John", false},
      {"a/b:c", true, "abc", true},
      {"...", true, "", true},
      {"..a.b", true, "a.b", true},
      {"tab\there", false, "tab\there", false},
      {"tab\there", true, "tabhere", true},
      {"", true, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString name = QString::fromUtf8(c.name);
    EXPECT_EQ(StripIllegalFileNameCharacters(name, c.stripControls), c.changed);
    EXPECT_EQ(name, QString::fromUtf8(c.cleaned));
  }
  EXPECT_TRUE(IsFileNameIllegal(""));
  EXPECT_TRUE(IsFileNameIllegal("a:b"));
  EXPECT_TRUE(IsFileNameIllegal(".profile"));
  EXPECT_FALSE(IsFileNameIllegal("Smith, John.alx"));
  EXPECT_FALSE(IsFileNameIllegal(QString(255, u'x')));
  EXPECT_TRUE(IsFileNameIllegal(QString(256, u'x')));
  // Characters, not UTF-16 units, count toward the limit.
  QString wide;
  for (int i = 0; i < 255; ++i) wide += QString::fromUtf8("\U0001F600");
  EXPECT_FALSE(IsFileNameIllegal(wide));
}

TEST(StringExtTest, LineBreaksAndBase64) {
  EXPECT_EQ(StripHardLines("one\r\n\r\ntwo\nthree\r", " "), "one two three ");
  EXPECT_EQ(ForceCrLineBreaks("a\r\nb\n\rc\rd"), "a\rb\r\rc\rd");
  EXPECT_EQ(EncodeBase64KX("12", 0), "MTI=");
  EXPECT_EQ(EncodeBase64KX(QString(100, u'a'), 0).size(), 136);
  EXPECT_FALSE(EncodeBase64KX(QString(100, u'a'), 0).contains(u'\n'));
  const QString text = QString::fromUtf8("Crème brûlée");
  EXPECT_EQ(DecodeBase64KX(EncodeBase64KX(text, 0)), text);
  EXPECT_EQ(DecodeBase64KX("TWFj\nIFJvbWFu\r\n"), "Mac Roman");
}

}  // namespace
