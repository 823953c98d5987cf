#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// A TCP relay on 127.0.0.1, on threads of its own, in front of a server on
// 127.0.0.1: the connections it takes while armed it resets (a close with
// SO_LINGER 0) at once or once the peer's first bytes have come, or holds
// open without a word; every other one it relays to the server byte for
// byte, both ways, until either side closes.
class ResettingRelay {
public:
  enum class Treatment { Reset, ResetAfterFirstBytes, Hold };
  // Armed for every connection from now on.
  static constexpr int kEvery = -1;

  explicit ResettingRelay(quint16 target) : mTarget(target) {
    mListener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(mListener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address = Loopback(0);
    ::bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(mListener, 64);
    socklen_t size = sizeof address;
    ::getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &size);
    mPort = ntohs(address.sin_port);
    mAccepting = std::thread([this] { Accept(); });
  }
  ~ResettingRelay() {
    mStop = true;
    mAccepting.join();
    for (std::thread& pump : mPumps) pump.join();
    for (const int held : mHeld) ::close(held);
    ::close(mListener);
  }
  ResettingRelay(const ResettingRelay&) = delete;
  ResettingRelay& operator=(const ResettingRelay&) = delete;

  quint16 Port() const { return mPort; }

  // The next count connections (or kEvery) are treated so; the counts
  // start again from nothing.
  void Arm(Treatment treatment, int count) {
    const std::lock_guard<std::mutex> lock(mMutex);
    mTreatment = treatment;
    mArmed = count;
    mTaken = 0;
    mTreated = 0;
    mFirstTaken.reset();
  }
  // Connections taken, and of them treated as armed, since the last Arm.
  int Taken() const {
    const std::lock_guard<std::mutex> lock(mMutex);
    return mTaken;
  }
  int Treated() const {
    const std::lock_guard<std::mutex> lock(mMutex);
    return mTreated;
  }
  // When the first connection since the last Arm was taken.
  std::optional<std::chrono::steady_clock::time_point> FirstTaken() const {
    const std::lock_guard<std::mutex> lock(mMutex);
    return mFirstTaken;
  }

private:
  static sockaddr_in Loopback(quint16 port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
  }
  // Whether the descriptor has bytes (or an end) to read within the wait.
  static bool Readable(int descriptor, int waitMs) {
    pollfd one{descriptor, POLLIN, 0};
    return ::poll(&one, 1, waitMs) > 0;
  }
  static void Reset(int descriptor) {
    const linger now{1, 0};
    ::setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    ::close(descriptor);
  }

  void Accept() {
    while (!mStop) {
      if (!Readable(mListener, 20)) continue;
      const int peer = ::accept(mListener, nullptr, nullptr);
      if (peer < 0) continue;
      std::optional<Treatment> treatment;
      {
        const std::lock_guard<std::mutex> lock(mMutex);
        if (mTaken++ == 0) mFirstTaken = std::chrono::steady_clock::now();
        if (mArmed == kEvery || mTreated < mArmed) {
          ++mTreated;
          treatment = mTreatment;
        }
      }
      if (!treatment) {
        mPumps.emplace_back([this, peer] { Pump(peer); });
      } else if (*treatment == Treatment::Hold) {
        mHeld.push_back(peer);
      } else {
        if (*treatment == Treatment::ResetAfterFirstBytes && Readable(peer, 5000)) {
          char bytes[512];
          (void)::recv(peer, bytes, sizeof bytes, 0);
        }
        Reset(peer);
      }
    }
  }

  void Pump(int peer) {
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(mTarget);
    if (::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      pollfd ends[2] = {{peer, POLLIN, 0}, {server, POLLIN, 0}};
      char bytes[16384];
      for (bool open = true; open && !mStop;) {
        if (::poll(ends, 2, 20) <= 0) continue;
        for (int from = 0; from < 2 && open; ++from) {
          if (ends[from].revents == 0) continue;
          const ssize_t read = ::recv(ends[from].fd, bytes, sizeof bytes, 0);
          open = read > 0;
          for (ssize_t sent = 0; open && sent < read;) {
            const ssize_t wrote = ::send(ends[1 - from].fd, bytes + sent, size_t(read - sent), MSG_NOSIGNAL);
            open = wrote > 0;
            sent += wrote;
          }
        }
      }
    }
    ::close(server);
    ::close(peer);
  }

  const quint16 mTarget;
  int mListener = -1;
  quint16 mPort = 0;
  std::atomic<bool> mStop{false};
  std::thread mAccepting;
  // Touched by the accepting thread alone until it has ended.
  std::vector<std::thread> mPumps;
  std::vector<int> mHeld;
  mutable std::mutex mMutex;
  Treatment mTreatment = Treatment::Reset;
  int mArmed = 0;
  int mTaken = 0;
  int mTreated = 0;
  std::optional<std::chrono::steady_clock::time_point> mFirstTaken;
};
