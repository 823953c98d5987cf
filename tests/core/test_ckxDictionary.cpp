#include "core/InstanceFactories.h"
#include "core/XmlStreamer.h"
#include "core/ckxDictionary.h"
#include "core/clsPair.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const QString kType = QStringLiteral("primary key value list");

ckxDictionaryRef ReadBack(const QString& xml, const QString& key) {
  XmlStreamer reader(xml);
  return std::dynamic_pointer_cast<ckxDictionary>(Variant::AsObject(reader.GetData(reader.GetRoot(), key)));
}

class DictionaryXml : public ::testing::Test {
protected:
  void SetUp() override { ckxDictionary::RegisterFactory(); }
};

}  // namespace

TEST_F(DictionaryXml, WritesCountItemsAndKeyBeforeValue) {
  auto empty = std::make_shared<ckxDictionary>();
  auto two = std::make_shared<ckxDictionary>();
  two->SetValue("Zoom", 2);
  two->SetValue(7, "seven");
  XmlStreamer writer;
  writer.AppendData(writer.GetRoot(), "none", Variant::FromObject(empty));
  writer.AppendData(writer.GetRoot(), "preferences", Variant::FromObject(two));

  const XmlNodeRef none = writer.FindNode(writer.GetRoot(), "none");
  EXPECT_EQ(none->GetAttribute("type"), kType);
  EXPECT_EQ(none->GetAttribute("version"), "1");
  EXPECT_EQ(none->GetAttribute("count"), "-1");
  EXPECT_EQ(none->ChildCount(), 0);

  const XmlNodeRef prefs = writer.FindNode(writer.GetRoot(), "preferences");
  EXPECT_EQ(prefs->GetAttribute("count"), "1");
  ASSERT_EQ(prefs->ChildCount(), 2);
  for (qint64 i = 0; i < 2; ++i) {
    const XmlNodeRef item = prefs->Child(i);
    EXPECT_EQ(item->Name(), QString("item%1").arg(i));
    EXPECT_TRUE(item->Attributes().isEmpty());
    ASSERT_EQ(item->ChildCount(), 2);
    EXPECT_EQ(item->Child(0)->Name(), "key");
    EXPECT_EQ(item->Child(1)->Name(), "value");
  }

  const auto emptyRead = ReadBack(writer.ToString(), "none");
  ASSERT_TRUE(emptyRead);
  EXPECT_EQ(emptyRead->Count(), 0);
  const auto read = ReadBack(writer.ToString(), "preferences");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Keys(), two->Keys());
  EXPECT_EQ(read->Value("zoom"), QVariant(qlonglong(2)));
  EXPECT_EQ(read->Value(7), QVariant("seven"));
}

TEST_F(DictionaryXml, NestedDictionaryComesBackAsADictionary) {
  auto inner = std::make_shared<ckxDictionary>();
  inner->SetValue("Left", 10);
  inner->SetValue("State", true);
  ckxDictionary outer;
  outer.SetValue("frmMeals", Variant::FromObject(inner));
  outer.SetValue("Name", QVariant());

  XmlStreamer writer;
  XmlNodeRef element;
  outer.ToXmlStream(writer, writer.GetRoot(), "preferences", element);
  EXPECT_EQ(element, writer.FindNode(writer.GetRoot(), "preferences"));
  EXPECT_EQ(element->Child(0)->Child(1)->GetAttribute("type"), kType);

  const auto read = ReadBack(writer.ToString(), "preferences");
  ASSERT_TRUE(read);
  const auto nested = std::dynamic_pointer_cast<ckxDictionary>(Variant::AsObject(read->Value("frmMeals")));
  ASSERT_TRUE(nested);
  EXPECT_EQ(nested->Value("Left"), QVariant(qlonglong(10)));
  EXPECT_EQ(nested->Value("State"), QVariant(true));
  EXPECT_TRUE(read->HasKey("Name"));
  EXPECT_TRUE(Variant::IsNil(read->Value("Name")));
}

TEST_F(DictionaryXml, ReadingMergesIntoWhatIsHeldAndSkipsItemsWithoutKey) {
  // Children of any name are read; a later item of the same key wins; an
  // item without a key is skipped and one without a value gives Nil.
  XmlStreamer source;
  const XmlNodeRef list = source.AppendNode(source.GetRoot(), "list", kType, 1);
  const XmlNodeRef a = source.AppendNode(list, "anything");
  source.AppendData(a, "key", "Width");
  source.AppendData(a, "value", 500);
  const XmlNodeRef noKey = source.AppendNode(list, "item1");
  source.AppendData(noKey, "value", "lost");
  const XmlNodeRef noValue = source.AppendNode(list, "item2");
  source.AppendData(noValue, "key", "Empty");
  const XmlNodeRef again = source.AppendNode(list, "item3");
  source.AppendData(again, "key", "width");
  source.AppendData(again, "value", 640);

  ckxDictionary target;
  target.SetValue("Width", 1);
  target.SetValue("Kept", "yes");
  target.FromXmlStream(source, list);
  EXPECT_EQ(target.Count(), 3);
  EXPECT_EQ(target.Value("Width"), QVariant(qlonglong(640)));
  EXPECT_EQ(target.Value("Kept"), QVariant("yes"));
  EXPECT_TRUE(Variant::IsNil(target.Value("Empty")));

  EXPECT_THROW(target.FromXmlStream(source, nullptr), NilObjectException);
}

TEST_F(DictionaryXml, FactoryAnswersOnlyItsTypeName) {
  ckxDictionary factory;
  const auto made =
      std::dynamic_pointer_cast<ckxDictionary>(Variant::AsObject(factory.CreateInstance("PRIMARY KEY VALUE LIST")));
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Count(), 0);
  EXPECT_TRUE(Variant::IsNil(factory.CreateInstance("list")));

  // The registered factory answers the reader, once however often it is registered.
  ckxDictionary::RegisterFactory();
  EXPECT_TRUE(std::dynamic_pointer_cast<ckxDictionary>(Variant::AsObject(InstanceFactories::CreateInstance(kType))));
}

TEST(Pair, HoldsItsTwoValues) {
  const clsPair pair("W", 12.5);
  EXPECT_EQ(pair.Left, QVariant("W"));
  EXPECT_EQ(pair.Right, QVariant(12.5));
}
