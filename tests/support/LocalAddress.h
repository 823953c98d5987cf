#pragma once

#include <QtGlobal>

// The IPv4 address a thread's TCP connections to loopback come from, as if
// each thread were a machine of its own (127.1.0.1, 127.1.0.2 ...: all of
// 127/8 reaches a server on 127.0.0.1 on Linux). A program linked with this
// file takes every connect() there is, also the HTTP library's, and binds
// an unbound IPv4 socket of a thread that named an address to it first.
// Other threads' connections are left as they are.
class LocalAddress {
public:
  // While it lives, this thread's connections come from the address (host
  // order).
  explicit LocalAddress(quint32 address);
  ~LocalAddress();
  LocalAddress(const LocalAddress&) = delete;
  LocalAddress& operator=(const LocalAddress&) = delete;

  // 127.1.0.1 for 0, on into 127.1.1.0 ...
  static quint32 Machine(quint32 n) { return (127U << 24) | (1U << 16) | (n + 1); }
};
