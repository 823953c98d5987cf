#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QtGlobal>
#include <atomic>
#include <cerrno>
#include <deque>
#include <thread>
#include <vector>

// A connection flood on loopback: a thread for each source address
// (127.0.0.2, 127.0.0.3 ... stand for other machines; all of 127/8 reaches a
// server on 127.0.0.1 on Linux) that opens TCP connections to the port as
// fast as it can, never sends a byte, and keeps its newest connections open,
// closing the oldest past the number given. The process may open as many
// files as its hard limit allows.
class LoopbackFlood {
public:
  LoopbackFlood(quint16 port, const std::vector<quint32>& addresses, size_t held) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
      files.rlim_cur = files.rlim_max;
      setrlimit(RLIMIT_NOFILE, &files);
    }
    for (const quint32 address : addresses) {
      mThreads.emplace_back([this, port, address, held] { Run(port, address, held); });
    }
  }
  ~LoopbackFlood() { Stop(); }
  LoopbackFlood(const LoopbackFlood&) = delete;
  LoopbackFlood& operator=(const LoopbackFlood&) = delete;

  // Stops the threads and closes their connections.
  void Stop() {
    mStop = true;
    for (std::thread& thread : mThreads) {
      if (thread.joinable()) thread.join();
    }
  }
  qint64 Opened() const { return mOpened; }

  // 127.0.0.n.
  static quint32 Loopback(quint32 n) { return (127U << 24) | n; }

private:
  void Run(quint16 port, quint32 address, size_t held) {
    std::deque<int> open;
    sockaddr_in from{}, to{};
    from.sin_family = to.sin_family = AF_INET;
    from.sin_addr.s_addr = htonl(address);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(port);
    while (!mStop) {
      const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      if (socket < 0) break;
      ::bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from);
      if (::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 && errno == EINPROGRESS) {
        pollfd wait{socket, POLLOUT, 0};
        ::poll(&wait, 1, 1000);
      }
      int failure = 0;
      socklen_t length = sizeof failure;
      ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &failure, &length);
      if (failure != 0) {
        ::close(socket);
        continue;
      }
      ++mOpened;
      open.push_back(socket);
      if (open.size() > held) {
        ::close(open.front());
        open.pop_front();
      }
    }
    for (const int socket : open) ::close(socket);
  }

  std::vector<std::thread> mThreads;
  std::atomic<bool> mStop{false};
  std::atomic<qint64> mOpened{0};
};
