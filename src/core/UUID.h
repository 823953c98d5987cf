#pragma once

#include <QByteArray>
#include <QString>

// 36-byte identifiers from the machine's hardware address, the clock and
// random numbers, as Base64 text in three forms. Each call makes a new one.
namespace UUID {

// Bytes 0-11 the hardware address without ":" (two random doubles when the
// machine has no network interface), 12-19 the current date and time in
// seconds, 20-27 the microseconds since start-up, 28-35 a random double;
// doubles little-endian.
QByteArray NewUUID();
QString NewBase64UUID();    // 48 characters of Base64
QString NewFileSafeUUID();  // "/" replaced by "-"
QString NewUrlSafeUUID();   // percent-encoded as a URL component

}  // namespace UUID
