#include "EnvironmentScope.h"
#include "core/InstanceFactories.h"
#include "core/ckxDictionary.h"
#include "core/clsRegistry.h"
#include "core/iXmlStreamObject.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <limits>

namespace {

const RegRootEnum kMachine = RegRootEnum::HKEY_LOCAL_MACHINE;

// A preferences folder of its own, with the dictionary factory registered
// as the start-up registers it.
class PreferencesTest : public ::testing::Test {
protected:
  void SetUp() override { ckxDictionary::RegisterFactory(); }

  QString FilePath() const { return mFolder.filePath(QStringLiteral("Alimora Preferences")); }
  QByteArray FileContent() const {
    QFile file(FilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void WriteFile(const QByteArray& content) const {
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QStringList FolderEntries() const { return QDir(mFolder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries); }

  QTemporaryDir mFolder;
  EnvironmentScope mPreferences{"ALIMORA_PREFERENCES_DIR", mFolder.path()};
};

// A streamable object of another type, for a file whose "preferences" is
// not a dictionary.
class OtherObject : public Object, public iXmlStreamObject {
public:
  void ToXmlStream(XmlStreamer& streamer, const XmlNodeRef& parent, const QString& key, XmlNodeRef& element) override {
    element = streamer.AppendNode(parent, key, GetXmlType(), 1);
  }
  void FromXmlStream(XmlStreamer&, const XmlNodeRef&) override {}
  QString GetXmlType() const override { return QStringLiteral("other object"); }
  qint64 GetXmlVersion() const override { return 1; }
};
class OtherFactory : public iInstanceFactory {
public:
  QVariant CreateInstance(const QString& typeName) override {
    if (typeName != u"other object") return QVariant();
    return Variant::FromObject(std::make_shared<OtherObject>());
  }
};

}  // namespace

TEST(clsRegistry, FullNamesJoinRootKeyPathAndNameWhateverTheirCase) {
  clsRegistry store;
  store.SetPreference(QStringLiteral("ClientId"), QStringLiteral("abc"));
  EXPECT_EQ(
      store.QueryValue(kMachine, QStringLiteral("software\\orvantasystems\\ALIMRA32"), QStringLiteral("clientid")),
      QVariant(QStringLiteral("abc")));
  EXPECT_EQ(clsRegistry::FullName(kMachine, clsRegistry::ProgramKeyPath(), QStringLiteral("ClientId")),
            QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\OrvantaSystems\\Alimra32\\ClientId"));
  EXPECT_EQ(clsRegistry::FullName(RegRootEnum(7), QStringLiteral("A"), QStringLiteral("B")), QStringLiteral("\\A\\B"));
  // A window's stored left edge is the preference "<window>\Left".
  store.CreateKeyAndSetValue(kMachine, clsRegistry::ProgramKeyPath() + QStringLiteral("\\frmMainMenu"),
                             QStringLiteral("Left"), 40);
  EXPECT_EQ(store.GetPreference(QStringLiteral("frmMainMenu\\Left")), QVariant(40));
}

TEST(clsRegistry, AbsentValuesRaiseOnlyWhereTheyMust) {
  clsRegistry store;
  EXPECT_EQ(store.GetPreference(QStringLiteral("Missing"), 5), QVariant(5));
  EXPECT_FALSE(store.QueryValueSafe(kMachine, QStringLiteral("K"), QStringLiteral("Missing")).isValid());
  EXPECT_THROW(store.QueryValue(kMachine, QStringLiteral("K"), QStringLiteral("Missing")),
               RegistryAccessErrorException);
  EXPECT_THROW(store.SetKeyValue(kMachine, QStringLiteral("K"), QStringLiteral("V"), 1), RegistryAccessErrorException);
  EXPECT_FALSE(store.QueryValueSafe(kMachine, QStringLiteral("K"), QStringLiteral("V")).isValid());
  store.CreateKeyAndSetValue(kMachine, QStringLiteral("K"), QStringLiteral("V"), 1);
  store.SetKeyValue(kMachine, QStringLiteral("K"), QStringLiteral("V"), 2);
  EXPECT_EQ(store.QueryValue(kMachine, QStringLiteral("K"), QStringLiteral("V")), QVariant(2));
  store.DeleteValue(kMachine, QStringLiteral("K"), QStringLiteral("V"));
  store.DeleteValue(kMachine, QStringLiteral("K"), QStringLiteral("V"));
  EXPECT_FALSE(store.QueryValueSafe(kMachine, QStringLiteral("K"), QStringLiteral("V")).isValid());
}

TEST_F(PreferencesTest, EveryValueKindReadsBackWithItsKindAndTheFileIsWrittenByteForByte) {
  clsRegistry store;
  const QDateTime moment(QDate(2021, 3, 7), QTime(14, 5, 9));
  store.SetPreference(QStringLiteral("Integer"), QVariant(qlonglong(-1234567890123)));
  store.SetPreference(QStringLiteral("Float"), 2.5);
  store.SetPreference(QStringLiteral("Boolean"), true);
  store.SetPreference(QStringLiteral("Text"), QStringLiteral("Zoë's \"place\" <&>"));
  store.SetPreference(QStringLiteral("Date"), moment);
  store.SetPreference(QStringLiteral("Colour"), QColor(200, 100, 50));
  store.SetPreference(QStringLiteral("Nil"), QVariant());
  store.StorePreferences();
  const QByteArray written = FileContent();
  ASSERT_FALSE(written.isEmpty());

  clsRegistry reread;
  reread.LoadPreferences();
  EXPECT_TRUE(Prompter().mMessages.isEmpty());
  const struct {
    const char* name;
    QVariant value;
    VariantKind kind;
  } cases[] = {
      {"Integer", QVariant(qlonglong(-1234567890123)), VariantKind::Int64},
      {"Float", 2.5, VariantKind::Double},
      {"Boolean", true, VariantKind::Boolean},
      {"Text", QStringLiteral("Zoë's \"place\" <&>"), VariantKind::String},
      {"Date", moment, VariantKind::Date},
      {"Colour", QColor(200, 100, 50), VariantKind::Color},
  };
  for (const auto& c : cases) {
    const QVariant value = reread.GetPreference(QString::fromUtf8(c.name), QStringLiteral("absent"));
    EXPECT_EQ(Variant::Kind(value), c.kind) << c.name;
    EXPECT_EQ(value, c.value) << c.name;
  }
  EXPECT_FALSE(reread.GetPreference(QStringLiteral("Nil"), QStringLiteral("absent")).isValid());

  // What was read is written again exactly as before.
  reread.StorePreferences();
  EXPECT_EQ(FileContent(), written);
}

TEST_F(PreferencesTest, ATextInAnEncodingTheProgramDoesNotReadKeepsItAcrossAStore) {
  // The program's value "Name", its bytes stored under the unknown code 999.
  WriteFile(
      "<root><preferences type=\"primary key value list\" version=\"1\" count=\"0\"><item0>"
      "<key type=\"string\">HKEY_LOCAL_MACHINE\\SOFTWARE\\OrvantaSystems\\Alimra32\\Name</key>"
      "<value type=\"base64string\" version=\"1\" encoding=\"999\">/yE=</value></item0></preferences></root>");
  const QVariant stored = QVariant::fromValue(EncodedBytes{QByteArray("\xFF!"), 999});
  clsRegistry store;
  store.LoadPreferences();
  EXPECT_EQ(store.GetPreference(QStringLiteral("Name")), stored);
  store.StorePreferences();
  EXPECT_TRUE(FileContent().contains("encoding=\"999\">/yE=</value>")) << FileContent().constData();

  clsRegistry reread;
  reread.LoadPreferences();
  EXPECT_EQ(reread.GetPreference(QStringLiteral("Name")), stored);
  EXPECT_TRUE(Prompter().mMessages.isEmpty());
}

TEST_F(PreferencesTest, TheFileHasTheRootAttributesAndTheTypedDictionary) {
  clsRegistry store;
  store.StorePreferences();
  XmlStreamer stream(QString::fromUtf8(FileContent()));
  const XmlNodeRef root = stream.GetRoot();
  EXPECT_EQ(root->Name(), QStringLiteral("root"));
  EXPECT_EQ(root->GetAttribute(QStringLiteral("type")), QStringLiteral("Alimora Preferences"));
  EXPECT_EQ(root->GetAttribute(QStringLiteral("version")), QStringLiteral("10"));
  EXPECT_EQ(root->GetAttribute(QStringLiteral("application")), QStringLiteral("Alimora"));
  EXPECT_EQ(root->GetAttribute(QStringLiteral("applicationversion")), QStringLiteral("10"));
  const XmlNodeRef preferences = stream.FindNode(root, QStringLiteral("preferences"));
  ASSERT_TRUE(preferences);
  EXPECT_EQ(preferences->GetAttribute(QStringLiteral("type")), QStringLiteral("primary key value list"));
  EXPECT_EQ(preferences->GetAttribute(QStringLiteral("count")), QStringLiteral("-1"));

  store.SetPreference(QStringLiteral("Left"), 10);
  store.StorePreferences();
  clsRegistry reread;
  reread.LoadPreferences();
  EXPECT_EQ(reread.GetPreference(QStringLiteral("Left")), QVariant(qlonglong(10)));
}

TEST_F(PreferencesTest, NoFileOrAnEmptyOneLeavesTheStoreAsItIsWithoutAWord) {
  WriteFile("");
  clsRegistry store;
  store.SetPreference(QStringLiteral("Kept"), 1);
  store.LoadPreferences();
  EXPECT_EQ(store.GetPreference(QStringLiteral("Kept")), QVariant(1));
  EXPECT_TRUE(FolderEntries() == QStringList{QStringLiteral("Alimora Preferences")});

  QFile::remove(FilePath());
  clsRegistry fresh;
  fresh.LoadPreferences();
  EXPECT_EQ(fresh.GetPreference(QStringLiteral("Anything"), 3), QVariant(3));
  EXPECT_TRUE(Prompter().mMessages.isEmpty());
}

// A file that parses but holds no dictionary of preferences was damaged: a
// store would otherwise write over every setting it still holds.
TEST_F(PreferencesTest, AFileWithoutADictionaryOfPreferencesIsReportedAndSetAside) {
  clsRegistry original;
  original.SetPreference(QStringLiteral("UserDatabaseLocation"), QStringLiteral("/somewhere/AL.rsd"));
  original.StorePreferences();
  QByteArray oneByteOff = FileContent();
  const qsizetype type = oneByteOff.indexOf("primary key value list");
  ASSERT_GE(type, 0);
  oneByteOff[type + 7] = 'X';  // "primaryXkey value list"

  const QByteArray cases[] = {
      oneByteOff,
      "<root type=\"Alimora Preferences\"/>",
      "<root><preferences type=\"integer\" version=\"1\">5</preferences></root>",
      "<root><preferences type=\"nil\" version=\"1\"/></root>",
      "<root><preferences type=\"unknown kind\" version=\"1\"/></root>",
  };
  for (const QByteArray& content : cases) {
    SCOPED_TRACE(content.constData());
    for (const QString& entry : FolderEntries()) QFile::remove(mFolder.filePath(entry));
    Prompter().mMessages.clear();
    WriteFile(content);
    clsRegistry store;
    store.SetPreference(QStringLiteral("Kept"), 1);
    store.LoadPreferences();
    EXPECT_EQ(store.GetPreference(QStringLiteral("Kept")), QVariant(1));
    ASSERT_EQ(Prompter().mMessages.size(), 1);
    EXPECT_TRUE(Prompter().mMessages[0].startsWith(
        QStringLiteral("The preferences file could not be loaded due to an error.\r\n1\r\nAn error occured during XML "
                       "parsing.\r\n")))
        << Prompter().mMessages[0].toStdString();
    const QStringList entries = FolderEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries[0].startsWith(QStringLiteral("Alimora Preferences (damaged "))) << entries[0].toStdString();
    QFile kept(mFolder.filePath(entries[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), content);
  }
}

TEST_F(PreferencesTest, AFileNestedTooDeeplyIsReportedAndSetAside) {
  constexpr int kLevels = 100000;
  QByteArray content = "<root><preferences type=\"list\" version=\"1\">";
  for (int i = 0; i < kLevels; ++i) content += "<item0 type=\"list\" version=\"1\">";
  for (int i = 0; i < kLevels; ++i) content += "</item0>";
  content += "</preferences></root>";
  WriteFile(content);

  clsRegistry store;
  store.LoadPreferences();
  ASSERT_EQ(Prompter().mMessages.size(), 1);
  EXPECT_TRUE(
      Prompter().mMessages[0].startsWith(QStringLiteral("The preferences file could not be loaded due to an error.")));
  EXPECT_TRUE(Prompter().mMessages[0].contains(QStringLiteral("nested more than 256 levels deep")))
      << Prompter().mMessages[0].toStdString();
  const QStringList entries = FolderEntries();
  ASSERT_EQ(entries.size(), 1);
  EXPECT_TRUE(entries[0].startsWith(QStringLiteral("Alimora Preferences (damaged "))) << entries[0].toStdString();
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheProgramStartsWithDefaults) {
  clsRegistry original;
  original.SetPreference(QStringLiteral("UserDatabaseLocation"), QStringLiteral("/somewhere/AL.rsd"));
  original.StorePreferences();
  const QByteArray whole = FileContent();
  const QByteArray truncated = whole.left(whole.size() / 2);
  WriteFile(truncated);

  clsRegistry store;
  store.LoadPreferences();
  EXPECT_FALSE(store.GetPreference(QStringLiteral("UserDatabaseLocation")).isValid());
  ASSERT_EQ(Prompter().mMessages.size(), 1);
  EXPECT_TRUE(
      Prompter().mMessages[0].startsWith(QStringLiteral("The preferences file could not be loaded due to an error.")))
      << Prompter().mMessages[0].toStdString();

  // The damaged file is kept under a name the next store does not touch.
  const QStringList entries = FolderEntries();
  ASSERT_EQ(entries.size(), 1);
  EXPECT_TRUE(entries[0].startsWith(QStringLiteral("Alimora Preferences (damaged "))) << entries[0].toStdString();
  EXPECT_TRUE(Prompter().mMessages[0].contains(entries[0]));
  QFile kept(mFolder.filePath(entries[0]));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), truncated);

  store.StorePreferences();
  EXPECT_EQ(FolderEntries().size(), 2);
}

TEST_F(PreferencesTest, TheReaderNeedsNoFactoryRegisteredBeforeIt) {
  {
    clsRegistry store;
    store.SetPreference(QStringLiteral("Window\\Left"), qint64(120));
    store.StorePreferences();
  }
  // As in a program over the core alone, which has no application object.
  InstanceFactories::Unregister(ckxDictionary::Factory());
  clsRegistry store;
  store.LoadPreferences();
  EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join(u'|').toStdString();
  EXPECT_EQ(store.GetPreference(QStringLiteral("Window\\Left"), QVariant()), QVariant(qint64(120)));
}

TEST_F(PreferencesTest, PreferencesOfAnotherObjectTypeAreRefused) {
  const auto factory = std::make_shared<OtherFactory>();
  InstanceFactories::Register(factory);
  WriteFile("<root><preferences type=\"other object\" version=\"1\"/></root>");
  clsRegistry store;
  store.LoadPreferences();
  InstanceFactories::Unregister(factory);
  ASSERT_EQ(Prompter().mMessages.size(), 1);
  EXPECT_TRUE(Prompter().mMessages[0].contains(QStringLiteral("\r\n1\r\nAn error occured during XML parsing.\r\n")))
      << Prompter().mMessages[0].toStdString();
}

TEST_F(PreferencesTest, AFolderInThePlaceOfTheFileIsSkippedOnLoadAndReportedOnStore) {
  ASSERT_TRUE(QDir(mFolder.path()).mkdir(QStringLiteral("Alimora Preferences")));
  clsRegistry store;
  store.LoadPreferences();
  EXPECT_TRUE(Prompter().mMessages.isEmpty());
  store.StorePreferences();
  ASSERT_EQ(Prompter().mMessages.size(), 1);
  EXPECT_EQ(Prompter().mMessages[0],
            QStringLiteral("The preferences could not be saved due to an error.\r\n2\r\nA directory with the same name "
                           "exists in the location for the preferences file.\r\n"));
}

TEST(clsRegistry, StoredColourTextsBecomeColours) {
  const struct {
    QVariant value;
    bool accepted;
    QColor colour;
  } cases[] = {
      {QStringLiteral("rgb:1,2,3"), true, QColor(1, 2, 3)},
      {QStringLiteral("rgb:100,150,200"), true, QColor(100, 150, 200)},
      {QStringLiteral("rgb:1,2"), false, QColor()},
      {QStringLiteral("rgb:1,2,3,4"), false, QColor()},
      {QStringLiteral("hsv:1,2,3"), false, QColor()},
      {QVariant(123456789), false, QColor()},
  };
  for (const auto& c : cases) {
    QColor colour(Qt::magenta);
    EXPECT_EQ(clsRegistry::winCoerceRgbString(c.value, colour), c.accepted) << c.value.toString().toStdString();
    EXPECT_EQ(colour, c.accepted ? c.colour : QColor(Qt::magenta)) << c.value.toString().toStdString();
  }
}

TEST(clsRegistry, StoredValuesBecomeDates) {
  const QDateTime moment(QDate(2020, 2, 29), QTime(10, 30, 0));
  const double seconds = double(moment.toSecsSinceEpoch());
  EXPECT_EQ(clsRegistry::CoerceDate(moment), NullableDate(moment));
  EXPECT_EQ(clsRegistry::CoerceDate(seconds), NullableDate(moment));
  EXPECT_EQ(clsRegistry::CoerceDate(QVariant(qlonglong(seconds))), NullableDate(moment));
  EXPECT_EQ(clsRegistry::CoerceDate(QString::number(qlonglong(seconds))), NullableDate(moment));
  EXPECT_EQ(clsRegistry::CoerceDate(QStringLiteral("2020-02-29 10:30:00")), NullableDate(moment));
  EXPECT_TRUE(clsRegistry::CoerceDate(true).IsNil());
  EXPECT_TRUE(clsRegistry::CoerceDate(QStringLiteral("not a date")).IsNil());
  // Seconds whose milliseconds leave the 64-bit range are no date.
  for (const QVariant& far :
       {QVariant(QStringLiteral("1e16")), QVariant(QStringLiteral("-1e16")), QVariant(1e300),
        QVariant(std::numeric_limits<double>::quiet_NaN()), QVariant(std::numeric_limits<double>::infinity()),
        QVariant(std::numeric_limits<qlonglong>::max())}) {
    EXPECT_TRUE(clsRegistry::CoerceDate(far).IsNil()) << far.toString().toStdString();
  }
}
