#include "core/iImageServer.h"

#include <utility>

iImageServer::~iImageServer() = default;

namespace AppImageServer {
namespace {

std::shared_ptr<iImageServer>& Installed() {
  static std::shared_ptr<iImageServer> server;
  return server;
}

}  // namespace

std::shared_ptr<iImageServer> Get() { return Installed(); }

std::shared_ptr<iImageServer> Install(std::shared_ptr<iImageServer> server) {
  std::swap(server, Installed());
  return server;
}

}  // namespace AppImageServer
