#include "framework/NetworkInterfaces.h"

#include "framework/LoadableModule.h"
#include "framework/NetworkModule.h"

namespace NetworkModule {

iNetworkModule& Loaded() {
  return LoadableModules::Loaded<iNetworkModule>(QStringLiteral("alimora_network"), "AlimoraNetworkModule",
                                                 QStringLiteral("network"));
}

}  // namespace NetworkModule

namespace NetworkInterfaces {

qint64 Count() { return NetworkModule::Loaded().InterfaceCount(); }

QString HardwareAddress(qint64 index) { return NetworkModule::Loaded().HardwareAddress(index); }

QString IpAddress(qint64 index) { return NetworkModule::Loaded().IpAddress(index); }

}  // namespace NetworkInterfaces
