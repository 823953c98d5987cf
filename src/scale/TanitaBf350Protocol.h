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
  // and the limits on one echo and on the first data of the result. A port
  // fault (the scale pulled or hung up) ends any wait at once.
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
  // The reading of a result line, or a refusal (False, record untouched).
  // The text must be one line ending in CR LF with at least nine fields, and
  // each field read a whole number: gender 1 or 2, height 13 to 118 whole
  // inches and weight 1 kg to 990 lb (what the diet wizard accepts in
  // either unit), body fat and water 0 to 100 %.
  static bool ReadResult(const QByteArray& text, clsScaleData& data);

  static QString CancelledMessage();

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
