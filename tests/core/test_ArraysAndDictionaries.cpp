/*
 * Pins down the exact results of the array helpers and of the insertion-ordered Dictionary, with
 * the helpers that copy, encode or export its values. The array tests cover searching, sorting,
 * splitting, number conversion and extremes, including empty input. The dictionary tests depend on
 * two rules: text keys match without regard to letter case, and a key keeps its place and first
 * spelling when its value is replaced. Most helpers change their arguments in place or return a
 * result through a reference, so the tests compare those variables after the call.
 */
#include "core/ArrayExt.h"
#include "core/StringExt.h"
#include "core/Universals.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <QJsonObject>

namespace {

using namespace ArrayExt;

TEST(ArrayExtTest, BinarySearchFindsTheLowerBound) {
  qint64 index = -1;
  EXPECT_FALSE(BinarySearch(QStringList(), "x", index));
  EXPECT_EQ(index, 0);
  const QStringList sorted{"apple", "Kiwi", "kiwi", "KIWI", "pear"};
  EXPECT_TRUE(BinarySearch(sorted, "kiwi", index));
  EXPECT_EQ(index, 1);  // the first of the equal elements
  EXPECT_TRUE(BinarySearch(sorted, "APPLE", index));
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(BinarySearch(sorted, "zebra", index));
  // When nothing matches, the index is the place where the value would be inserted: 5, the element
  // count, for "zebra", and 1 for "banana", between "apple" and the first kiwi.
  EXPECT_EQ(index, 5);
  EXPECT_FALSE(BinarySearch(sorted, "banana", index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(BinarySearch(sorted, "", index));
  EXPECT_EQ(index, 0);
  const QVariantList numbers{1LL, 5LL, 5LL, 10LL};
  EXPECT_TRUE(BinarySearch(numbers, 5LL, index));
  EXPECT_EQ(index, 1);
  // By value, 7.5 belongs before 10, at index 3. Compared as text, "10" would sort below "7.5".
  EXPECT_FALSE(BinarySearch(numbers, 7.5, index));  // numbers by value, not as text
  EXPECT_EQ(index, 3);
}

TEST(ArrayExtTest, BinarySortByKeyMovesValuesAlong) {
  QVariantList keys{"B", "a", "A"};
  QVariantList values{1, 2, 3};
  // "a" and "A" count as equal, so the later one comes first, and each value travels with its key:
  // 3 with "A", 2 with "a", 1 with "B".
  BinarySortByKey(keys, values);
  EXPECT_EQ(keys, QVariantList({"A", "a", "B"}));  // equal keys in reverse input order
  EXPECT_EQ(values, QVariantList({3, 2, 1}));

  QVariantList one{"x"}, longer{1, 2, 3};
  // A single key leaves the longer value list at its full length, whereas the three keys below cut
  // five values down to three.
  BinarySortByKey(one, longer);
  EXPECT_EQ(longer, QVariantList({1, 2, 3}));

  QVariantList three{"c", "b", "a"}, five{3, 2, 1, 9, 9};
  BinarySortByKey(three, five);
  EXPECT_EQ(five, QVariantList({1, 2, 3}));

  QVariantList keysKept{"b", "a"}, shortValues{1};
  // Too few values raise before anything is moved, so both lists stay as they were.
  EXPECT_THROW(BinarySortByKey(keysKept, shortValues), OutOfBoundsException);
  EXPECT_EQ(keysKept, QVariantList({"b", "a"}));
  EXPECT_EQ(shortValues, QVariantList{1});
}

TEST(ArrayExtTest, TextArrays) {
  QStringList list{"", "a", "", " ", ""};
  // Only strings of length zero are removed. The single blank stays.
  RemoveEmptyStrings(list);
  EXPECT_EQ(list, QStringList({"a", " "}));
  QStringList empties{"", ""};
  RemoveEmptyStrings(empties);
  EXPECT_TRUE(empties.isEmpty());
  EXPECT_EQ(PackStrings("a", QString("b")), QStringList({"a", "b"}));
  EXPECT_EQ(Universals::StringsToArray("x", "y"), QStringList({"x", "y"}));
  QStringList target{"kept"};
  // The numbers are appended after what the target already holds.
  ArrayIntegerToString({-3, 1234567}, target);
  EXPECT_EQ(target, QStringList({"kept", "-3", "1234567"}));

  // The head takes the elements up to and including the index, limited to the range from 0 to the
  // element count. Index 4 of seven elements gives 5 to the head and 2 to the tail, index 4 of
  // three gives all 3 to the head, and a negative index gives everything to the tail.
  struct Case {
    qint64 index;
    int count;
    int headCount;
  };
  for (const Case c : {Case{4, 3, 3}, Case{4, 7, 5}, Case{-5, 4, 0}, Case{-1, 2, 0}, Case{0, 2, 1}}) {
    SCOPED_TRACE(c.index);
    QStringList source;
    for (int i = 0; i < c.count; ++i) source << QString::number(i);
    // Both lists start with an element of their own, to prove that the split appends and does not
    // overwrite.
    QStringList head{"h"}, tail{"t"};
    SplitArrayKX(source, c.index, head, tail);
    EXPECT_EQ(head, QStringList{"h"} + source.mid(0, c.headCount));
    EXPECT_EQ(tail, QStringList{"t"} + source.mid(c.headCount));
  }
}

TEST(ArrayExtTest, NumberConversionsAndExtremes) {
  // The fraction is cut off towards zero, so -2.7 becomes -2 and not -3.
  EXPECT_EQ(ArrayDoubleToInteger({2.7, -2.7, 0.0}), QList<qint64>({2, -2, 0}));
  EXPECT_EQ(ArraySingleToInteger({2.7f, -2.7f}), QList<qint64>({2, -2}));
  const qint64 p24 = qint64(1) << 24;
  // A float holds 24 significant bits, so odd numbers just above 2^24 lie halfway between two
  // floats and round to the one with the even last bit: 2^24 + 1 goes down to 2^24, and 2^24 + 3
  // goes up to 2^24 + 4.
  EXPECT_EQ(ArrayIntegerToSingle({p24 + 1, p24 + 3}), QList<float>({float(p24), float(p24 + 4)}));
  EXPECT_EQ(ArrayDoubleToSingle({0.5, double(p24 + 1)}), QList<float>({0.5f, float(p24)}));
  EXPECT_EQ(Max(QList<double>{-3.0, -1.0, -2.0}), -1.0);
  EXPECT_EQ(Min(QList<double>{3.0, 1.0, 2.0}), 1.0);
  EXPECT_EQ(Max(QList<double>{}), 0.0);
  EXPECT_EQ(Min(QList<double>{}), 0.0);
}

TEST(ArrayExtTest, EarliestAndLatestDates) {
  const NullableDate a(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
  const NullableDate b(QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
  const NullableDate c(QDateTime(QDate(2023, 6, 1), QTime(0, 0)));
  EXPECT_EQ(Max(QList<NullableDate>{a, b, c}), b);
  EXPECT_EQ(Min(QList<NullableDate>{a, b, c}), c);
  EXPECT_TRUE(Max(QList<NullableDate>{}).IsNil());
  EXPECT_TRUE(Min(QList<NullableDate>{}).IsNil());
  EXPECT_TRUE(Max(QList<NullableDate>{NullableDate()}).IsNil());  // a lone element comes back as it is
  // The position of a nil date matters. In first place it raises as soon as a second date is
  // compared with it, while Max accepts it in second place and returns the other date.
  EXPECT_THROW(Max(QList<NullableDate>{NullableDate(), a}), NilObjectException);
  EXPECT_THROW(Min(NullableDate(), a), NilObjectException);
  EXPECT_EQ(Max(a, NullableDate()), a);
}

TEST(DictionaryTest, KeysKeepTheirOrderAndCompareByValue) {
  Dictionary dictionary{{"Zoom", 2}, {3LL, "three"}};
  dictionary.SetValue("zoom", 5);  // a text key ignores letter case and keeps its place
  // 3.0 equals the key 3 by value, so it replaces that entry. The key true, in contrast, becomes a
  // third entry of its own.
  dictionary.SetValue(3.0, "THREE");
  dictionary.SetValue(true, "yes");
  EXPECT_EQ(dictionary.Keys(), QVariantList({"Zoom", 3LL, true}));
  EXPECT_EQ(dictionary.Values(), QVariantList({5, "THREE", "yes"}));
  EXPECT_EQ(dictionary.Lookup("missing", "default"), QVariant("default"));
  EXPECT_THROW(dictionary.Value("missing"), KeyNotFoundException);
  EXPECT_THROW(dictionary.Key(3), OutOfBoundsException);
  dictionary.Remove("ZOOM");
  EXPECT_EQ(dictionary.Keys(), QVariantList({3LL, true}));
  EXPECT_EQ(dictionary.Value(3LL), QVariant("THREE"));
  // Removing a key closes the gap, so position 1 now holds the entry of true and position 2 is out
  // of range.
  EXPECT_EQ(Universals::Item(dictionary, 1), QVariant("yes"));
  EXPECT_THROW(Universals::Item(dictionary, 2), OutOfBoundsException);
  EXPECT_THROW(dictionary.Remove("ZOOM"), KeyNotFoundException);
}

TEST(DictionaryTest, CloneIsAPlainIndependentCopy) {
  auto shared = std::make_shared<Dictionary>();
  Dictionary source{{"a", 1}, {"object", Variant::FromObject(shared)}};
  const DictionaryRef copy = Universals::Clone(source);
  EXPECT_EQ(copy->Keys(), source.Keys());
  EXPECT_EQ(Variant::AsObject(copy->Value("object")), shared);  // the same object, not a copy
  copy->SetValue("b", 2);
  copy->Remove("a");
  EXPECT_EQ(source.Keys(), QVariantList({"a", "object"}));
  // An empty dictionary is cloned to an empty one, not to a null reference.
  EXPECT_EQ(Universals::Clone(Dictionary())->Count(), 0);
}

TEST(DictionaryTest, CopyToWithBase64) {
  Dictionary source{{"n", 12}, {"nil", QVariant()}, {"text", QString::fromUtf8("é")}};
  Dictionary target{{"n", "old"}, {"other", "kept"}};
  // Each value is turned into text and then encoded, so the number 12 is stored as the encoding of
  // "12" and nil as an empty string. Keys already in the target are overwritten, and its other
  // keys stay.
  Universals::CopyToWithBase64KX(source, target);
  EXPECT_EQ(target.Value("n"), QVariant(StringExt::EncodeBase64KX("12", 0)));
  EXPECT_EQ(target.Value("nil"), QVariant(QString("")));
  EXPECT_EQ(StringExt::DecodeBase64KX(target.Value("text").toString()), QString::fromUtf8("é"));
  EXPECT_EQ(target.Value("other"), QVariant("kept"));
  Universals::CopyToWithBase64KX(Dictionary(), target);
  // The four entries are "n", "other", "nil" and "text"; an empty source adds and removes nothing.
  EXPECT_EQ(target.Count(), 4);
}

TEST(DictionaryTest, JsonMembersOnlyWhenNotEmpty) {
  QJsonObject json{{"kept", "earlier"}};
  // Zero and false do not count as empty and are written. A nil value or an empty string is
  // skipped, so "kept" holds its earlier value and "empty" is never added.
  Universals::ValueNonEmptyKX(json, "zero", 0);
  Universals::ValueNonEmptyKX(json, "flag", false);
  // Currency counts in ten-thousandths, so 125000 is written as 12.5.
  Universals::ValueNonEmptyKX(json, "amount", QVariant::fromValue(Currency{125000}));
  Universals::ValueNonEmptyKX(json, "kept", QString());
  Universals::ValueNonEmptyKX(json, "kept", QVariant());
  Universals::ValueNonEmptyKX(json, "empty", QString(""));
  EXPECT_EQ(json.value("zero"), QJsonValue(0));  // the value itself, not its text
  EXPECT_EQ(json.value("flag"), QJsonValue(false));
  EXPECT_EQ(json.value("amount"), QJsonValue(12.5));
  EXPECT_EQ(json.value("kept"), QJsonValue("earlier"));
  EXPECT_FALSE(json.contains("empty"));
}

}  // namespace
