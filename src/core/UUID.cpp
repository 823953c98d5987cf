#include "core/UUID.h"

#include "framework/Base64.h"
#include "framework/Clock.h"
#include "framework/NetworkInterfaces.h"
#include "framework/NullableDate.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <vector>

namespace UUID {
namespace {

void PutDouble(QByteArray& block, qsizetype offset, double value) {
  quint64 bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  qToLittleEndian(bits, block.data() + offset);
}

double RandomDouble() { return QRandomGenerator::global()->generateDouble(); }

// The first interface's hardware address as the network interfaces list it,
// read once. Where the system lists its interfaces as files, they are read
// there, so a window's identifier loads no network library.
QString FirstHardwareAddress() {
  static const QString address = [] {
    const QDir folder(QStringLiteral("/sys/class/net"));
    if (!folder.exists()) return NetworkInterfaces::Count() > 0 ? NetworkInterfaces::HardwareAddress(0) : QString();
    const auto read = [&folder](const QString& name, const char* file) {
      QFile text(folder.filePath(name + u'/' + QLatin1StringView(file)));
      return text.open(QIODevice::ReadOnly) ? QString::fromLatin1(text.readAll()).trimmed() : QString();
    };
    constexpr uint kLoopback = 0x8;
    std::vector<std::pair<int, QString>> found;
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      if (read(name, "flags").toUInt(nullptr, 16) & kLoopback) continue;
      const QString hardware = read(name, "address").toUpper();
      if (QString(hardware).remove(u':').remove(u'0').isEmpty()) continue;
      found.emplace_back(read(name, "ifindex").toInt(), hardware);
    }
    // The system's order is that of the interfaces' numbers.
    std::sort(found.begin(), found.end());
    return found.empty() ? QString() : found.front().second;
  }();
  return address;
}

}  // namespace

QByteArray NewUUID() {
  QByteArray block(36, '\0');
  QString address = FirstHardwareAddress();
  if (!address.isEmpty()) {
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
