#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;

// A body-composition scale on a pseudo-terminal, for the tests of the scale
// protocol. The program opens SlavePath as its serial port; the scale reads
// each command up to CR LF and answers its first two letters with CR LF,
// and after the echo of "G1" writes the result line. Each switch below
// makes it misbehave in one way. Runs on the thread that made it, from the
// event loop.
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
  // Writes each echo in two pieces, the line end 50 ms after the letters.
  bool SplitEcho = false;
  // Bytes written together with each echo, after it.
  QByteArray AfterEcho;
  // Answers nothing at all.
  bool Silent = false;
  // The result line as the pieces written after the "G1" echo, the first
  // ResultDelayMs after it, each further one PieceGapMs after the one before;
  // none: the scale never sends a result.
  QList<QByteArray> ResultPieces{"0,2,64,130.4,512,28.5,37.2,93.2,34.2\r\n"};
  int ResultDelayMs = 30;
  int PieceGapMs = 30;

private:
  void ReadCommands();
  void Answer(const QByteArray& command);
  void WriteLater(int delayMs, const QByteArray& bytes);
  void WriteNow(const QByteArray& bytes);

  int mMaster = -1;
  int mSlave = -1;
  QString mSlavePath;
  QSocketNotifier* mNotifier = nullptr;
  QByteArray mReceived;
  QByteArray mPendingInput;
  QList<QByteArray> mCommands;
};
