// The network module: what the program asks of Qt Network, loaded only when
// first needed.
#include "framework/NetworkModule.h"

#include <QHostAddress>
#include <QNetworkInterface>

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

class QtNetworkModule final : public iNetworkModule {
public:
  qint64 InterfaceCount() override { return Interfaces().size(); }

  QString HardwareAddress(qint64 index) override {
    const QList<QNetworkInterface> interfaces = Interfaces();
    return index >= 0 && index < interfaces.size() ? interfaces[qsizetype(index)].hardwareAddress() : QString();
  }

  QString IpAddress(qint64 index) override {
    const QList<QNetworkInterface> interfaces = Interfaces();
    if (index < 0 || index >= interfaces.size()) return QString();
    QString any;
    for (const QNetworkAddressEntry& entry : interfaces[qsizetype(index)].addressEntries()) {
      if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) return entry.ip().toString();
      if (any.isEmpty()) any = entry.ip().toString();
    }
    return any;
  }

  bool IsIpAddress(const QString& text) override { return !QHostAddress(text).isNull(); }

  bool IsLoopbackAddress(const QString& text) override {
    const QHostAddress address(text);
    return !address.isNull() && address.isLoopback();
  }
};

}  // namespace

extern "C" Q_DECL_EXPORT void* AlimoraNetworkModule() {
  static QtNetworkModule module;
  return static_cast<iNetworkModule*>(&module);
}
