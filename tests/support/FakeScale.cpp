#include "support/FakeScale.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <stdexcept>

FakeScale::FakeScale() {
  char name[256] = {};
  if (::openpty(&mMaster, &mSlave, name, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
  mSlavePath = QString::fromLocal8Bit(name);
  // Raw on both sides: no echo by the terminal, no line-end translation.
  termios settings{};
  ::tcgetattr(mSlave, &settings);
  ::cfmakeraw(&settings);
  ::tcsetattr(mSlave, TCSANOW, &settings);
  ::fcntl(mMaster, F_SETFL, ::fcntl(mMaster, F_GETFL) | O_NONBLOCK);
  mNotifier = new QSocketNotifier(mMaster, QSocketNotifier::Read, this);
  connect(mNotifier, &QSocketNotifier::activated, this, [this] { ReadCommands(); });
}

FakeScale::~FakeScale() { HangUp(); }

void FakeScale::HangUp() {
  if (mMaster < 0) return;
  delete mNotifier;
  mNotifier = nullptr;
  // The slave stays open until here, so the master never reads a hang-up
  // while the program closes and opens its side between transfers.
  ::close(mSlave);
  ::close(mMaster);
  mSlave = -1;
  mMaster = -1;
}

void FakeScale::ReadCommands() {
  char buffer[512];
  for (;;) {
    const ssize_t count = ::read(mMaster, buffer, sizeof buffer);
    if (count <= 0) break;
    mReceived.append(buffer, count);
    mPendingInput.append(buffer, count);
  }
  for (qsizetype end = mPendingInput.indexOf("\r\n"); end >= 0; end = mPendingInput.indexOf("\r\n")) {
    const QByteArray command = mPendingInput.left(end);
    mPendingInput.remove(0, end + 2);
    mCommands.append(command);
    Answer(command);
  }
}

void FakeScale::Answer(const QByteArray& command) {
  if (Silent) return;
  if (HangUpAtOnce) {
    // Not inside the notifier's own signal, which the hang-up deletes.
    QTimer::singleShot(0, this, [this] { HangUp(); });
    return;
  }
  if (mCommands.size() == 1 && !FirstReply.isEmpty()) {
    WriteNow(FirstReply);
    return;
  }
  QByteArray echo = command.left(2);
  if (LowerCaseEcho) echo = echo.toLower();
  // The result line follows once the program has taken the whole echo.
  const auto result = [this] {
    WhenTaken([this] {
      int delay = ResultDelayMs;
      for (qsizetype i = 0; i < ResultPieces.size(); ++i) {
        const QByteArray piece = ResultPieces[i];
        const bool lastPiece = i + 1 == ResultPieces.size();
        QTimer::singleShot(delay, this, [this, piece, lastPiece] {
          WriteNow(piece);
          if (lastPiece) WhenTaken([this] { mResultTaken = true; });
        });
        delay += PieceGapMs;
      }
      if (HangUpMs >= 0) QTimer::singleShot(HangUpMs, this, [this] { HangUp(); });
    });
  };
  const bool last = command == "G1";
  if (SplitEcho) {
    WriteNow(echo);
    QTimer::singleShot(SplitGapMs, this, [this, last, result] {
      WriteNow("\r\n" + AfterEcho);
      if (last) result();
    });
  } else {
    WriteNow(echo + "\r\n" + AfterEcho);
    if (last) result();
  }
}

int FakeScale::Unread() const {
  int waiting = 0;
  if (mSlave < 0 || ::ioctl(mSlave, FIONREAD, &waiting) != 0) return 0;
  return waiting;
}

void FakeScale::WhenTaken(std::function<void()> step) {
  // The bytes written wait in the slave's input queue until the program
  // reads them.
  auto* poll = new QTimer(this);
  poll->setInterval(2);
  connect(poll, &QTimer::timeout, this, [this, poll, step = std::move(step)] {
    if (Unread() > 0) return;
    poll->deleteLater();
    poll->stop();
    if (mMaster >= 0) step();
  });
  poll->start();
}

void FakeScale::WriteNow(const QByteArray& bytes) {
  if (mMaster < 0) return;
  qsizetype written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::write(mMaster, bytes.constData() + written, size_t(bytes.size() - written));
    if (count < 0 && errno != EAGAIN) break;
    if (count > 0) written += count;
  }
}
