#include "core/SdrKX.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

QList<qint64> Identity(qsizetype size = 256) {
  QList<qint64> ring;
  for (qsizetype i = 0; i < size; ++i) ring.append(i);
  return ring;
}

}  // namespace

TEST(SdrKX, RingTextGivesOneEntryPerFieldTruncated) {
  EXPECT_EQ(SdrKX::IntegerStringToRing("1 2  3"), QList<qint64>({1, 2, 0, 3}));
  EXPECT_EQ(SdrKX::IntegerStringToRing("2.9 -2.9 x 7y"), QList<qint64>({2, -2, 0, 7}));
  EXPECT_EQ(SdrKX::IntegerStringToRing(""), QList<qint64>({0}));
  // Numbers beyond the 64-bit range are no numbers; the largest that fit are kept.
  EXPECT_EQ(SdrKX::IntegerStringToRing("9.3e18 -9.3e18 1e19 1e300 -1e300 1e400"), QList<qint64>(6, 0));
  EXPECT_EQ(SdrKX::IntegerStringToRing("9.2e18 -9223372036854775808"),
            QList<qint64>({9200000000000000000LL, std::numeric_limits<qint64>::min()}));
}

TEST(SdrKX, TranslateNeedsExactly256EntriesAndUsesTheLowByte) {
  EXPECT_EQ(SdrKX::Translate("", Identity()), QByteArray());
  EXPECT_EQ(SdrKX::Translate("abc", Identity(255)), QByteArray());
  EXPECT_EQ(SdrKX::Translate("abc", Identity(257)), QByteArray());
  const QByteArray everyByte = [] {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) bytes.append(char(b));
    return bytes;
  }();
  EXPECT_EQ(SdrKX::Translate(everyByte, Identity()), everyByte);

  QList<qint64> ring = Identity();
  ring['x'] = 321;
  ring['y'] = -1;
  EXPECT_EQ(SdrKX::Translate("xy", ring), QByteArray("A\xFF"));
}

TEST(SdrKX, ASecondRingUndoesTheFirst) {
  // Storing ring: rotate every byte by 77; loading ring: rotate back.
  QStringList storing, loading;
  for (int b = 0; b < 256; ++b) {
    storing.append(QString::number((b + 77) % 256));
    loading.append(QString::number((b + 256 - 77) % 256));
  }
  const QList<qint64> store = SdrKX::IntegerStringToRing(storing.join(' '));
  const QList<qint64> load = SdrKX::IntegerStringToRing(loading.join(' '));
  const QByteArray secret = QString("pässwörd 42").toUtf8();
  const QByteArray stored = SdrKX::Translate(secret, store);
  EXPECT_NE(stored, secret);
  EXPECT_EQ(stored.size(), secret.size());
  EXPECT_EQ(SdrKX::Translate(stored, load), secret);
}
