#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Sets an environment variable for the scope of a test and puts the earlier
// value back afterwards.
class EnvironmentScope {
public:
  EnvironmentScope(const char* name, const QString& value)
      : mName(name), mHad(qEnvironmentVariableIsSet(name)), mPrevious(qgetenv(name)) {
    qputenv(name, value.toUtf8());
  }
  ~EnvironmentScope() {
    if (mHad) {
      qputenv(mName, mPrevious);
    } else {
      qunsetenv(mName);
    }
  }
  EnvironmentScope(const EnvironmentScope&) = delete;
  EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
  const char* mName;
  bool mHad;
  QByteArray mPrevious;
};
