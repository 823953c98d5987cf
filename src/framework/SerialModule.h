#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

// A line to a serial device, as the serial module (alimora_serial, over Qt
// Serial Port) opens it: 4800 baud, 8 data bits, no parity, 1 stop bit, no
// flow control, DTR off.
class iSerialLine {
public:
  virtual ~iSerialLine() = default;
  // Opens the device, dropping whatever it sent before.
  virtual bool Open(const QString& location) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  virtual bool Write(const QByteArray& bytes) = 0;
  virtual qint64 BytesAvailable() const = 0;
  virtual QByteArray ReadAll() = 0;
};

// What the serial module offers. Its entry point "AlimoraSerialModule"
// returns the one instance.
class iSerialModule {
public:
  // A closed line; dataAvailable is called when bytes wait to be read,
  // error with the device's message when a fault breaks the open line (the
  // device pulled or hung up, reading or writing refused); the line should
  // then be closed, or the fault may be reported again and again.
  virtual std::unique_ptr<iSerialLine> NewLine(std::function<void()> dataAvailable,
                                               std::function<void(const QString&)> error) = 0;
  // The system's ports: name and system location of each.
  virtual QList<QPair<QString, QString>> AvailablePorts() = 0;

protected:
  ~iSerialModule() = default;
};

namespace SerialModule {

// The module, loaded at the first call; raises when it cannot be loaded.
iSerialModule& Loaded();

}  // namespace SerialModule
