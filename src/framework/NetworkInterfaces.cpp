#include "framework/NetworkInterfaces.h"

#include <QNetworkInterface>

namespace NetworkInterfaces {
namespace {

QStringList Addresses() {
  QStringList addresses;
  for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
    if (interface.flags().testFlag(QNetworkInterface::IsLoopBack)) continue;
    const QString address = interface.hardwareAddress();
    QString digits = address;
    digits.remove(u':');
    if (digits.isEmpty() || digits.count(u'0') == digits.size()) continue;
    addresses.append(address);
  }
  return addresses;
}

}  // namespace

qint64 Count() { return Addresses().size(); }

QString HardwareAddress(qint64 index) {
  const QStringList addresses = Addresses();
  return index >= 0 && index < addresses.size() ? addresses[qsizetype(index)] : QString();
}

}  // namespace NetworkInterfaces
