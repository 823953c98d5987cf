#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the warnings Qt writes while it lives (one at a time), so a test
// can see that a window drove Qt the way Qt expects.
class QtWarnings {
public:
  QtWarnings() {
    Messages().clear();
    mPrevious = qInstallMessageHandler(&QtWarnings::Collect);
  }
  ~QtWarnings() { qInstallMessageHandler(mPrevious); }
  QtWarnings(const QtWarnings&) = delete;
  QtWarnings& operator=(const QtWarnings&) = delete;

  static QStringList& Messages() {
    static QStringList messages;
    return messages;
  }

private:
  static void Collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg) Messages() << message;
  }

  QtMessageHandler mPrevious = nullptr;
};
