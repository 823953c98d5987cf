#pragma once

#include <QString>

// What the network module (alimora_network, over Qt Network) offers. Its
// entry point "AlimoraNetworkModule" returns the one instance.
class iNetworkModule {
public:
  // The machine's interfaces with a hardware address, loopback left out.
  virtual qint64 InterfaceCount() = 0;
  virtual QString HardwareAddress(qint64 index) = 0;
  virtual QString IpAddress(qint64 index) = 0;
  // Whether the text is an IPv4 or IPv6 address, and one of the loopback.
  virtual bool IsIpAddress(const QString& text) = 0;
  virtual bool IsLoopbackAddress(const QString& text) = 0;

protected:
  ~iNetworkModule() = default;
};

namespace NetworkModule {

// The module, loaded at the first call; raises when it cannot be loaded.
iNetworkModule& Loaded();

}  // namespace NetworkModule
