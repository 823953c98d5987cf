#include "core/UUID.h"

#include "framework/Base64.h"
#include "framework/Clock.h"
#include "framework/NetworkInterfaces.h"
#include "framework/NullableDate.h"

#include <QRandomGenerator>
#include <QUrl>
#include <QtEndian>
#include <cstring>

namespace UUID {
namespace {

void PutDouble(QByteArray& block, qsizetype offset, double value) {
  quint64 bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  qToLittleEndian(bits, block.data() + offset);
}

double RandomDouble() { return QRandomGenerator::global()->generateDouble(); }

}  // namespace

QByteArray NewUUID() {
  QByteArray block(36, '\0');
  if (NetworkInterfaces::Count() > 0) {
    QString address = NetworkInterfaces::HardwareAddress(0);
    address.remove(u':');
    const QByteArray text = address.toLatin1().left(12);
    std::memcpy(block.data(), text.constData(), size_t(text.size()));
  } else {
    PutDouble(block, 0, RandomDouble());
    PutDouble(block, 8, RandomDouble());
  }
  PutDouble(block, 12, NullableDate::Now().TotalSeconds());
  PutDouble(block, 20, Clock::MicrosecondsSinceStart());
  PutDouble(block, 28, RandomDouble());
  return block;
}

QString NewBase64UUID() { return Base64::Encode(NewUUID(), 76); }

QString NewFileSafeUUID() { return NewBase64UUID().replace(u'/', u'-'); }

QString NewUrlSafeUUID() { return QString::fromLatin1(QUrl::toPercentEncoding(NewBase64UUID())); }

}  // namespace UUID
