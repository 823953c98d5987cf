#pragma once

#include <QString>

// The machine's network interfaces that have a hardware address (loopback
// and interfaces without one are left out), in the system's order.
namespace NetworkInterfaces {

qint64 Count();
// The hardware (MAC) address text of interface index, such as
// "AA:BB:CC:DD:EE:FF"; empty when there is no such interface.
QString HardwareAddress(qint64 index);
// The IP address of interface index (its first IPv4 address, or else its
// first address); empty when it has none.
QString IpAddress(qint64 index);

}  // namespace NetworkInterfaces
