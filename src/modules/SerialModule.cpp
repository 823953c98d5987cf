// The serial module: what the program asks of Qt Serial Port, loaded only
// when first needed.
#include "framework/SerialModule.h"

#include <QSerialPort>
#include <QSerialPortInfo>

namespace {

class QtSerialLine final : public iSerialLine {
public:
  QtSerialLine(std::function<void()> dataAvailable, std::function<void(const QString&)> error) {
    mPort.setBaudRate(QSerialPort::Baud4800);
    mPort.setDataBits(QSerialPort::Data8);
    mPort.setParity(QSerialPort::NoParity);
    mPort.setStopBits(QSerialPort::OneStop);
    mPort.setFlowControl(QSerialPort::NoFlowControl);
    QObject::connect(&mPort, &QSerialPort::readyRead, &mPort, std::move(dataAvailable));
    QObject::connect(&mPort, &QSerialPort::errorOccurred, &mPort,
                     [this, error = std::move(error)](QSerialPort::SerialPortError fault) {
                       if (mOpened && mPort.isOpen() && BreaksTheLine(fault)) error(mPort.errorString());
                     });
  }
  ~QtSerialLine() override { Close(); }

  bool Open(const QString& location) override {
    Close();
    if (location.isEmpty()) return false;
    mPort.setPortName(location);
    if (!mPort.open(QIODevice::ReadWrite)) return false;
    // Some devices (a pseudo-terminal among them) have no modem lines; the
    // line works without, so a refusal here is no failure.
    mPort.setDataTerminalReady(false);
    // What the device sent while the line was closed (a result line that
    // came after its transfer had ended) belongs to no transfer: the
    // first echo must not read it.
    mPort.clear(QSerialPort::Input);
    mPort.clearError();
    mOpened = true;
    return true;
  }

  void Close() override {
    mOpened = false;
    if (mPort.isOpen()) mPort.close();
  }

  bool IsOpen() const override { return mPort.isOpen(); }

  bool Write(const QByteArray& bytes) override {
    if (!mPort.isOpen()) return false;
    return mPort.write(bytes) == bytes.size();
  }

  qint64 BytesAvailable() const override { return mPort.isOpen() ? mPort.bytesAvailable() : 0; }

  QByteArray ReadAll() override { return mPort.isOpen() ? mPort.readAll() : QByteArray(); }

private:
  // A device that was pulled or hung up, or that refuses to be read or
  // written; not a setting it lacks (no modem lines, say), which the line
  // works without.
  static bool BreaksTheLine(QSerialPort::SerialPortError fault) {
    return fault != QSerialPort::NoError && fault != QSerialPort::UnsupportedOperationError &&
           fault != QSerialPort::TimeoutError;
  }

  QSerialPort mPort;
  // Open and past its settings: faults from here on are reported.
  bool mOpened = false;
};

class QtSerialModule final : public iSerialModule {
public:
  std::unique_ptr<iSerialLine> NewLine(std::function<void()> dataAvailable,
                                       std::function<void(const QString&)> error) override {
    return std::make_unique<QtSerialLine>(std::move(dataAvailable), std::move(error));
  }

  QList<QPair<QString, QString>> AvailablePorts() override {
    QList<QPair<QString, QString>> ports;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
      ports.append({port.portName(), port.systemLocation()});
    }
    return ports;
  }
};

}  // namespace

extern "C" Q_DECL_EXPORT void* AlimoraSerialModule() {
  static QtSerialModule module;
  return static_cast<iSerialModule*>(&module);
}
