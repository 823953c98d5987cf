#include "StartupFixture.h"

#include "app/clsRegistry.h"
#include "clients/clsAdminList.h"
#include "framework/PasswordHash.h"
#include "nutrition/FoodEditing.h"

#include <QFile>

namespace {

QMap<QString, QString> StoredPasswords(const QString& path) {
  SQLiteDatabase db{FolderItem(path)};
  QMap<QString, QString> stored;
  if (!db.Connect()) return stored;
  for (RecordSetRef rows = db.SQLSelect("select UserName, PW from Admin"); rows && !rows->Eof(); rows->MoveNext()) {
    stored.insert(rows->Field("UserName").StringValue(), rows->Field("PW").StringValue());
  }
  return stored;
}

}  // namespace

TEST_F(StartupTest, TheTemplateHoldsTheSupportPasswordAsItsHash) {
  const QString support =
      ValueInFile(mBuildLibrary + "/AL.rsd", "select Value from DataInfo where Name = 'TechSupportPassword'")
          .toString();
  EXPECT_TRUE(PasswordHash::Verify("418207", support)) << support.toStdString();
}

TEST_F(StartupTest, PlainPasswordsOfAnEarlierDatabaseAreHashedAtTheFirstStartAndEachStillVerifies) {
  const QString kept = mudtAdminUser::HashPassword("Kept as it was");
  CopyTemplate(DataPath(),
               "insert into Admin (UserName, PW, FirstName, LastName, Comments, AccessLevel) values "
               "('admin', 'Secret One', 'Ines', 'Abara', '', 0), "
               "('o''neil', 'it''s mine', 'Sean', 'O''Neil', '', 1), "
               "('zoë', 'Crème Brûlée', 'Zoë', 'Müller', '', 1), "
               "('hashed', '" +
                   kept +
                   "', 'Hal', 'Hash', '', 1); "
                   "update DataInfo set Value = '418207' where Name = 'TechSupportPassword'");
  {
    // An earlier run of this very version: the hashing does not wait for a
    // new version's first start.
    clsRegistry store;
    store.SetPreference("FirstRunComplete", true);
    store.SetPreference("LastRunAppVersion", clsAppManager().RunningVersion());
    store.StorePreferences();
  }
  ASSERT_TRUE(Start());
  Stop();

  const QMap<QString, QString> stored = StoredPasswords(DataPath());
  ASSERT_EQ(stored.size(), 4);
  for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
    EXPECT_TRUE(PasswordHash::IsHash(it.value())) << it.key().toStdString();
  }
  EXPECT_EQ(stored.value("hashed"), kept) << "a hash is left as it is";
  const QString support = InDatabase("select Value from DataInfo where Name = 'TechSupportPassword'").toString();
  EXPECT_TRUE(PasswordHash::IsHash(support)) << support.toStdString();
  // Not a trace of the plain texts in the file.
  QFile file(DataPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  for (const char* plain : {"Secret One", "it's mine", "Crème Brûlée", "418207"}) {
    EXPECT_FALSE(bytes.contains(plain)) << plain;
  }

  // Every login verifies with its password, in any letter case, and only with it.
  ASSERT_TRUE(Start());
  clsAdminList logins;
  logins.GetAdminList();
  clsAdminList::Login login;
  const struct {
    const char* userName;
    const char* password;
    bool verifies;
  } attempts[] = {
      {"admin", "Secret One", true},      {"ADMIN", "secret one", true},   {"admin", "Secret One ", false},
      {"o'neil", "IT'S MINE", true},      {"zoë", "crème brûlée", true},   {"zoë", "Creme Brulee", false},
      {"hashed", "kept as it was", true}, {"hashed", "Secret One", false},
  };
  for (const auto& attempt : attempts) {
    EXPECT_EQ(logins.VerifyUser(attempt.userName, attempt.password, login), attempt.verifies)
        << attempt.userName << " / " << attempt.password;
  }
  // The support password, compared whole as before.
  EXPECT_TRUE(FoodEditing::IsSupportPassword("418207"));
  EXPECT_FALSE(FoodEditing::IsSupportPassword(" 418207"));
  EXPECT_FALSE(FoodEditing::IsSupportPassword("418208"));
  Stop();
  EXPECT_EQ(StoredPasswords(DataPath()), stored) << "a later start and the logins rewrite nothing";
}
