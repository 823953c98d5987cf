#include "support/FakeScale.h"

#include <fcntl.h>
#include <pty.h>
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

FakeScale::~FakeScale() {
  delete mNotifier;
  // The slave stays open until here, so the master never reads a hang-up
  // while the program closes and opens its side between transfers.
  ::close(mSlave);
  ::close(mMaster);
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
  if (mCommands.size() == 1 && !FirstReply.isEmpty()) {
    WriteNow(FirstReply);
    return;
  }
  QByteArray echo = command.left(2);
  if (LowerCaseEcho) echo = echo.toLower();
  if (SplitEcho) {
    WriteNow(echo);
    WriteLater(50, "\r\n" + AfterEcho);
  } else {
    WriteNow(echo + "\r\n" + AfterEcho);
  }
  if (command != "G1") return;
  // The result follows the whole echo.
  int delay = ResultDelayMs + (SplitEcho ? 50 : 0);
  for (const QByteArray& piece : ResultPieces) {
    WriteLater(delay, piece);
    delay += PieceGapMs;
  }
}

void FakeScale::WriteLater(int delayMs, const QByteArray& bytes) {
  QTimer::singleShot(delayMs, this, [this, bytes] { WriteNow(bytes); });
}

void FakeScale::WriteNow(const QByteArray& bytes) {
  qsizetype written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::write(mMaster, bytes.constData() + written, size_t(bytes.size() - written));
    if (count < 0 && errno != EAGAIN) break;
    if (count > 0) written += count;
  }
}
