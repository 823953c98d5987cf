#include "core/UUID.h"
#include "core/Universals.h"
#include "framework/Clock.h"
#include "framework/NetworkInterfaces.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QUrl>
#include <QtEndian>
#include <cstring>

namespace {

double DoubleAt(const QByteArray& block, qsizetype offset) {
  const quint64 bits = qFromLittleEndian<quint64>(block.constData() + offset);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

TEST(IdentifiersTest, TheThirtySixByteLayout) {
  const QDateTime now(QDate(2024, 3, 7), QTime(14, 5, 9));
  Clock::FixedNow fixed(now);
  const QByteArray first = UUID::NewUUID();
  const QByteArray second = UUID::NewUUID();
  ASSERT_EQ(first.size(), 36);
  ASSERT_EQ(second.size(), 36);
  if (NetworkInterfaces::Count() > 0) {
    QString address = NetworkInterfaces::HardwareAddress(0);
    address.remove(u':');
    EXPECT_EQ(first.left(12), address.toLatin1().left(12).leftJustified(12, '\0'));
    EXPECT_EQ(first.left(12), second.left(12));
    EXPECT_FALSE(first.left(12).contains(':'));
  }
  EXPECT_EQ(DoubleAt(first, 12), double(now.toSecsSinceEpoch()));
  EXPECT_GT(DoubleAt(first, 20), 0.0);
  EXPECT_LE(DoubleAt(first, 20), DoubleAt(second, 20));
  const double random = DoubleAt(first, 28);
  EXPECT_GE(random, 0.0);
  EXPECT_LT(random, 1.0);
  EXPECT_NE(first.mid(20), second.mid(20));
}

TEST(IdentifiersTest, TextForms) {
  const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/]{48}$"));
  for (int i = 0; i < 50; ++i) {
    const QString plain = UUID::NewBase64UUID();
    EXPECT_TRUE(base64.match(plain).hasMatch()) << plain.toStdString();
    EXPECT_EQ(QByteArray::fromBase64(plain.toLatin1()).size(), 36);

    const QString fileSafe = UUID::NewFileSafeUUID();
    EXPECT_EQ(fileSafe.size(), 48);
    EXPECT_FALSE(fileSafe.contains(u'/'));

    const QString urlSafe = UUID::NewUrlSafeUUID();
    EXPECT_FALSE(urlSafe.contains(u'+') || urlSafe.contains(u'/'));
    const QString decoded = QUrl::fromPercentEncoding(urlSafe.toLatin1());
    EXPECT_TRUE(base64.match(decoded).hasMatch()) << urlSafe.toStdString();
    EXPECT_EQ(urlSafe.size(), 48 + 2 * (decoded.count(u'+') + decoded.count(u'/')));
  }
  EXPECT_NE(UUID::NewBase64UUID(), UUID::NewBase64UUID());
}

TEST(IdentifiersTest, GuidLayoutForEachSeparator) {
  struct Case {
    const char* separator;
    const char* pattern;
  };
  const Case cases[] = {
      {"-", "^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[AB89][0-9A-F]{3}-[0-9A-F]{12}$"},
      {".", "^[0-9A-F]{8}\\.[0-9A-F]{4}\\.4[0-9A-F]{3}\\.[AB89][0-9A-F]{3}\\.[0-9A-F]{12}$"},
      {"", "^[0-9A-F]{12}4[0-9A-F]{3}[AB89][0-9A-F]{15}$"},
      // A separator with a quote is a value, not a piece of the statement.
      {"'", "^[0-9A-F]{8}'[0-9A-F]{4}'4[0-9A-F]{3}'[AB89][0-9A-F]{3}'[0-9A-F]{12}$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.separator);
    const QRegularExpression pattern(QString::fromUtf8(c.pattern));
    QSet<QChar> variants;
    for (int i = 0; i < 200; ++i) {
      const QString guid = Universals::NewGuid(QString::fromUtf8(c.separator));
      ASSERT_TRUE(pattern.match(guid).hasMatch()) << guid.toStdString();
      variants.insert(guid[QString(c.separator).isEmpty() ? 16 : 19]);
    }
    EXPECT_EQ(variants.size(), 4);  // A, B, 8 and 9 all occur
  }
  EXPECT_NE(Universals::NewGuid("-"), Universals::NewGuid("-"));
}

}  // namespace
