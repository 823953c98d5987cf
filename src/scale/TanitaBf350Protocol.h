#pragma once

#include "framework/SerialPort.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>
#include <memory>

class SerialConnection;
class clsScaleData;
class iScaleCaller;

// The conversation with a Tanita BF-350 body-composition scale: eight
// commands, each sent after the scale echoed the one before, then one
// comma-separated result line, taken as whole once the line has been quiet
// for the quiet period. Runs on the main thread from the port's and the
// timers' events; it never blocks.
class TanitaBf350Protocol : public QObject {
  Q_OBJECT
public:
  enum Status : qint64 { Failed = -1, Idle = 0, Sending = 1, Waiting = 2 };

  // How long the engine waits: the quiet period that ends a result line,
  // and the limits on one echo and on the first data of the result, the
  // time the client has to step on the scale. A port fault (the scale
  // pulled or hung up) ends any wait at once.
  struct Timing {
    int QuietMs = 3000;
    int EchoLimitMs = 5000;
    int FirstDataLimitMs = 60000;
  };

  explicit TanitaBf350Protocol(QObject* parent = nullptr);
  explicit TanitaBf350Protocol(Timing timing, QObject* parent = nullptr);
  ~TanitaBf350Protocol() override;

  // The record to send and to fill, and who hears of each reading.
  void SetScaleData(std::shared_ptr<clsScaleData> data) { mData = std::move(data); }
  std::shared_ptr<clsScaleData> ScaleData() const { return mData; }
  void SetCaller(iScaleCaller* caller) { mCaller = caller; }

  qint64 TaskStatus() const { return mStatus; }
  bool IsBusy() const { return mStatus >= Sending; }
  // True from a delivered reading until the next send starts.
  bool HasSuccessfulRun() const { return mSuccessful; }
  QString Message() const { return mMessage; }

  // Starts a transfer to the port with the body type (0 Standard, 2
  // Athlete). Does nothing during a transfer.
  void SendData(const SerialPortRef& port, qint64 bodyType);
  // Ends a transfer under way as cancelled; nothing follows it.
  void Cancel();

  // The commands and their echoes, each followed by CR LF, for the record.
  static QList<QPair<QByteArray, QByteArray>> PrepareSendData(const clsScaleData& data);
  // Takes the weight, body fat and TBW of a result line into data, which
  // holds what was sent; or refuses the line (False, data untouched, the
  // reason in refusal when given). The text must be one line ending in CR
  // LF with exactly nine fields, each read whole in the form the scale
  // writes it: a whole number for the body type, gender, height and
  // impedance (fields 0, 1, 2, 4), a decimal one for the rest. The line
  // repeats what was sent, and must agree with it: body type (field 0),
  // gender (1) and height in whole inches (2). The weight (3) lies within
  // what the diet wizard accepts in either unit (1 kg to 990 lb); body fat
  // (5) is 0 (a weighing alone) or within the body-fat range, and the fat
  // and lean mass (6, 7) are that share of the weight and the rest of it;
  // with a body-fat figure the TBW (8) is a mass that can be part of that
  // lean mass (BodyRanges::IsBodyWater), and a weighing alone has none
  // (TBW 0). Masses are in pounds. The weight must fit a person of that
  // height with that body fat, as a weight typed into the wizard must
  // (BodyRanges), and lie near the weight known for her (data's
  // KnownWeight, WeightRefusal). A line that contradicts what was sent, or a figure that
  // cannot be the person's, is refused with a reason that says which, its
  // heights and masses in the display unit; a damaged line with the
  // receive error. Gender and height stay as sent: a reading never changes
  // the person.
  static bool ReadResult(const QByteArray& text, clsScaleData& data, QString* refusal = nullptr);
  // Why a weight in pounds cannot be that of a person of the height with
  // the body fat (0 for none) and the weight known for her (pounds, 0 for
  // none; shown in the caller's window or stored), or empty text when it can.
  // With a known weight: a reading that is it in kilograms (within
  // BodyRanges::kKilogramMatch) says the scale seems to weigh in
  // kilograms; one that fits the height but lies further than
  // BodyRanges::kMostWeightChange from it either way is someone else's, or
  // a wrong setting. Without one, or before that: a weight that fits as
  // kilograms (and, as kilograms, lies near the known weight) and fails the
  // height as pounds, or is lighter than any adult survives at
  // (BodyRanges::kLeastLivingBmi), says kilograms, with body fat or
  // without; a body fat that leaves too little lean mass when a lower one
  // would fit; or a weight no person of the height has.
  static QString WeightRefusal(double pounds, qint64 inches, double fatPercent, double knownWeight = 0,
                               bool knownShown = false);
  static QString ReceiveErrorMessage();

  static QString CancelledMessage();
  // The end of a wait for the first data that no one stepped on the scale
  // for; the wait lasted waitMs.
  static QString NobodySteppedOnMessage(int waitMs);

signals:
  // The status changed (the window's controls follow it).
  void StatusChanged(qint64 status);
  // The message shown changed; failed when the status is below 0.
  void MessageChanged(const QString& message, bool failed);

private:
  void SetStatus(qint64 status, const QString& message);
  void Fail(const QString& message);
  // Runs a step; a failure in it ends the transfer.
  template <typename Step>
  void Guarded(Step step);
  void SendDataCleanup();
  void WriteNext();
  void DataAvailable();
  void DataAvailable_Sending();
  void DataAvailable_Receiving();
  // The scale stopped answering, or its line failed.
  void ScaleLost();
  // A limit ran out: an echo that never came, or a client who did not step
  // on the scale.
  void LimitReached();
  [[noreturn]] static void UnexpectedResponse(const QByteArray& reply);

  Timing mTiming;
  std::unique_ptr<SerialConnection> mPort;
  QTimer mReceiveTimer;
  QTimer mLimitTimer;
  std::shared_ptr<clsScaleData> mData;
  iScaleCaller* mCaller = nullptr;
  qint64 mStatus = Idle;
  QList<QPair<QByteArray, QByteArray>> mPending;
  bool mSuccessful = false;
  QString mMessage;
};
