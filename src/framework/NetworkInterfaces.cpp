#include "framework/NetworkInterfaces.h"

#include <QNetworkInterface>

namespace NetworkInterfaces {
namespace {

QList<QNetworkInterface> Interfaces() {
  QList<QNetworkInterface> interfaces;
  for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
    if (interface.flags().testFlag(QNetworkInterface::IsLoopBack)) continue;
    const QString address = interface.hardwareAddress();
    QString digits = address;
    digits.remove(u':');
    if (digits.isEmpty() || digits.count(u'0') == digits.size()) continue;
    interfaces.append(interface);
  }
  return interfaces;
}

}  // namespace

qint64 Count() { return Interfaces().size(); }

QString HardwareAddress(qint64 index) {
  const QList<QNetworkInterface> interfaces = Interfaces();
  return index >= 0 && index < interfaces.size() ? interfaces[qsizetype(index)].hardwareAddress() : QString();
}

QString IpAddress(qint64 index) {
  const QList<QNetworkInterface> interfaces = Interfaces();
  if (index < 0 || index >= interfaces.size()) return QString();
  QString any;
  for (const QNetworkAddressEntry& entry : interfaces[qsizetype(index)].addressEntries()) {
    if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) return entry.ip().toString();
    if (any.isEmpty()) any = entry.ip().toString();
  }
  return any;
}

}  // namespace NetworkInterfaces
