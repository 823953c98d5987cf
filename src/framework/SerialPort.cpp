#include "framework/SerialPort.h"

#include "core/RuntimeException.h"

#include <QList>
#include <QSerialPortInfo>

iSerialPortList::~iSerialPortList() = default;

namespace {

class QtSerialPortList : public iSerialPortList {
public:
  qint64 Count() override {
    mPorts = QSerialPortInfo::availablePorts();
    return mPorts.size();
  }
  SerialPortRef Port(qint64 index) override {
    if (index < 0 || index >= mPorts.size()) throw OutOfBoundsException();
    return std::make_shared<SerialPort>(mPorts[index].portName(), mPorts[index].systemLocation());
  }

private:
  QList<QSerialPortInfo> mPorts;
};

std::shared_ptr<iSerialPortList>& Installed() {
  static std::shared_ptr<iSerialPortList> list = std::make_shared<QtSerialPortList>();
  return list;
}

}  // namespace

namespace SerialPorts {

iSerialPortList& System() { return *Installed(); }

std::shared_ptr<iSerialPortList> Install(std::shared_ptr<iSerialPortList> list) {
  if (!list) list = std::make_shared<QtSerialPortList>();
  std::swap(list, Installed());
  return list;
}

}  // namespace SerialPorts
