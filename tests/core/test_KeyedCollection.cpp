#include "core/KeyedCollection.h"

#include <gtest/gtest.h>

namespace {

struct Thing {
  int mValue = 0;
};

KeyedCollection<Thing> ThreeThings() {
  KeyedCollection<Thing> things;
  things.Add(QStringLiteral("a"), std::make_shared<Thing>(Thing{1}));
  things.Add(QStringLiteral("B"), std::make_shared<Thing>(Thing{2}));
  things.Add(QStringLiteral("b"), std::make_shared<Thing>(Thing{3}));
  return things;
}

TEST(KeyedCollection, KeepsTheOrderOfAddingFromPositionOne) {
  const KeyedCollection<Thing> things = ThreeThings();
  ASSERT_EQ(things.Count(), 3);
  EXPECT_EQ(things.Item(qint64(1))->mValue, 1);
  EXPECT_EQ(things.Item(qint64(3))->mValue, 3);
  EXPECT_EQ(things.Key(3), QStringLiteral("b"));
  EXPECT_FALSE(things.Item(qint64(0)));
  EXPECT_FALSE(things.Item(qint64(4)));
}

TEST(KeyedCollection, AKeyIgnoringCaseFindsAndRemovesTheFirstItemUnderIt) {
  KeyedCollection<Thing> things = ThreeThings();
  EXPECT_EQ(things.Item(QStringLiteral("b"))->mValue, 2);
  EXPECT_EQ(things.Item(QStringLiteral("A"))->mValue, 1);
  EXPECT_FALSE(things.Item(QStringLiteral("c")));
  EXPECT_FALSE(things.HasKey(QStringLiteral("")));

  things.Remove(QStringLiteral("b"));
  ASSERT_EQ(things.Count(), 2);
  EXPECT_EQ(things.Item(QStringLiteral("B"))->mValue, 3);
  things.Remove(QStringLiteral("c"));
  EXPECT_EQ(things.Count(), 2);
  EXPECT_EQ(things.Item(qint64(2))->mValue, 3);
}

TEST(KeyedCollection, ItemsAreSharedNotCopied) {
  const KeyedCollection<Thing> things = ThreeThings();
  things.Item(QStringLiteral("a"))->mValue = 10;
  EXPECT_EQ(things.Item(qint64(1))->mValue, 10);
  // A copy of the collection holds the same items.
  const KeyedCollection<Thing> copy = things;
  copy.Item(qint64(2))->mValue = 20;
  EXPECT_EQ(things.Item(QStringLiteral("B"))->mValue, 20);
}

}  // namespace
