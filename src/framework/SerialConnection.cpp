#include "framework/SerialConnection.h"

#include <QSerialPort>

SerialConnection::SerialConnection(QObject* parent) : QObject(parent), mPort(std::make_unique<QSerialPort>()) {
  mPort->setBaudRate(QSerialPort::Baud4800);
  mPort->setDataBits(QSerialPort::Data8);
  mPort->setParity(QSerialPort::NoParity);
  mPort->setStopBits(QSerialPort::OneStop);
  mPort->setFlowControl(QSerialPort::NoFlowControl);
  connect(mPort.get(), &QSerialPort::readyRead, this, &SerialConnection::DataAvailable);
  connect(mPort.get(), &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
    if (error != QSerialPort::NoError && mPort->isOpen()) emit Error(mPort->errorString());
  });
}

SerialConnection::~SerialConnection() { Close(); }

bool SerialConnection::Open(const QString& location) {
  Close();
  if (location.isEmpty()) return false;
  mPort->setPortName(location);
  if (!mPort->open(QIODevice::ReadWrite)) return false;
  // Some devices (a pseudo-terminal among them) have no modem lines; the
  // line works without, so a refusal here is no failure.
  mPort->setDataTerminalReady(false);
  mPort->clearError();
  return true;
}

void SerialConnection::Close() {
  if (mPort && mPort->isOpen()) mPort->close();
}

bool SerialConnection::IsOpen() const { return mPort->isOpen(); }

bool SerialConnection::Write(const QByteArray& bytes) {
  if (!mPort->isOpen()) return false;
  return mPort->write(bytes) == bytes.size();
}

qint64 SerialConnection::BytesAvailable() const { return mPort->isOpen() ? mPort->bytesAvailable() : 0; }

QByteArray SerialConnection::ReadAll() { return mPort->isOpen() ? mPort->readAll() : QByteArray(); }
