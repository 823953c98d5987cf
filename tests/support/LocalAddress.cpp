#include "support/LocalAddress.h"

#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

thread_local quint32 tAddress = 0;

using ConnectCall = int (*)(int, const sockaddr*, socklen_t);

ConnectCall RealConnect() {
  static const auto real = reinterpret_cast<ConnectCall>(dlsym(RTLD_NEXT, "connect"));
  return real;
}

}  // namespace

LocalAddress::LocalAddress(quint32 address) { tAddress = address; }

LocalAddress::~LocalAddress() { tAddress = 0; }

extern "C" int connect(int socket, const sockaddr* to, socklen_t length) {
  if (tAddress != 0 && to != nullptr && to->sa_family == AF_INET) {
    sockaddr_in bound{};
    socklen_t boundLength = sizeof bound;
    // A socket bound already (the flood's own) keeps its address.
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &boundLength) == 0 && bound.sin_port == 0 &&
        bound.sin_addr.s_addr == htonl(INADDR_ANY)) {
      sockaddr_in from{};
      from.sin_family = AF_INET;
      from.sin_addr.s_addr = htonl(tAddress);
      if (bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0) return -1;
    }
  }
  return RealConnect()(socket, to, length);
}
