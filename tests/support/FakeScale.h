#pragma once

#include "scale/TanitaBf350Protocol.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;

// A body-composition scale on a pseudo-terminal, for the tests of the scale
// protocol. The program opens SlavePath as its serial port; the scale reads
// each command up to CR LF and answers its first two letters with CR LF,
// and once the program has taken the echo of "G1" writes the result line.
// Each switch below makes it misbehave in one way. Runs on the thread that
// made it, from the event loop.
//
// Waiting for the program to take the echo, rather than for a time, keeps
// the echo and the result line apart however slowly a loaded machine runs
// the program.
class FakeScale : public QObject {
  Q_OBJECT
public:
  FakeScale();
  ~FakeScale() override;

  // The device the program opens, e.g. "/dev/pts/4".
  QString SlavePath() const { return mSlavePath; }
  // Every byte the program wrote, in order.
  QByteArray Received() const { return mReceived; }
  // The commands read so far, without their line ends.
  QList<QByteArray> Commands() const { return mCommands; }

  // ---- scenario switches ----
  // Answers the first command with this reply in place of its echo.
  QByteArray FirstReply;
  // Echoes in lower-case letters.
  bool LowerCaseEcho = false;
  // Writes each echo in two pieces, the line end SplitGapMs after the letters.
  bool SplitEcho = false;
  int SplitGapMs = 50;
  // Bytes written together with each echo, after it.
  QByteArray AfterEcho;
  // Answers nothing at all.
  bool Silent = false;
  // Hangs up on the first command instead of answering it.
  bool HangUpAtOnce = false;
  // The result line as the pieces written after the "G1" echo was taken,
  // the first ResultDelayMs after it, each further one PieceGapMs after the
  // one before; none: the scale never sends a result. The line repeats the
  // body type, gender and height it was sent, and the program takes it only
  // for that person: the one below weighs a woman of 5 ft 4 in in Standard
  // mode, 130.4 lb at 28.5 % (37.2 lb of fat, 93.2 lb lean, 34.2 lb water).
  QList<QByteArray> ResultPieces{"0,2,64,130.4,512,28.5,37.2,93.2,34.2\r\n"};
  int ResultDelayMs = 30;
  int PieceGapMs = 30;
  // HangUpMs after the "G1" echo was taken the scale vanishes: its end of
  // the line closes, as when the cable is pulled. Below 0: never.
  int HangUpMs = -1;

  // The scale vanishes now: its end of the line closes.
  void HangUp();
  // Whether the scale has hung up.
  bool HungUp() const { return mMaster < 0; }
  // Whether the program has read the whole result line.
  bool ResultTaken() const { return mResultTaken; }
  // The bytes written that wait for the program to read them, whether its
  // side of the line is open or not.
  int Unread() const;

private:
  void ReadCommands();
  void Answer(const QByteArray& command);
  void WriteNow(const QByteArray& bytes);
  // Runs the step once the program has read every byte written to it.
  void WhenTaken(std::function<void()> step);

  int mMaster = -1;
  int mSlave = -1;
  QString mSlavePath;
  QSocketNotifier* mNotifier = nullptr;
  QByteArray mReceived;
  QByteArray mPendingInput;
  QList<QByteArray> mCommands;
  bool mResultTaken = false;
};

// The engine's timing in the tests against the fake scale. The quiet period
// ends a result line; every other wait is derived from it with a wide
// margin, so that a loaded machine, which runs the program late by a good
// part of it, changes no outcome: pieces meant to be one line come 1/25 of
// it apart, a pause meant to split the line is three times as long, and the
// limits on an echo and on the first data are four times as long.
namespace ScaleTestTiming {
constexpr int kQuietMs = 500;
constexpr TanitaBf350Protocol::Timing kTiming{kQuietMs, 4 * kQuietMs, 4 * kQuietMs};
constexpr int kCloseGapMs = kQuietMs / 25;
constexpr int kSplittingPauseMs = 3 * kQuietMs;
// How long a transfer may take at most before a test gives up on it.
constexpr int kEndMs = 10 * (kTiming.EchoLimitMs + kTiming.FirstDataLimitMs);
}  // namespace ScaleTestTiming
