#include "framework/PasswordHash.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace {

// PBKDF2-HMAC-SHA256 of "passwd" with the salt "salt", one iteration: the
// first 32 bytes of the test vector of RFC 7914.
const QString kVectorHash =
    QStringLiteral("$pbkdf2-sha256$1$") + QString::fromLatin1(QByteArray("salt").toBase64()) + u'$' +
    QString::fromLatin1(
        QByteArray::fromHex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc").toBase64());

}  // namespace

TEST(PasswordHash, IsTheStandardKdfInItsTextForm) {
  EXPECT_TRUE(PasswordHash::Verify("passwd", kVectorHash));
  EXPECT_FALSE(PasswordHash::Verify("Passwd", kVectorHash)) << "the text is hashed exactly as given";
  EXPECT_EQ(PasswordHash::Iterations(kVectorHash), 1);
}

TEST(PasswordHash, NewHashesAreSaltedAndVerifyOnlyTheirSecret) {
  const QString first = PasswordHash::Make("Zoë's secret");
  const QString second = PasswordHash::Make("Zoë's secret");
  const QRegularExpression form(R"(^\$pbkdf2-sha256\$200000\$[A-Za-z0-9+/]{22}==\$[A-Za-z0-9+/]{43}=$)");
  EXPECT_TRUE(form.match(first).hasMatch()) << first.toStdString();
  EXPECT_NE(first, second) << "a new salt every time";
  EXPECT_FALSE(first.contains("secret"));
  EXPECT_EQ(PasswordHash::Iterations(first), PasswordHash::kIterations);
  for (const QString& hash : {first, second}) {
    EXPECT_TRUE(PasswordHash::Verify("Zoë's secret", hash));
    EXPECT_FALSE(PasswordHash::Verify("Zoë's secret ", hash));
    EXPECT_FALSE(PasswordHash::Verify("", hash));
  }
  const QString fast = PasswordHash::Make("", 1000);
  EXPECT_EQ(PasswordHash::Iterations(fast), 1000);
  EXPECT_TRUE(PasswordHash::Verify("", fast));
}

TEST(PasswordHash, ValuesNotInTheFormAreNoHashesAndNeverVerify) {
  // A value that merely begins like a hash (a password an earlier version
  // kept in plain text, say) is plain text: it is hashed, not taken for one.
  const QString salt = QString::fromLatin1(QByteArray("salt").toBase64());
  const QString hash = kVectorHash.section(u'$', 5);
  const struct {
    const char* mCase;
    QString mStored;
  } cases[] = {
      {"a plain password", "passwd"},
      {"empty", ""},
      {"another scheme", "$pbkdf2-sha1$1$" + salt + "$" + hash},
      {"the prefix alone", "$pbkdf2-sha256$"},
      {"no hash part", "$pbkdf2-sha256$1$" + salt},
      {"an extra part", kVectorHash + "$x"},
      {"no iterations", "$pbkdf2-sha256$$" + salt + "$" + hash},
      {"zero iterations", "$pbkdf2-sha256$0$" + salt + "$" + hash},
      {"iterations beyond reason", "$pbkdf2-sha256$99999999999$" + salt + "$" + hash},
      {"an empty salt", "$pbkdf2-sha256$1$$" + hash},
      {"a salt that is not Base64", "$pbkdf2-sha256$1$sa*lt$" + hash},
      {"a short hash", "$pbkdf2-sha256$1$" + salt + "$" + hash.left(20)},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(PasswordHash::IsHash(c.mStored)) << c.mCase;
    EXPECT_EQ(PasswordHash::Iterations(c.mStored), 0) << c.mCase;
    EXPECT_FALSE(PasswordHash::Verify("passwd", c.mStored)) << c.mCase;
  }
  EXPECT_TRUE(PasswordHash::IsHash(kVectorHash));
}

TEST(PasswordHash, RandomBytesComeInTheCountAsked) {
  EXPECT_TRUE(PasswordHash::RandomBytes(0).isEmpty());
  const QByteArray first = PasswordHash::RandomBytes(16);
  EXPECT_EQ(first.size(), 16);
  EXPECT_NE(first, PasswordHash::RandomBytes(16));
}
